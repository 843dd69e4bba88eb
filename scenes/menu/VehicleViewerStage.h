// VehicleViewerStage: the garage's free view of the equipped vehicle.
//   Valley/Vehicle Platform                   the platform beside the line, shown while viewing
//   Valley/Vehicle Platform/Vehicles/<Name>   the seven vehicles; the equipped one stands
//   Valley/Vehicle Platform/Orbit/Pivot/Tilt/Viewer Camera   the orbit rig (LevelOrbitCamera on Orbit)
//   Canvas/Vehicle Viewer                     the controls over the view, with the VehicleViewer
//     Heading/{Vehicle Name, Hint}, Close, Controls/{Left, Up, Down, Right, Zoom Out, Reset, Zoom In}
#pragma once

namespace rg {

struct MenuBuild;
class VehicleViewer;

VehicleViewer& buildVehicleViewer(const MenuBuild& menu);

}  // namespace rg

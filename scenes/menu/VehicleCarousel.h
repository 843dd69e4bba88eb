// VehicleCarousel: the garage's turning stage, hung under the main camera right of the garage
// window so it stays framed while the camera glides:
//   Main Camera/VH_HOLDER                 the carousel (VehicleShowcaseUIRotator), hidden until the garage opens
//   Main Camera/VH_HOLDER/Turntable       the round stage the vehicles stand on
//   Main Camera/VH_HOLDER/<Name>          the seven vehicles by display name, a seventh of a turn apart
// Turned to position i (i sevenths of a turn about the vertical, in world space) it shows vehicle i
// at the front, nearest the camera.
#pragma once

namespace rg {

class GameObject;
class VehicleShowcaseUIRotator;

VehicleShowcaseUIRotator& buildVehicleCarousel(GameObject& camera);

}  // namespace rg

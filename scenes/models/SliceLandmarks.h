// SliceLandmarks: the big pieces that make a scenery slice what it is — canyon walls, the river
// and its bridge, swamp pools, the volcano with its lava and smoke. Meshes at the origin, shared
// by every copy; the slice builder places them.
#pragma once

#include "engine/core/Mesh.h"

namespace rg {

// --- Canyon
// One stretch of canyon wall `length` long along Z, rising from x = 0 (its foot, facing -X
// towards the line) outwards along +X in layered sandstone. `variant` 0..2 picks the skyline.
MeshPtr canyonWallMesh(int variant, float length);

// --- River
// The river's water, `width` across the line (x) and `breadth` along it (z), its surface at y = 0.
MeshPtr riverMesh(float width, float breadth);
// A steel truss bridge `length` long along Z from z = 0, its deck carrying the rails at y = 0 and
// stone piers standing `depth` down into the water at both ends and in the middle. Its sides
// stand clear of the train: nothing within 2.2 of the line's centre rises above the deck.
MeshPtr bridgeMesh(float length, float depth);

// --- Swamp
// A pool of dark still water, 1 across (scaled by its object), its surface just above y = 0.
MeshPtr swampPoolMesh();
// A lily pad, 0.6 across.
MeshPtr lilyPadMesh();

// --- Volcano
// The volcano, a broad cone `height` tall with a crater at the top; its base is on y = 0.
MeshPtr volcanoMesh(float height);
// The lava in its crater and down one flank (shown with a glowing material).
MeshPtr lavaMesh(float height);
// A plume of smoke rising from the crater of a volcano `height` tall and drifting towards +Z.
MeshPtr smokePlumeMesh(float height);

}  // namespace rg

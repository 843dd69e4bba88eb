// SceneryProps: the plants and stones the scenery slices are strewn with, each one mesh at the
// origin standing on y = 0 that every copy shares (placed, turned and scaled by its object).
// The same call with the same arguments always builds the same mesh.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Mesh.h"
#include "engine/render/MeshDetail.h"

namespace rg {

// A pine `height` tall: trunk and three stacked cones.
MeshPtr pineMesh(float height);
// A boulder about `size` across in `stone`, a lighter `chip` beside it.
MeshPtr rockMesh(float size, glm::vec4 stone, glm::vec4 chip);
// A fern: seven fronds fanning out, knee high.
MeshPtr fernMesh();
// A tuft of grass blades.
MeshPtr grassTuftMesh();
// A patch of five flowers on stems with petals in `petal`.
MeshPtr flowerPatchMesh(glm::vec4 petal);

// How the small plants are drawn from afar: with fewer faces from a little way off, where their
// thin parts are under a pixel, and not at all where a whole plant is a speck.
MeshDetail fernDetail();
MeshDetail grassTuftDetail();
MeshDetail flowerPatchDetail(glm::vec4 petal);
// A broad-leaved tree about 6 tall with a round crown.
MeshPtr broadleafMesh();
// A dead tree about 6 tall: a bare grey trunk and four broken branches.
MeshPtr deadTreeMesh();
// A clump of reeds with two cattails, about 2 tall.
MeshPtr reedsMesh();

}  // namespace rg

// ModelFixture: builds a model in a scene of its own, as a menu or mission scene would, and
// measures what it built.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include <glm/vec4.hpp>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Mesh.h"

namespace rg {

class ModelFixture : public ::testing::Test {
  protected:
    // Runs `make` as the scene's builder and returns the scene's first root object.
    GameObject& build(std::function<void()> make);

    // The part's own mesh box in its local space; a zero box when it shows no mesh.
    static Bounds meshBounds(const GameObject& part);
    // The colour covering the largest area of the part's mesh (vertex colours, faces by area).
    static glm::vec4 dominantColor(const GameObject& part);
    // The share (0..1) of the part's mesh area painted `color`.
    static float areaShare(const GameObject& part, glm::vec4 color);

    HeadlessRunner run_;
};

}  // namespace rg

#include "engine/render/ContactShadow.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ModelCache.h"

namespace rg {

namespace {

constexpr int kRimCorners = 12;
constexpr float kMiddleDarkness = 0.6f;  // the disc's opacity at its middle; none at the rim
constexpr float kLift = 0.03f;           // above the feet, so the ground does not cover it

// The disc as one fan of wedges; the opacity fades from the middle corner to the rim's.
Mesh disc() {
    const auto rim = [](int i) {
        const float a = 2.0f * 3.14159265f * static_cast<float>(i % kRimCorners) / kRimCorners;
        return Vertex{glm::vec3(std::cos(a), 0.0f, std::sin(a)), glm::vec3(0, 1, 0), glm::vec4(0.0f)};
    };
    const Vertex middle{glm::vec3(0.0f), glm::vec3(0, 1, 0), glm::vec4(0, 0, 0, kMiddleDarkness)};
    Mesh mesh;
    // Middle, next rim corner, this rim corner: the wedge faces up.
    for (int i = 0; i < kRimCorners; ++i)
        mesh.vertices.insert(mesh.vertices.end(), {middle, rim(i + 1), rim(i)});
    return mesh;
}

}  // namespace

void ContactShadow::awake() {
    mesh_ = ModelCache::of(gameObject().engine()).share(disc());
    material_ =
        std::make_shared<const Material>(Material{"contact shadow", glm::vec4(1.0f), glm::vec3(0.0f), true});
}

glm::mat4 ContactShadow::placement() const {
    const glm::vec3 feet = transform().position();
    const glm::mat4 at = glm::translate(glm::mat4(1.0f), feet + glm::vec3(0.0f, kLift, 0.0f));
    return glm::scale(at, glm::vec3(radius_, 1.0f, radius_));
}

std::string ContactShadow::describe() const {
    return fmt::format("radius={:g}", radius_);
}

}  // namespace rg

#include "engine/render/ContactShadow.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ModelCache.h"

namespace rg {

namespace {

constexpr int kRimCorners = 12;
constexpr float kMiddleDarkness = 0.6f;  // the disc's opacity at its middle; none at the rim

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

void ContactShadow::setGround(glm::vec3 point, glm::vec3 normal) {
    grounded_ = true;
    groundPoint_ = point;
    groundNormal_ = glm::normalize(normal);
}

glm::mat4 ContactShadow::placement() const {
    const glm::vec3 up = grounded_ ? groundNormal_ : glm::vec3(0, 1, 0);
    const glm::vec3 at = (grounded_ ? groundPoint_ : transform().position()) + up * lift_;
    // The object's heading laid into the ground's plane; straight down it has none, so any will do.
    glm::vec3 along = transform().forward() - up * glm::dot(transform().forward(), up);
    if (glm::dot(along, along) < 1e-6f) along = glm::abs(up.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
    along = glm::normalize(along - up * glm::dot(along, up));
    const glm::vec3 across = glm::cross(up, along);
    return glm::mat4(glm::vec4(across * radius_, 0.0f), glm::vec4(up, 0.0f), glm::vec4(along * length_, 0.0f),
                     glm::vec4(at, 1.0f));
}

std::string ContactShadow::describe() const {
    std::string out = fmt::format("radius={:g}", radius_);
    if (length_ != radius_) out += fmt::format(" length={:g}", length_);
    if (lift_ != kDefaultLift) out += fmt::format(" lift={:g}", lift_);
    if (!grounded_) return out + " grounded=false";
    return out + fmt::format(" grounded=true ground={:.2f}", groundPoint_.y);
}

}  // namespace rg

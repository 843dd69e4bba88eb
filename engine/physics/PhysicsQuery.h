// PhysicsQuery: what ray and sphere casts take (layer masks, whether triggers count) and give (the hit).
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace rg {

class Collider;
class GameObject;

// One bit per collider layer (0 to 31): bit n set means "layer n counts".
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr int kLayerCount = 32;
constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : LayerMask{0};
}

// Whether a query meets trigger volumes. Shots and lines of sight ignore them, so that is the
// default: a scenery slice's "Enter" volume must not stop a bullet.
enum class QueryTriggers { Ignore, Collide };

// The first thing a cast met. The pointers are valid for the frame the query ran in; hold a
// Ref<Collider> to keep a hit for longer.
struct RaycastHit {
    glm::vec3 point{0.0f};   // where the ray (or the swept sphere) touched the surface, world space
    glm::vec3 normal{0.0f};  // unit surface normal at that point, facing the caster
    float distance = 0.0f;   // from the cast's origin along its direction (the sphere's centre travel)
    Collider* collider = nullptr;
    GameObject* object = nullptr;  // the collider's object
};

}  // namespace rg

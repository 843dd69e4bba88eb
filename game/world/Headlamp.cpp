#include "game/world/Headlamp.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "game/world/TrackMeasures.h"

namespace rg {

namespace {

// Light seen in the air and on the ground: drawn see-through and unlit, so it glows in the dark.
MaterialPtr glow(float alpha) {
    return std::make_shared<const Material>(
        Material{"headlamp beam", glm::vec4(1.0f, 0.93f, 0.7f, alpha), glm::vec3(0.0f), true});
}

}  // namespace

void Headlamp::awake() {
    face_.reset(getComponent<MeshRenderer>());
    if (face_) dayFace_ = face_->material();
    litFace_ = std::make_shared<const Material>(
        Material{"headlamp lit", glm::vec4(1.0f), glm::vec3(1.0f, 0.95f, 0.75f), false});

    // The beam leaves the lamp along +Z, widening and dipping a little towards the rails ahead.
    GameObject& beam = addGroup(gameObject(), "Beam");
    beam.transform().setLocalEulerAngles({4.0f, 0.0f, 0.0f});
    MeshBuilder cone;
    cone.cone(5.0f, kBeamLength, 16, glm::vec4(1.0f), Place{{0, 0, kBeamLength * 0.5f}, {-90, 0, 0}}, 0.25f);
    addPart(beam, "Cone", cone, glm::vec3(0.0f), glow(0.13f));
    // The pool lies on the ground ahead, below the lamp.
    const float lampHeight = transform().position().y;
    MeshBuilder pool;
    pool.cylinder(1.0f, 0.02f, 24, glm::vec4(1.0f), Place{{0, 0, 0}, {0, 0, 0}, {4.5f, 1.0f, 13.0f}});
    GameObject& spot = addPart(gameObject(), "Pool", pool, glm::vec3(0.0f), glow(0.22f));
    spot.transform().setPosition(transform().position() +
                                 glm::vec3(0.0f, 0.06f - lampHeight + kRailTop, 15.0f));
    spot.transform().setParent(&beam.transform(), true);
    beam_ = beam;
    built_ = true;
    show();
}

void Headlamp::setLit(bool lit) {
    lit_ = lit;
    if (built_) show();
}

void Headlamp::show() {
    if (face_) face_->setMaterial(lit_ ? litFace_ : dayFace_);
    if (beam_) beam_->setActive(lit_);
}

std::string Headlamp::describe() const {
    return std::string("lit=") + (lit_ ? "true" : "false");
}

}  // namespace rg

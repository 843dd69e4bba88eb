/*
 * Plays a timed zoom and shot until the player touches a control. Each update() first checks for
 * that touch, then zooms, aims and fires in this order, so the aim is set before the shot. The
 * panel switching at the end follows the rifle's scope whoever is steering.
 */
#include "game/sample/ScopeDemo.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/DragPad.h"
#include "engine/ui/VirtualStick.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/MissionControls.h"
#include "kits/character/SniperRifle.h"

namespace rg {

ScopeDemo::ScopeDemo(const Parts& p)
    : rifle_(&p.rifle),
      motor_(&p.motor),
      stick_(p.controls.stick),
      pad_(p.controls.aimPad),
      raptor_(&p.raptor),
      overview_(&p.overview),
      testBed_(&p.testBed) {}

void ScopeDemo::update() {
    if (!rifle_ || !motor_) return;
    elapsed_ += Time::deltaTime();
    // Nothing sets steering_ back to true, so one touch ends the automatic play.
    if ((stick_ && stick_->held()) || (pad_ && pad_->dragging())) steering_ = false;
    if (steering_ && !zoomed_ && elapsed_ >= kZoomAt) {
        zoomed_ = true;
        rifle_->setScoped(true);
    }
    const bool scoped = rifle_->scoped();
    if (steering_ && scoped) aimAtTheRaptor();
    // fired_ stays false while fire() returns None, so the shot is tried again next frame.
    if (steering_ && scoped && !fired_ && elapsed_ >= kShotAt)
        fired_ = rifle_->fire().result != ShotResult::None;
    for (GameObject* shownUnscoped : {overview_.get(), testBed_.get()}) {
        // Equal means the wrong state, so setActive() runs only on a change.
        if (shownUnscoped && shownUnscoped->activeSelf() == scoped) shownUnscoped->setActive(!scoped);
    }
}

void ScopeDemo::aimAtTheRaptor() {
    const GameObject* body = raptor_ ? raptor_->find("Object06") : nullptr;
    const Camera* eye = rifle_->camera();
    if (!body || !eye) return;
    const glm::vec3 to = body->transform().position() - eye->transform().position();
    // Yaw is 0 along +z and grows towards +x; an offset of (0, -3, 4) gives yaw 0 and pitch about
    // -37 degrees.
    motor_->setAim(glm::degrees(std::atan2(to.x, to.z)),
                   glm::degrees(std::atan2(to.y, glm::length(glm::vec2(to.x, to.z)))));
}

}  // namespace rg

/*
 * Listens to the enemy rifles under the game's level set-ups and remembers the latest shooter with
 * an end time. start() subscribes, a shot calls shotFrom(), and lateUpdate() alone decides from
 * that state whether the marker shows and where.
 */
#include "game/mission/ShotMarker.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/mission/EdgeArrow.h"
#include "game/mission/GameManager.h"
#include "game/mission/Level.h"
#include "kits/character/EnemyRifle.h"

namespace rg {

namespace {
constexpr float kAimHeight = 1.3f;  // the shooter's chest
}

void ShotMarker::start() {
    if (!game) return;
    for (const Ref<Level>& level : game->allLevelPrefabs) {
        if (!level) continue;
        for (EnemyRifle* rifle : level->gameObject().getComponentsInChildren<EnemyRifle>(true)) {
            // The callback keeps a Ref and tests it, because the shooter may be gone when the
            // event fires.
            Ref<GameObject> shooter(&rifle->gameObject());
            rifle->onShot().add(
                [this, shooter](const ShotOutcome&) {
                    if (shooter) shotFrom(*shooter);
                },
                this);
        }
    }
}

void ShotMarker::shotFrom(GameObject& shooter) {
    // One shooter is held at a time. A shot at 10.0 shows until 11.5; another at 11.0 takes the
    // marker over until 12.5.
    shooter_.reset(&shooter);
    until_ = Time::of(gameObject().engine()).timeAsDouble() + kSeconds;
}

void ShotMarker::lateUpdate() {
    if (!marker) return;
    const Camera* camera = Camera::main();
    const bool marking = shooter_ && camera && Time::of(gameObject().engine()).timeAsDouble() < until_ &&
                         !(game && game->LevelEnd);
    if (marking) {
        const glm::vec3 from = shooter_->transform().position() + glm::vec3(0.0f, kAimHeight, 0.0f);
        // Placed before it is activated below, so it does not appear at its previous spot.
        applyEdgeArrow(*marker, placeEdgeArrow(*camera, from, gameObject(), kInset));
    }
    if (marker->activeSelf() != marking) marker->setActive(marking);
}

std::string ShotMarker::describe() const {
    if (!shooter_ || Time::of(gameObject().engine()).timeAsDouble() >= until_) return "shooter=none";
    return fmt::format("shooter={} left={:.1f}", shooter_->path(),
                       until_ - Time::of(gameObject().engine()).timeAsDouble());
}

}  // namespace rg

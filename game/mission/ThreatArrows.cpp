/*
 * Hands out a fixed pool of arrows afresh each frame. lateUpdate() sets used_ to 0 and offers
 * threats to point() in order of priority; point() fills arrows[used_] and advances it. The
 * closing loop then idles the arrows from used_ onwards, so a threat need not keep the same arrow
 * from frame to frame.
 */
#include "game/mission/ThreatArrows.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/mission/DinoAI.h"
#include "game/mission/EdgeArrow.h"
#include "game/mission/GameManager.h"
#include "game/mission/Level.h"
#include "kits/character/CharacterHealth.h"

namespace rg {

std::string ThreatArrow::describe() const {
    if (!target) return "target=none";
    return "target=" + target->path() + " bites=" + (bites ? "true" : "false") +
           " degrees=" + std::to_string(static_cast<int>(std::lround(transform().localEulerAngles().z)));
}

bool ThreatArrows::point(GameObject& target, bool bites, const glm::vec4& colour) {
    if (used_ >= arrows.size()) return false;
    const Camera* camera = Camera::main();
    if (!camera) return false;
    ThreatArrow* arrow = arrows[used_].get();
    if (!arrow) {
        ++used_;
        return true;
    }
    const glm::vec3 aimAt = target.transform().position() + glm::vec3(0.0f, kAimHeight, 0.0f);
    const EdgeArrow placement = placeEdgeArrow(*camera, aimAt, gameObject(), kInset);
    // A visible threat takes no arrow, but the answer is still true so that the caller goes on to
    // the next threat.
    if (placement.onScreen) return true;
    GameObject& object = arrow->gameObject();
    // Place and colour are set before activation, so a newly shown arrow never appears with its
    // previous threat's look.
    applyEdgeArrow(object, placement);
    if (Image* image = object.getComponent<Image>()) image->setColor(colour);
    if (arrow->tail) arrow->tail->setColor(colour);
    arrow->target.reset(&target);
    arrow->bites = bites;
    if (!object.activeSelf()) object.setActive(true);
    ++used_;
    return true;
}

void ThreatArrows::lateUpdate() {
    used_ = 0;
    const bool playing = game && !game->LevelEnd;
    if (playing) {
        const auto dinosaurs = gameObject().engine().registry<DinoAI>();
        // Biting dinosaurs first, then poachers, then the rest of the dinosaurs.
        for (DinoAI* dino : dinosaurs) {
            // False from point() ends only this loop. With the pool used up, the loops below stop
            // at their first threat too, so with 3 arrows and 3 unseen biters nobody else gets
            // one.
            if (dino->isAttacking() && !point(dino->gameObject(), true, bitingColour)) break;
        }
        if (const Level* level = game->currentLevel.get()) {
            for (const Ref<GameObject>& enemy : level->allCurrentLevelEnemies) {
                if (!enemy || !enemy->activeInHierarchy()) continue;
                const CharacterHealth* health = enemy->getComponent<CharacterHealth>();
                // An enemy without a CharacterHealth counts as alive.
                if (health && health->isDead()) continue;
                if (!point(*enemy, false, poacherColour)) break;
            }
        }
        for (DinoAI* dino : dinosaurs) {
            // Attacking dinosaurs are left out because the first loop has offered them already;
            // otherwise one could take two arrows.
            if (dino->IsAlive && !dino->isAttacking() && !point(dino->gameObject(), false, dinosaurColour)) break;
        }
    }
    // The arrows not pointing this frame go idle.
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        ThreatArrow* arrow = arrows[i].get();
        if (!arrow) continue;
        // With 5 arrows and used_ at 2, arrows 2 to 4 go idle. When not playing used_ stays 0,
        // which clears the whole pool.
        const bool pointing = i < used_ && arrow->target;
        if (!pointing) {
            arrow->target.reset();
            arrow->bites = false;
            if (arrow->gameObject().activeSelf()) arrow->gameObject().setActive(false);
        }
    }
}

std::string ThreatArrows::describe() const {
    std::size_t pointing = 0;
    for (const Ref<ThreatArrow>& arrow : arrows) pointing += arrow && arrow->target ? 1 : 0;
    return "pointing=" + std::to_string(pointing);
}

}  // namespace rg

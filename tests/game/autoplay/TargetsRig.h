// TargetsRig: the thumbs' stage with something to shoot at — dinosaurs with a body, a head and
// a bite reach, and wagon sides or rocks to hide behind.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "game/mission/DinoAI.h"
#include "tests/game/autoplay/ThumbsRig.h"

namespace rg::testing {

class TargetsRig : public ThumbsRig {
  protected:
    // A dinosaur standing at `at` with a body, a head and a bite reach.
    DinoAI& dinosaur(const char* name, glm::vec3 at) {
        GameObject& root = createGameObject(name);
        root.transform().setPosition(at);
        GameObject& body = createGameObject("Object06", &root.transform());
        body.addComponent<BoxCollider>(glm::vec3(1.0f, 1.2f, 2.5f), glm::vec3(0.0f, 1.0f, 0.0f));
        GameObject& head = createGameObject("head", &root.transform());
        head.transform().setLocalPosition({0.0f, 1.6f, 1.5f});
        head.addComponent<BoxCollider>(glm::vec3(0.5f));
        GameObject& reach = createGameObject("reach", &root.transform());
        reach.addComponent<BoxCollider>(glm::vec3(6.0f)).setTrigger(true);
        DinoAI& ai = root.addComponent<DinoAI>();
        run.step();
        return ai;
    }
    // A wagon side or a rock: a box standing on the ground at `at`, `top` high.
    void cover(glm::vec3 at, glm::vec2 width, float top) {
        GameObject& box = createGameObject("Wagon");
        box.transform().setPosition({at.x, top * 0.5f, at.z});
        box.addComponent<BoxCollider>(glm::vec3(width.x, top, width.y));
        run.step();
    }
};

}  // namespace rg::testing

/*
 * Puts the equipped car beside the train and turns dinosaur contacts into lost health. The setup
 * reads the car's durability and stored health, then builds its model and takes the wheel sizes
 * and the trigger box from the model's meshes. Each frame then places the car and turns those
 * wheels, while each contact lowers the health and saves it. Without a model there are no wheels
 * and no box, but the car still follows the train.
 */
#include "game/mission/EscortVehicle.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/SoundManager.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"

namespace rg {

std::int32_t EscortVehicle::dentFor(std::int32_t durability) {
    const std::int32_t sturdiness = std::max(durability, 1);
    // Adding half the divisor rounds to the nearest point: durability 80 gives (1000 + 40) / 80 =
    // 13, where 1000 / 80 alone would give 12. The floor of 1 above keeps the divisor from being
    // zero.
    const std::int32_t dent = (kDentAtDurability100 * 100 + sturdiness / 2) / sturdiness;
    // Above durability 2000 the quotient is 0, so this keeps a contact from being free.
    return std::max(dent, 1);
}

void EscortVehicle::awake() {
    carKey_ = GlobalGameController::Instance().equippedCarKey;
    GlobalDataHandler& data = GlobalDataHandler::Instance();
    // A key without a car record leaves the durability at its default of 100.
    if (const auto car = data.getCarModelForKey(carKey_)) durability_ = car->durability;
    health_ = data.getCarHealth(carKey_);

    GameObject* model = buildModel ? buildModel(carKey_, &transform()) : nullptr;
    if (!model) {
        log::warn("{}: no model for the vehicle \"{}\"; it escorts unseen", gameObject().path(), carKey_);
        return;
    }
    model->setName(kModelName);
    for (const char* name : kWheels) {
        GameObject* wheel = model->find(name);
        const MeshRenderer* renderer = wheel ? wheel->getComponent<MeshRenderer>() : nullptr;
        if (!renderer || !renderer->mesh()) continue;
        // A wheel turns about X, so its rim spans Y and Z; the wider span meets the corners of the rim.
        const glm::vec3 span = renderer->mesh()->bounds().size();
        const float radius = std::max(span.y, span.z) * 0.5f;
        // lateUpdate divides by the radius, so a flat mesh must not get in.
        if (radius > 0.0f) wheels_.push_back({wheel->transform(), radius});
    }
    buildBody();
}

// A trigger box round every part of the model, in this object's space.
void EscortVehicle::buildBody() {
    // The limits start inverted so that the first corner replaces both. If no part has a mesh they
    // stay inverted, and the test after the loop adds no box.
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (const MeshRenderer* part : gameObject().getComponentsInChildren<MeshRenderer>(true)) {
        if (!part->mesh()) continue;
        const Bounds b = part->mesh()->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of the index picks one axis: corner 5 (binary 101) is max x, min y, max z.
            const glm::vec3 local{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                                  corner & 4 ? b.max.z : b.min.z};
            const glm::vec3 here = transform().inverseTransformPoint(part->transform().transformPoint(local));
            low = glm::min(low, here);
            high = glm::max(high, here);
        }
    }
    if (low.x > high.x) return;
    BoxCollider& body = gameObject().addComponent<BoxCollider>(high - low, (high + low) * 0.5f);
    body.setTrigger(true);
}

void EscortVehicle::lateUpdate() {
    if (const Transform* beside = train.get()) transform().setPosition(beside->transformPoint(offset));
    const float dt = Time::of(gameObject().engine()).deltaTime();
    for (const Wheel& wheel : wheels_) {
        // Distance rolled over radius is the angle in radians: speed 10, radius 0.5 and a 0.02 s
        // frame give 0.4, about 23 degrees.
        if (Transform* t = wheel.transform.get())
            t->rotate({groundSpeed / wheel.radius * dt * 180.0f / std::numbers::pi_v<float>, 0.0f, 0.0f});
    }
}

void EscortVehicle::onTriggerEnter(Collider& other) {
    if (!other.compareTag("Dino")) return;
    ++contacts_;
    health_ = std::max(health_ - dentFor(durability_), 0);
    GlobalDataHandler::Instance().saveCarHealth(carKey_, health_);
    SoundManager::Instance().playCarHit();
}

std::string EscortVehicle::describe() const {
    return fmt::format("vehicle=\"{}\" health={} contacts={}", carKey_, health_, contacts_);
}

}  // namespace rg

/*
 * Drives one burst of dust from the gait's fall weight. Awake builds the mesh, the fade materials
 * and a hidden cloud; update waits for the fall to reach kLandsAt, then shows, swells and fades
 * the cloud until its time is up. The sign and size of age_ hold the whole state: negative waits,
 * below kSeconds plays, beyond that is finished for good.
 */
#include "game/world/DinoFallDust.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelCache.h"
#include "engine/render/ModelKit.h"
#include "game/world/DinoGait.h"

namespace rg {

namespace {

constexpr int kClouds = 7;
constexpr float kOpacity = 0.7f;

// A ring of flattened clouds round the centre, one unit across: every dinosaur's puff shares it.
MeshBuilder dustRing() {
    MeshBuilder ring;
    const glm::vec4 dust = rgb(0xC8B48A);
    for (int i = 0; i < kClouds; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kClouds;
        // The sizes cycle through 0.28, 0.34 and 0.40, so neighbouring clouds differ.
        const float size = 0.28f + 0.06f * static_cast<float>(i % 3);
        ring.sphere(size, 7, 4, dust,
                    Place{{0.42f * std::sin(angle), 0.1f, 0.42f * std::cos(angle)}, {}, {1.0f, 0.55f, 1.0f}});
    }
    ring.sphere(0.3f, 7, 4, dust, Place{{0.0f, 0.08f, 0.0f}, {}, {1.0f, 0.45f, 1.0f}});
    return ring;
}

}  // namespace

void DinoFallDust::awake() {
    gait_.reset(getComponent<DinoGait>());
    if (GameObject* hide = gameObject().find("Object06")) {
        const glm::vec3 size = modelBounds(*hide).size();
        // Without the hide, radius_ keeps its default of 1.
        radius_ = 0.6f * std::max(size.x, size.z);
    }
    for (int i = 0; i < kFadeSteps; ++i) {
        auto step = std::make_shared<Material>();
        step->name = fmt::format("fall dust {}", i);
        step->color = rgb(0xC8B48A, kOpacity * (1.0f - static_cast<float>(i) / kFadeSteps));
        fade_[static_cast<std::size_t>(i)] = std::move(step);
    }
    // The gait slides the falling body this far along its heading, so the cloud waits where the
    // body ends up. The shape is read only here, so it must be set before awake.
    const float slide = gait_ ? gait_->shape().fallSlide : 0.0f;
    GameObject& cloud = addPart(gameObject(), "fall_dust",
                                ModelCache::of(gameObject().engine()).part("dino", "fall dust", dustRing),
                                {0.0f, 0.0f, slide}, fade_[0]);
    cloud_.reset(&cloud.transform());
    renderer_.reset(cloud.getComponent<MeshRenderer>());
    cloud.setActive(false);
}

void DinoFallDust::update() {
    if (!gait_ || !cloud_) return;
    if (age_ < 0.0f) {
        if (gait_->fallWeight() < kLandsAt) return;
        age_ = 0.0f;
        cloud_->gameObject().setActive(true);
    } else if (age_ >= kSeconds) {
        return;
    }
    age_ += Time::deltaTime();
    const float life = std::min(age_ / kSeconds, 1.0f);
    if (life >= 1.0f) {
        cloud_->gameObject().setActive(false);
        return;
    }
    // Out fast from the thud, then hanging low and thinning.
    const float spread = radius_ * (0.5f + 1.1f * (1.0f - (1.0f - life) * (1.0f - life)));
    cloud_->setLocalScale({spread, radius_ * (0.6f + 0.5f * life), spread});
    // Halfway through, step 3 gives opacity 0.7 * (1 - 3/6) = 0.35; the last step is still faintly
    // visible, and hiding the cloud ends it.
    const int step = std::clamp(static_cast<int>(life * kFadeSteps), 0, kFadeSteps - 1);
    if (renderer_) renderer_->setMaterial(fade_[static_cast<std::size_t>(step)]);
}

std::string DinoFallDust::describe() const {
    return std::string("dust=") + (age_ < 0.0f ? "none" : age_ < kSeconds ? "rising" : "settled");
}

}  // namespace rg

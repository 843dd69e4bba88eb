#include "game/world/RainStreaks.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace rg {

namespace {

// Each streak is two crossed thin quads, both sides drawn, so it reads from every way round.
MeshPtr streaks() {
    RandomStream& random = Random::stream("rain");
    MeshBuilder rain;
    const glm::vec4 color{0.82f, 0.87f, 0.95f, 0.32f};
    constexpr float kHalfWidth = 0.012f;
    constexpr float kClearRound = 3.0f;
    for (int i = 0; i < RainStreaks::kStreaks; ++i) {
        glm::vec3 top{(random.value() - 0.5f) * RainStreaks::kBoxWidth,
                      random.value() * RainStreaks::kBoxHeight,
                      (random.value() - 0.5f) * RainStreaks::kBoxWidth};
        // None right at the eye, where a streak would fill the view like a pole.
        const float aside = std::hypot(top.x, top.z);
        if (aside < kClearRound) {
            const float push = kClearRound / std::max(aside, 1e-3f);
            top.x = aside > 1e-3f ? top.x * push : kClearRound;
            top.z *= push;
        }
        const float length = 0.6f + 0.5f * random.value();
        const glm::vec3 bottom = top + glm::vec3(0.08f, -length, 0.03f);  // a slight slant in the wind
        for (const glm::vec3 across : {glm::vec3(kHalfWidth, 0, 0), glm::vec3(0, 0, kHalfWidth)}) {
            rain.quad(top - across, top + across, bottom + across, bottom - across, color);
            rain.quad(top + across, top - across, bottom - across, bottom + across, color);
        }
    }
    return rain.share();
}

}  // namespace

void RainStreaks::lateUpdate() {
    const Camera* camera = Camera::main();
    if (camera == nullptr) return;
    fallen_ = std::fmod(fallen_ + kFallSpeed * Time::deltaTime(), kBoxHeight);
    const glm::vec3 eye = camera->transform().position();
    // The copies span the eye from half a box below to one and a half above, falling.
    const glm::vec3 base = eye + glm::vec3(0.0f, -kBoxHeight * 0.5f - fallen_, 0.0f);
    if (Transform* lower = lower_.get()) lower->setPosition(base);
    if (Transform* upper = upper_.get()) upper->setPosition(base + glm::vec3(0.0f, kBoxHeight, 0.0f));
}

std::string RainStreaks::describe() const {
    return fmt::format("streaks={} fallen={:.2f}", 2 * kStreaks, fallen_);
}

RainStreaks& buildRain() {
    GameObject& root = createGameObject("Rain");
    const MeshPtr mesh = streaks();
    const auto sheet = [&](const char* name) -> Transform& {
        GameObject& copy = createGameObject(name, &root.transform());
        copy.addComponent<MeshRenderer>(mesh);
        return copy.transform();
    };
    Transform& upper = sheet("Rain above");
    Transform& lower = sheet("Rain below");
    return root.addComponent<RainStreaks>(upper, lower);
}

}  // namespace rg

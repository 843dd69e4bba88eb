#include "game/world/HumanPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace rg {

namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
constexpr float kStridesPerSecond = 0.9f;
constexpr float kKneelDrop = 0.4f;

// Pitch angles in degrees; positive tips a part's forward end down.
constexpr float kRightArmLow = -30.0f, kRightArmAiming = -102.0f;  // the scope up at the eye line
constexpr float kLeftArmLow = -40.0f, kLeftArmAiming = -88.0f;
constexpr float kRifleLow = HumanPose::kRifleHeldPitch + kRightArmLow;  // muzzle below level, held low

float mix(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

void HumanPose::setWalkWeight(float weight) {
    walk_ = std::clamp(weight, 0.0f, 1.0f);
}

void HumanPose::setAimWeight(float weight) {
    aim_ = std::clamp(weight, 0.0f, 1.0f);
}

void HumanPose::setKneelWeight(float weight) {
    kneel_ = std::clamp(weight, 0.0f, 1.0f);
}

void HumanPose::setDieWeight(float weight) {
    die_ = std::clamp(weight, 0.0f, 1.0f);
}

void HumanPose::awake() {
    Transform& self = transform();
    body_ = PosedPart::of(self.find("body"));
    head_ = PosedPart::of(self.find("head"));
    armLeft_ = PosedPart::of(self.find("arm_left"));
    armRight_ = PosedPart::of(self.find("arm_right"));
    rifle_ = PosedPart::of(self.find("arm_right/rifle"));
    legLeft_ = PosedPart::of(self.find("leg_left"));
    legRight_ = PosedPart::of(self.find("leg_right"));
    shinLeft_ = PosedPart::of(self.find("leg_left/shin"));
    shinRight_ = PosedPart::of(self.find("leg_right/shin"));
    // On its back the body rests on whatever it carries behind the hips: the back, or a pack.
    if (const GameObject* body = gameObject().find("body")) {
        if (const MeshRenderer* mesh = body->getComponent<MeshRenderer>(); mesh != nullptr && mesh->mesh()) {
            lyingHips_ = std::max(-mesh->mesh()->bounds().min.z, 0.0f);
        }
    }
    pose();
}

void HumanPose::update() {
    if (walk_ > 0.0f && die_ < 1.0f && kneel_ < 1.0f) {
        stridePhase_ = std::fmod(stridePhase_ + Time::deltaTime() * kStridesPerSecond * kTurn, kTurn);
    }
    pose();
}

void HumanPose::pose() {
    const float life = 1.0f - die_;
    const float aim = aim_ * life;
    const float kneel = kneel_ * life;
    const float stride = std::sin(stridePhase_) * walk_ * life * (1.0f - kneel_);

    // The body leans into the aim and over the knee (the legs lean back, so the feet stay put);
    // the fall tips it onto its back.
    const float lean = 6.0f * aim + 10.0f * kneel;
    const float hips = body_.restPosition.y;
    const BodyFrame frame{body_.restPosition,
                          pitchTurn(lean - 90.0f * die_),
                          {0.0f, -kKneelDrop * kneel - (hips - lyingHips_) * die_, 0.0f}};
    const glm::quat still(1.0f, 0.0f, 0.0f, 0.0f);

    body_.place(frame, glm::vec3(0.0f), still);
    head_.place(frame, glm::vec3(0.0f), pitchTurn(8.0f * aim));
    legLeft_.place(frame, glm::vec3(0.0f), pitchTurn(25.0f * stride - 90.0f * kneel - lean));
    legRight_.place(frame, glm::vec3(0.0f), pitchTurn(-25.0f * stride - lean));
    shinLeft_.turn(pitchTurn(30.0f * std::max(-stride, 0.0f) + 90.0f * kneel));
    shinRight_.turn(pitchTurn(30.0f * std::max(stride, 0.0f) + 90.0f * kneel));

    // Both hands stay on the rifle. The arms have no elbows, so the gun turns in the right hand
    // to keep its muzzle where it should point: low and ahead at rest, level when aiming. In
    // the fall the arms go limp along the body and the gun lies in the hand as it was held.
    // Aiming angles are taken from level ground, whatever the body's lean.
    const float rightArm = mix(mix(kRightArmLow, kRightArmAiming - lean, aim), 10.0f, die_);
    armRight_.place(frame, glm::vec3(0.0f), pitchTurn(rightArm));
    armLeft_.place(frame, glm::vec3(0.0f),
                   Transform::euler({mix(mix(kLeftArmLow, kLeftArmAiming - lean, aim), 10.0f, die_),
                                     mix(20.0f, 28.0f, aim) * life, 0.0f}));
    // Kneeling brings the hands low, so the muzzle comes up off the ground.
    const float low = kRifleLow * (1.0f - 0.7f * kneel);
    const float level = low * (1.0f - aim) - lean - rightArm;
    rifle_.turn(pitchTurn((level - kRifleHeldPitch) * life));
}

std::string HumanPose::describe() const {
    return fmt::format("walk={:g} aim={:g} kneel={:g} die={:g}", walk_, aim_, kneel_, die_);
}

}  // namespace rg

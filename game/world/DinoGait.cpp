#include "game/world/DinoGait.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace rg {

namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
constexpr float kSnapsPerSecond = 2.0f;
constexpr float kHeadFlinchDegrees = 30.0f;  // nose up
constexpr float kHeadFlinchPull = 0.18f;     // back towards the body
constexpr float kBodyFlinchDegrees = 14.0f;  // rolled away from the shot
constexpr float kBodyFlinchShift = 0.12f;

// The slide of a falling body: quick at first, done as it comes to rest.
float slideShare(float fall) {
    return 1.0f - (1.0f - fall) * (1.0f - fall);
}

}  // namespace

void DinoGait::setStrideRate(float rate) {
    strideRate_ = std::max(rate, 0.0f);
}

void DinoGait::setAttackWeight(float weight) {
    attack_ = std::clamp(weight, 0.0f, 1.0f);
}

void DinoGait::setFallWeight(float weight) {
    fall_ = std::clamp(weight, 0.0f, 1.0f);
}

void DinoGait::setHeadFlinch(float weight) {
    headFlinch_ = std::clamp(weight, 0.0f, 1.0f);
}

void DinoGait::setBodyFlinch(float weight, float side) {
    bodyFlinch_ = std::clamp(weight, 0.0f, 1.0f);
    flinchSide_ = std::clamp(side, -1.0f, 1.0f);
}

void DinoGait::awake() {
    Transform& self = transform();
    body_ = PosedPart::of(self.find("Object06"));
    head_ = PosedPart::of(self.find("head"));
    jaw_ = PosedPart::of(self.find("head/jaw"));
    tail_ = PosedPart::of(self.find("tail"));
    // Four legs step in diagonal pairs, as a walking elephant does; two legs in turn.
    if (Transform* frontLeft = self.find("leg_front_left")) {
        legs_ = {PosedPart::of(frontLeft), PosedPart::of(self.find("leg_front_right")),
                 PosedPart::of(self.find("leg_back_left")), PosedPart::of(self.find("leg_back_right"))};
        legSign_ = {1.0f, -1.0f, -1.0f, 1.0f};
        legCount_ = 4;
    } else {
        legs_ = {PosedPart::of(self.find("leg_left")), PosedPart::of(self.find("leg_right")), PosedPart{},
                 PosedPart{}};
        legSign_ = {1.0f, -1.0f, 0.0f, 0.0f};
        legCount_ = 2;
    }
    pose();
}

void DinoGait::update() {
    const float life = 1.0f - fall_;
    if (strideRate_ > 0.0f && life > 0.0f) {
        stridePhase_ = std::fmod(stridePhase_ + Time::deltaTime() * strideRate_ * kTurn, kTurn);
    }
    if (attack_ > 0.0f) {
        bitePhase_ = std::fmod(bitePhase_ + Time::deltaTime() * kSnapsPerSecond * kTurn, kTurn);
    }
    pose();
}

void DinoGait::pose() {
    const float life = 1.0f - fall_;
    const float stride = strideRate_ > 0.0f ? std::sin(stridePhase_) * life : 0.0f;
    const float bounce = strideRate_ > 0.0f ? std::abs(std::cos(stridePhase_)) : 0.0f;
    const float bite = attack_ * life;
    const float headFlinch = headFlinch_ * life;
    const float bodyFlinch = bodyFlinch_ * life;

    // The whole animal turns about its hips: it rears (or ducks) into a bite, rolls away from a
    // shot to the body, and in the fall rolls onto its left side, sinks and slides on.
    const float roll = 90.0f * fall_ + kBodyFlinchDegrees * bodyFlinch * flinchSide_;
    const float recoil = bodyFlinch * (flinchSide_ == 0.0f ? 1.0f : 0.3f);
    const BodyFrame frame{body_.restPosition,
                          Transform::euler({-shape_.rearDegrees * bite - 6.0f * recoil, 0.0f, roll}),
                          {-kBodyFlinchShift * bodyFlinch * flinchSide_, -shape_.fallDrop * fall_,
                           shape_.fallSlide * slideShare(fall_) - kBodyFlinchShift * recoil}};
    const glm::quat still(1.0f, 0.0f, 0.0f, 0.0f);

    body_.place(frame, glm::vec3(0.0f), still);
    for (int i = 0; i < legCount_; ++i) {
        const auto leg = static_cast<std::size_t>(i);
        legs_[leg].place(frame, glm::vec3(0.0f), pitchTurn(shape_.swingDegrees * stride * legSign_[leg]));
    }
    tail_.place(frame, glm::vec3(0.0f), Transform::euler({0.0f, 9.0f * stride, 0.0f}));

    // Rearing lifts the head with the chest, still on the neck; the lunge reaches out along the
    // body and the nod turns the face back down at the wagon.
    const float reach =
        shape_.lungeDistance * bite * (0.75f + 0.25f * std::sin(bitePhase_)) - kHeadFlinchPull * headFlinch;
    const float nod = life * (-5.0f + 6.0f * bounce) + 8.0f * bite + 0.7f * shape_.rearDegrees * bite +
                      15.0f * fall_ - kHeadFlinchDegrees * headFlinch;
    head_.place(frame, {0.0f, -0.08f * bite, reach}, pitchTurn(nod));
    const float gape = shape_.jawOpenDegrees * bite * (0.55f + 0.45f * std::cos(bitePhase_)) + 10.0f * fall_;
    jaw_.turn(pitchTurn(gape));
}

std::string DinoGait::describe() const {
    return fmt::format("strideRate={:g} attack={:g} fall={:g} flinch={:g}/{:g}", strideRate_, attack_, fall_,
                       headFlinch_, bodyFlinch_);
}

}  // namespace rg

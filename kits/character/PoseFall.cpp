#include "kits/character/PoseFall.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "kits/character/CharacterPose.h"

namespace rg {

namespace {

// The pose is reached through a Ref to its component, so a model taken apart mid-fall is let go.
Routine ease(Ref<Component> poseComponent, float to, float seconds) {
    auto pose = [&] { return dynamic_cast<CharacterPose*>(poseComponent.get()); };
    if (!pose()) co_return;
    const float from = pose()->dieWeight();
    for (float t = 0.0f; t < seconds; t += Time::deltaTime()) {
        CharacterPose* p = pose();
        if (!p) co_return;
        const float k = t / seconds;
        p->setDieWeight(from + (to - from) * k * (2.0f - k));  // quick at first, settling at the end
        co_await nextFrame();
    }
    if (CharacterPose* p = pose()) p->setDieWeight(to);
}

}  // namespace

CharacterPose* PoseFall::poseOf(const GameObject& character) {
    return character.getComponentInChildren<CharacterPose>(true);
}

void PoseFall::start(Component& owner, float dieWeight) {
    owner.stopRoutine(routine_);
    routine_ = {};
    CharacterPose* pose = poseOf(owner.gameObject());
    if (!pose) return;
    if (!owner.gameObject().activeInHierarchy()) {
        pose->setDieWeight(dieWeight);
        return;
    }
    const float seconds = dieWeight > pose->dieWeight() ? kFallSeconds : kRiseSeconds;
    routine_ = owner.startRoutine(ease(Ref<Component>(dynamic_cast<Component*>(pose)), dieWeight, seconds));
}

}  // namespace rg

/*
 * Routes one hit from the struck object to the parts that react to it. The parent chain is climbed
 * to find the character's root; receivers on the struck object hear the hit first, then the root's
 * listeners and its health. No state is kept between hits.
 */
#include "kits/character/HitDelivery.h"

#include "engine/core/GameObject.h"
#include "kits/character/CharacterEvents.h"
#include "kits/character/CharacterHealth.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/HealthListener.h"
#include "kits/character/HitReceiver.h"

namespace rg {

namespace {

// Calls fn on each active and enabled component of type T on the object. Indexing rather than
// collecting keeps a hit from allocating; components added by a handler wait for the next hit.
template <class T, class Fn>
bool forEachEnabled(GameObject& object, Fn fn) {
    bool any = false;
    const std::size_t count = object.componentCount();
    // The live count is checked again because a handler may remove components, which would leave
    // the first count too high.
    for (std::size_t i = 0; i < count && i < object.componentCount(); ++i) {
        if (auto* c = dynamic_cast<T*>(&object.component(i)); c && c->isActiveAndEnabled()) {
            fn(*c);
            any = true;
        }
    }
    return any;
}

bool isCharacterRoot(const GameObject& object) {
    return object.getComponent<CharacterMotor>() || object.getComponent<CharacterHealth>() ||
           object.getComponent<HealthListener>();
}

}  // namespace

GameObject* characterRootOf(GameObject& object) {
    for (GameObject* o = &object; o; o = o->parent()) {
        if (isCharacterRoot(*o)) return o;
    }
    return nullptr;
}

HitType hitTypeOf(GameObject& struck) {
    const GameObject* root = characterRootOf(struck);
    // The root's own name is never tested; with no root the climb goes on to the topmost parent.
    for (const GameObject* o = &struck; o && o != root; o = o->parent()) {
        if (o->name() == "head") return HitType::Head;
    }
    return HitType::Body;
}

bool deliverHit(const HitRecord& hit, GameObject& struck) {
    GameObject* root = characterRootOf(struck);
    const bool received = forEachEnabled<HitReceiver>(struck, [&](HitReceiver& r) { r.OnHit(hit); });
    if (!root) return received;
    if (root->compareTag("Player")) CharacterEvents::of(root->engine()).playerDamaged.invoke(hit.damage);
    forEachEnabled<HealthListener>(*root, [&](HealthListener& l) { l.OnTakenHit(hit); });
    if (CharacterHealth* health = root->getComponent<CharacterHealth>()) health->takeHit(hit);
    // A character counts as hit even with no enabled listener and no health.
    return true;
}

}  // namespace rg

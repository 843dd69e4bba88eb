/*
 * Finds an open advert, lifts the held fingers, waits a moment and then taps its close button, one
 * attempt per step.
 */
#include "game/autoplay/AdvertPlay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/autoplay/AutoplayHands.h"
#include "game/autoplay/ScreenPlay.h"
#include "kits/ads/AdOverlay.h"

namespace rg {

// Adverts live at the top of the scene kept across loads; nothing else needs searching.
AdOverlay* AdvertPlay::openAdvert(Engine& engine) {
    Scene& kept = engine.persistentScene();
    for (std::size_t i = 0; i < kept.rootCount(); ++i) {
        GameObject& root = kept.root(i);
        AdOverlay* advert = root.activeInHierarchy() ? root.getComponent<AdOverlay>() : nullptr;
        if (advert && advert->isOpen()) return advert;
    }
    return nullptr;
}

bool AdvertPlay::step(Engine& engine, AutoplayTurn& turn) {
    AdOverlay* advert = openAdvert(engine);
    if (!advert) return false;
    // Done once per advert: pausing again on every step would keep moving the next tap a second
    // ahead, and the advert would never be closed.
    if (seen_.get() != advert) {
        seen_ = advert;
        turn.hands.releaseAll();
        turn.hands.pause(turn.now, kGlance);
    }
    if (advert->canClose() && turn.hands.tapChild(&advert->gameObject(), "Close", turn.now) == TapResult::Tapped)
        turn.decide("close the {} advert", advert->kind() == AdKind::Interstitial ? "full-screen" : "video");
    // True even when no tap landed, as the advert still covers the screen.
    return true;
}

}  // namespace rg

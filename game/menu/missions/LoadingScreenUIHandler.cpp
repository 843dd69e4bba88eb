/*
 * Picks a picture and a tip each time the screen is shown, and decides from the active scene's
 * name whether the screen should also hide itself. Outside the main menu it hides either at once
 * or through a delayed call to delayTimeForSceneLoading. The tips must be in place before the
 * first showing, which is why they are filled on creation.
 */
#include "game/menu/missions/LoadingScreenUIHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"

namespace rg {

namespace {

void setShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->setActive(shown);
}

// Listed fourth and again last, so it comes up twice as often as each other line.
const char* const kFirstQuotation =
    "\xE2\x80\x9CThe train never stops for fear. Neither should you.\xE2\x80\x9D -Mae Calder";

}  // namespace

void LoadingScreenUIHandler::awake() {
    // Replaces whatever the list held. Two of the quotations are split after the opening mark
    // because a hex escape takes in every hex digit that follows, and the "E" or "A" of the next
    // word would become part of it.
    recLines = {
        "Eliminating criminals with headshots gives bonuses",
        "Remember to stretch every few hours",
        "Don't take no for an answer",
        kFirstQuotation,
        "\xE2\x80\x9C"
        "Every mile of this line was laid by someone who refused to quit.\xE2\x80\x9D -Abe Hollis",
        "\xE2\x80\x9C"
        "A calm hand beats a big gun. Most days.\xE2\x80\x9D -Sergeant Ida Voss",
        "If a mission is too difficult, consider upgrading your weapon",
        kFirstQuotation,
    };
}

void LoadingScreenUIHandler::onEnable() {
    loadingScreenName = SceneManager::activeScene().name();
    // A substring test, so any scene whose name contains "MainMenu" keeps the screen up.
    if (loadingScreenName.find("MainMenu") == std::string::npos) {
        if (GameObject::findByName("CarPathManager")) {
            invoke([this] { delayTimeForSceneLoading(); },
                   std::clamp(delayTimeForCarLoading, 0.0f, kMaxCarLoadingDelay));
        } else {
            gameObject().setActive(false);
        }
    }
    RandomStream& chance = Random::stream("loading screen");
    setShown(dayImage, false);
    setShown(nightImage, true);
    // The upper bound is exclusive, as the tip's draw below relies on: the values are 1 to 99, and
    // 50 of those 99 give day.
    if (chance.range(1, 100) <= 50) {
        setShown(dayImage, true);
        setShown(nightImage, false);
    }
    if (Text* tip = recText.get(); tip && !recLines.empty())
        tip->setText(recLines[static_cast<std::size_t>(chance.range(0, static_cast<int>(recLines.size())))]);
}

void LoadingScreenUIHandler::delayTimeForSceneLoading() {
    gameObject().setActive(false);
}

std::string LoadingScreenUIHandler::describe() const {
    const GameObject* day = dayImage.get();
    const Text* tip = recText.get();
    return fmt::format("scene=\"{}\" picture={} tip=\"{}\"", loadingScreenName,
                       day && day->activeSelf() ? "day" : "night", tip ? tip->text() : std::string());
}

}  // namespace rg

/*
 * Picks what the loading screen shows and when it goes away. awake fills the tip list that
 * onEnable later draws from; onEnable decides by the active scene whether to stay up, hide at once
 * or hide after a delay, and sets the picture and the tip in all three cases.
 */
#include "game/menu/missions/LoadingScreenUIHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/data/LevelModel.h"

namespace rg {

void LoadingScreenUIHandler::awake() {
    recLines = {
        "A head-shot does twice the damage of a body shot.",
        "Stand still while you aim: the sniper kneels and the scope sways less.",
        "Down the poachers first; then the glowing pad opens. Stand on it to win.",
        "A mission asks more of your rifle? Its requirements show in UPGRADES.",
        "A steadier rifle sways less through the scope: upgrade its body and grip.",
        "Each mission costs energy. It comes back a point a minute, or refill it for gold.",
    };
}

void LoadingScreenUIHandler::onEnable() {
    // Read again on each showing, since the choice below depends on the scene that is active now.
    // The test is for a name containing MainMenu, so a longer name with it in counts too.
    loadingScreenName = SceneManager::of(gameObject().engine()).activeScene().name();
    if (loadingScreenName.find("MainMenu") == std::string::npos) {
        if (GameObject::findByName("CarPathManager")) {
            // The clamp turns a set delay of 25 into 10 and a negative one into 0.
            invoke([this] { delayTimeForSceneLoading(); },
                   std::clamp(delayTimeForCarLoading, 0.0f, kMaxCarLoadingDelay));
        } else {
            // Hiding does not end this method; the picture and the tip below are still set.
            gameObject().setActive(false);
        }
    }
    // The picture is the time of day of the mission being loaded; day when no mission is selected.
    const auto& mission = GlobalGameController::Instance(gameObject().engine()).selectedLevel;
    const bool night = mission && mission->isNightMission;
    setActive(dayImage, !night);
    setActive(nightImage, night);
    if (Text* tip = recText.get(); tip && !recLines.empty()) {
        RandomStream& chance = Random::stream("loading screen");
        tip->setText(recLines[static_cast<std::size_t>(chance.range(0, static_cast<int>(recLines.size())))]);
    }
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

/*
 * Follows the list's centred button: each frame update turns its index into a key through
 * weaponTxts and, when the key differs from the selection, refreshSelection passes it to the
 * statistics, controls, owned markers and carousel. A tap does not select by itself; it starts the
 * list's glide and a delayed pose reset, and update selects the rifle once its button is centred.
 * The two paths meet in canResetPos, which a selection change sets and the delayed reset reads.
 */
#include "game/menu/arsenal/ArsenalScrollPanel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/data/WeaponState.h"
#include "game/menu/arsenal/ArsenalFeaturesPanel.h"
#include "game/menu/arsenal/ArsenalRifles.h"
#include "game/menu/arsenal/Arsenalmenu.h"
#include "game/menu/arsenal/GunVisualUpgrader.h"
#include "game/menu/arsenal/OwnedGraphic.h"
#include "game/menu/arsenal/ShowCaseWeaponHandler.h"
#include "game/menu/arsenal/WeaponsHowCaseUIRotator.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/ScrollRectSnap_CS.h"

namespace rg {

void ArsenalScrollPanel::awake() {
    for (ShowCaseWeaponHandler* handler :
         SceneManager::of(gameObject().engine()).findObjectsOfType<ShowCaseWeaponHandler>(true)) {
        // Handlers of another type are left out, so the pose reset in DelayForReset turns weapons
        // alone.
        if (handler->theType == ThisType::WEAPON) weapons.emplace_back(handler);
    }
    CreateWeaponStrings();
}

void ArsenalScrollPanel::CreateWeaponStrings() {
    weaponTxts.clear();
    const ScrollRectSnap_CS* list = scrollRectRef.get();
    if (!list) return;
    // An empty button reference still adds an empty key. Skipping it would shift the later keys
    // against bttn, and update would select the wrong rifle for a centred index.
    for (const Ref<Button>& button : list->bttn)
        weaponTxts.emplace_back(button ? ScrollRectSnap_CS::labelOf(*button) : std::string_view());
}

void ArsenalScrollPanel::onEnable() {
    currentSelectedCellKey = std::string(kDefaultRifleKey);
    // The key set above may already equal the centred one. With the list resting on "M24",
    // changeSelectedGun would find no difference and leave the rows of the rifle shown last, so
    // resync_ forces one full refresh.
    resync_ = true;
    if (GameObject* stage = carouselStage.get()) stage->setActive(true);
}

void ArsenalScrollPanel::onDisable() {
    if (GameObject* stage = carouselStage.get()) stage->setActive(false);
}

void ArsenalScrollPanel::update() {
    const ScrollRectSnap_CS* list = scrollRectRef.get();
    // Leaving here does not clear resync_, so a refresh still due waits until the drag or the
    // pop-up ends.
    if (!list || list->dragging || confirmationShown()) return;
    const std::int32_t centred = list->minButtonNum;
    // The index comes from the list and weaponTxts was filled in awake, so both ends are tested
    // before it is used; an index without a key leaves the selection alone.
    if (centred < 0 || static_cast<std::size_t>(centred) >= weaponTxts.size()) return;
    // Each showing starts from what the list shows, so the window never opens on the rows, controls
    // and carousel of the rifle shown when it was last left.
    if (resync_) {
        resync_ = false;
        refreshSelection(weaponTxts[static_cast<std::size_t>(centred)], centred);
        return;
    }
    changeSelectedGun(weaponTxts[static_cast<std::size_t>(centred)], centred);
}

bool ArsenalScrollPanel::confirmationShown() const {
    const MainMenuUINavigator* navigator = MainMenuUINavigator::Instance(gameObject().engine());
    return navigator && navigator->confirmWindow && navigator->confirmWindow->activeInHierarchy();
}

void ArsenalScrollPanel::changeSelectedGun(std::string_view key, std::int32_t buttonNumber) {
    if (key == currentSelectedCellKey) return;
    refreshSelection(key, buttonNumber);
}

void ArsenalScrollPanel::refreshSelection(std::string_view key, std::int32_t buttonNumber) {
    changeSelectedGun(key);
    WeaponsHowCaseUIRotator* carousel = weaponShowCase.get();
    if (!carousel) return;
    // Compared before gunIndexChanged is told of the move, so the index is the carousel's from
    // before this change. Going from button 0 to button 2 sets the flag; a resync on the same
    // button does not.
    if (buttonNumber != carousel->currentButtonIndex) canResetPos = true;
    carousel->gunIndexChanged(buttonNumber);
    // The centred button is the one the carousel keeps selected, however it came to the centre.
    if (const ScrollRectSnap_CS* list = scrollRectRef.get();
        list && buttonNumber >= 0 && static_cast<std::size_t>(buttonNumber) < list->bttn.size()) {
        carousel->currentB = list->bttn[static_cast<std::size_t>(buttonNumber)];
    }
    showRifleOnCarousel(key);
}

// The key must not be a view of currentSelectedCellKey: the assignment replaces that string while
// the key is still needed for the calls below. Callers that want to refresh the present selection
// pass a copy.
void ArsenalScrollPanel::changeSelectedGun(std::string_view key) {
    currentSelectedCellKey = std::string(key);
    if (ArsenalFeaturesPanel* features = myFeaturesPanel.get()) features->initCells(key);
    if (Arsenalmenu* controls = myArsenalMenu.get()) controls->weaponSelectionChanged(key);
    const GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    for (const Ref<OwnedGraphic>& marker : ownedButtons) {
        if (OwnedGraphic* owned = marker.get()) owned->setOwned(game.isWeaponOwned(owned->key()));
    }
}

void ArsenalScrollPanel::showRifleOnCarousel(std::string_view key) {
    const WeaponsHowCaseUIRotator* carousel = weaponShowCase.get();
    // The model is looked up under the carousel by the rifle's key, so the object's name in the
    // scene has to match it. Without a match the menu keeps its previous _activeWArsenal.
    GameObject* rifle = carousel ? carousel->gameObject().find(key) : nullptr;
    if (!rifle) return;
    WeaponState state;
    // A new state reads the saved levels now, so steps bought since the rifle was last in front
    // appear on it.
    state.initWeaponStateWithKey(key);
    if (GunVisualUpgrader* pieces = rifle->getComponent<GunVisualUpgrader>())
        pieces->updateGunWithUpgrades(state.myUpgradeStatus);
    const ShowCaseWeaponHandler* handler = rifle->getComponent<ShowCaseWeaponHandler>();
    MainMenuUINavigator* navigator = MainMenuUINavigator::Instance(gameObject().engine());
    if (navigator && handler && handler->transformToRotate)
        navigator->_activeWArsenal = handler->transformToRotate->gameObject();
}

// When the list refuses the glide, neither the carousel's button nor the reset timer is touched.
// Without a list the tap still does both.
void ArsenalScrollPanel::scrollButtonPressed(Text& text) {
    // The rifles a glide passes are clicked as they cross the centre: they leave it on its way.
    if (ScrollRectSnap_CS* list = scrollRectRef.get(); list && !list->glideTo(text.text())) return;
    if (WeaponsHowCaseUIRotator* carousel = weaponShowCase.get())
        carousel->currentB = text.gameObject().getComponentInParent<Button>();
    startRoutine(DelayForReset(kResetDelay));
}

Routine ArsenalScrollPanel::DelayForReset(float timer) {
    // Clearing the flag first limits the test after the wait to carousel moves made during it.
    // With kResetDelay, a move 0.1 seconds after the tap resets the poses, and a tap on the rifle
    // already in front leaves them as the player turned them.
    canResetPos = false;
    co_await seconds(timer);
    if (!canResetPos) co_return;
    for (const Ref<ShowCaseWeaponHandler>& weapon : weapons) {
        if (const ShowCaseWeaponHandler* handler = weapon.get(); handler && handler->transformToRotate)
            handler->transformToRotate->setLocalEulerAngles(ShowCaseWeaponHandler::kWeaponPose);
    }
}

std::string ArsenalScrollPanel::describe() const {
    return fmt::format("selected=\"{}\"", currentSelectedCellKey);
}

}  // namespace rg

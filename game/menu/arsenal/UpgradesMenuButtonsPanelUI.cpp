/*
 * Shows what the next level of the selected upgrade type costs and sells it. The selected index
 * ties the panel together: it decides the offer setMoney shows, the button update hands to the
 * showcase and the type askToBuy puts in its offer. A purchase goes from askToBuy through the
 * confirmation to buy, which checks the offer against the equipped rifle again before paying.
 * After a sale the rifle's statistics must be read again before the texts, the features panel and
 * the requirements are refreshed, since the latter two show those statistics.
 */
#include "game/menu/arsenal/UpgradesMenuButtonsPanelUI.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/data/WeaponState.h"
#include "game/menu/arsenal/PriceOffer.h"
#include "game/menu/arsenal/StatusmenuUpgrades.h"
#include "game/menu/arsenal/UpgradeShowcase.h"
#include "game/menu/arsenal/UpgradesMenuFeaturesPanelUI.h"

namespace rg {

namespace {

void write(const Ref<Text>& label, std::string text) {
    if (Text* t = label.get()) t->setText(std::move(text));
}

// "M24's scope level 2"
std::string offerName(const auto& offer) {
    return fmt::format("{}'s {} level {}", offer.rifle, lowerCase(upgradeTypeName(offer.type)), offer.level);
}

// The money price of a level as a whole amount: the data holds whole amounts in a real.
std::int32_t moneyPrice(const GenericUpgradeModel& level) {
    // Rounds to the nearest whole, where a plain cast would cut: 1499.9999 gives 1500, not 1499.
    return static_cast<std::int32_t>(std::lround(level.price));
}

}  // namespace

void UpgradesMenuButtonsPanelUI::onEnable() {
    if (UpgradeShowcase* showcase = UpgradeShowcase::Instance(gameObject().engine()))
        showcase->upgradeMenu = this;
    auto& equipped = GlobalGameController::Instance(gameObject().engine()).equippedWeaponState;
    // Points into the controller's own state, so the panel does not own it; null when no rifle is
    // equipped. It is set before setMoney and setAllTexts because both read it.
    myCurrentWeaponState = equipped ? &*equipped : nullptr;
    setMoney();
    setAllTexts();
    // Goes through the button's own press, so reopening the window follows the same path as a tap
    // on the type selected last. Nothing is pressed while no button has been recorded.
    if (const UpgradeShowcase* showcase = UpgradeShowcase::Instance(gameObject().engine());
        showcase && showcase->currentB)
        showcase->currentB->press();
}

void UpgradesMenuButtonsPanelUI::update() {
    if (UpgradeShowcase* showcase = UpgradeShowcase::Instance(gameObject().engine())) {
        // The cast turns a negative index into a huge one, so the single comparison below rejects
        // both ends: -1 fails it just as 6 does.
        const auto index = static_cast<std::size_t>(currentSelectedUpgradeNumber);
        if (index < allUpgradeButtons.size()) showcase->currentB = allUpgradeButtons[index];
    }
}

UpgradeType UpgradesMenuButtonsPanelUI::selectedType() const {
    const auto index = static_cast<std::size_t>(currentSelectedUpgradeNumber);
    if (index >= keyArray.size()) return UpgradeType::Muzzle;
    // The codes stand in button order, so keyArray and allUpgradeButtons must be reordered
    // together. An unknown code falls back to Muzzle, like an index out of range.
    return upgradeTypeForCode(keyArray[index]).value_or(UpgradeType::Muzzle);
}

void UpgradesMenuButtonsPanelUI::upgradeButtonClicked(Button* button) {
    for (std::size_t i = 0; i < allUpgradeButtons.size(); ++i) {
        // The null test keeps a null argument from matching an empty slot in the array. A button
        // outside the array leaves the selection as it was, though the showcase is still asked to
        // frame the current type.
        if (button && allUpgradeButtons[i].get() == button) {
            currentSelectedUpgradeNumber = static_cast<std::int32_t>(i);
            setMoney();
            setAllTexts();
            break;
        }
    }
    if (UpgradeShowcase* showcase = UpgradeShowcase::Instance(gameObject().engine())) {
        // The showcase may have first shown after this panel did (the stand was hidden until
        // the window opened), so it learns of this panel here too.
        showcase->upgradeMenu = this;
        showcase->SetCorrectPieceData();
    }
}

// Hides all three indicators first, so at most one is up afterwards and none is left over from the
// type selected before. Without a rifle all three stay hidden.
void UpgradesMenuButtonsPanelUI::setMoney() {
    setActive(moneyButton, false);
    setActive(mixMoneyGoldButton, false);
    setActive(maximisedButton, false);
    const WeaponState* weapon = myCurrentWeaponState;
    if (!weapon || !weapon->myWeaponModel) return;
    const UpgradeType type = selectedType();
    const std::int32_t next = weapon->getCurrentUpgradeState(type) + 1;
    // A null level stands for "no next level", whether the validity check or the lookup says so,
    // and brings up the maximised indicator.
    const GenericUpgradeModel* level = weapon->myWeaponModel->isUpgradeValid(type, next)
                                           ? weapon->myWeaponModel->getUpgradeModelForKey(type, next)
                                           : nullptr;
    if (!level) {
        setActive(maximisedButton, true);
        return;
    }
    switch (priceOffer(moneyPrice(*level), level->goldPrice)) {
        case PriceOffer::Mix:
        case PriceOffer::Gold:  // the window has no gold-only offer: the mixed one carries the gold
            write(mixMoneyForUpgrade, formatReal(level->price));
            write(mixGoldForUpgrade, std::to_string(level->goldPrice));
            setActive(mixMoneyGoldButton, true);
            break;
        case PriceOffer::Money:
            write(moneyForUpgrade, formatReal(level->price));
            setActive(moneyButton, true);
            break;
        // The level exists but is not for sale, so neither an offer nor the maximised indicator
        // shows.
        case PriceOffer::None:
            break;
    }
}

void UpgradesMenuButtonsPanelUI::setAllTexts() {
    const WeaponState* weapon = myCurrentWeaponState;
    for (std::size_t i = 0; i < upgradeLevelText.size(); ++i) {
        const std::int32_t level = weapon ? weapon->getCurrentUpgradeState(static_cast<UpgradeType>(i)) : 0;
        // Stored levels count from 0 and the label from 1: a stored 2 reads "Lvl 3".
        write(upgradeLevelText[i], "Lvl " + std::to_string(level + 1));
    }
}

void UpgradesMenuButtonsPanelUI::buyButtonPressed() {
    askToBuy(Currency::Money);
}

// The mixed offer's money part is the full money price, the same as the money-only offer, not a
// share to be topped up with gold.
void UpgradesMenuButtonsPanelUI::buyMoneyPressed() {
    askToBuy(Currency::Money);
}

void UpgradesMenuButtonsPanelUI::buyGoldPressed() {
    askToBuy(Currency::Gold);
}

void UpgradesMenuButtonsPanelUI::askToBuy(Currency currency) {
    const WeaponState* weapon = myCurrentWeaponState;
    if (!weapon || !weapon->myWeaponModel) return;
    // Copies the rifle's key rather than keeping a pointer to the rifle, so buy can tell whether
    // another one has been equipped since. Level and price are filled in below, once the type is
    // fixed.
    Offer offer{weapon->myWeaponModel->gunKey, selectedType(), 0, 0, currency};
    offer.level = weapon->getCurrentUpgradeState(offer.type) + 1;
    if (!weapon->myWeaponModel->isUpgradeValid(offer.type, offer.level)) return;
    const GenericUpgradeModel* level = weapon->myWeaponModel->getUpgradeModelForKey(offer.type, offer.level);
    if (!level) return;
    offer.price = currency == Currency::Money ? moneyPrice(*level) : level->goldPrice;
    // Tested after rounding, so a money price of 0.4 counts as 0 and is not offered either.
    if (offer.price <= 0) return;
    // The offer is captured by value, because the local one may be gone when the player answers.
    confirmPurchase(offerName(offer), offer.currency, offer.price, [this, offer] { buy(offer); });
}

void UpgradesMenuButtonsPanelUI::buy(const Offer& offer) {
    // Fetches the rifle again instead of using myCurrentWeaponState, which was taken when the
    // panel was shown.
    GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    WeaponState* weapon = game.equippedWeaponState ? &*game.equippedWeaponState : nullptr;
    // The offer holds for the rifle and level it was made for, and only while that level is next.
    if (!weapon || !weapon->myWeaponModel || weapon->myWeaponModel->gunKey != offer.rifle ||
        weapon->getCurrentUpgradeState(offer.type) + 1 != offer.level ||
        !weapon->myWeaponModel->isUpgradeValid(offer.type, offer.level)) {
        // Leaves before anything is paid. An offer for level 2 passes while the stored level is 1;
        // once that is 2 the next is 3, so answering a stale offer cannot buy the level twice.
        return;
    }
    {
        // The price and the new level are saved together.
        const GlobalDataHandler::SaveBatch oneSave(GlobalDataHandler::Instance(gameObject().engine()));
        // Payment comes before the level is raised, so a refused payment leaves the rifle
        // unchanged.
        if (!pay(offer.currency, offer.price, offerName(offer))) return;
        weapon->setUpgradeState(offer.type);
        weapon->saveUpgradeState();
    }
    // Works the statistics out again from the new level; the panels refreshed below read them, so
    // it has to come first.
    weapon->parseWeaponState();
    myCurrentWeaponState = weapon;
    setMoney();
    setAllTexts();
    UpgradesMenuFeaturesPanelUI* features = myFeaturesPanel.get();
    if (features) features->initOriginalValues();
    if (StatusmenuUpgrades* window = getComponentInParent<StatusmenuUpgrades>();
        window && window->requirementsShown())
        window->refreshReqPanel();
    // The bought level now counts as present, so this moves the gains on to the level after it.
    if (features) features->ChangeUpgradeValues(offer.type);
    doVisualUpgrade();
    playPurchaseSound();
}

void UpgradesMenuButtonsPanelUI::doVisualUpgrade() {
    UpgradeShowcase* showcase = UpgradeShowcase::Instance(gameObject().engine());
    if (!showcase) return;
    // Has to run before the glow starts, since it chooses the piece that will glow. The routine is
    // started on the showcase, not on this panel.
    showcase->doAnUpgradeNinjaStyle();
    showcase->startRoutine(showcase->DoBlendMaterial());
}

std::string UpgradesMenuButtonsPanelUI::describe() const {
    const WeaponState* weapon = myCurrentWeaponState;
    std::string levels;
    for (std::size_t i = 0; i < keyArray.size(); ++i) {
        // Prints stored levels, one below the labels: a first button reading "Lvl 3" appears as
        // bu=2.
        levels += fmt::format("{}{}={}", i ? " " : "", keyArray[i],
                              weapon ? weapon->getCurrentUpgradeState(static_cast<UpgradeType>(i)) : 0);
    }
    return fmt::format("selected={} levels=({})", upgradeTypeName(selectedType()), levels);
}

}  // namespace rg

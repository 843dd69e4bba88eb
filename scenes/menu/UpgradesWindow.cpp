/*
 * Builds the window where the equipped rifle's parts are upgraded, plus a panel beside it with the
 * selected mission's demands. A tap on a type button goes first to the buttons panel, which also
 * receives the purchase taps, and then to the features panel, which is told the type's index. The
 * features are therefore built before the buttons that refer to them, and the buttons panel before
 * the offers that are stored in it. Levels, prices and gains start blank, and the offers and the
 * requirements start hidden.
 */
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/arsenal/StatusmenuUpgrades.h"
#include "game/menu/arsenal/UpgradesMenuButtonsPanelUI.h"
#include "game/menu/arsenal/UpgradesMenuFeaturesPanelUI.h"
#include "game/menu/arsenal/UpgradesMenuRequirementsPanel.h"
#include "game/menu/arsenal/UpgradesMenuUICell.h"
#include "game/menu/missions/RequirementsCell.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuThemes.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/menu/StatRowWidgets.h"

namespace rg {

namespace {

using namespace menuLayout;

constexpr float kBodyTop = 132.0f;  // below the title and its rule
// Two rows of buttons with one gap between them; the features start 12 units below this block.
constexpr float kTypesHeight = 2.0f * kButtonHeight + kGap;
// The row's own parts end 160 + 190 + 130 + 32 = 512 units from the left, and the gain plate takes
// the last 130 on the right. The body must be at least 642 wide for the value and the gain not to
// overlap.
constexpr StatRowLayout kRows{36.0f, 160.0f, 190.0f, 130.0f};
constexpr glm::vec2 kGain{130.0f, 30.0f};
// The position in this list is the type's index: it selects the slots in the buttons panel and is
// the number passed to ChangeUpgradeValues. Reordering the names alone would make a button buy a
// different type from the one it shows.
constexpr std::array<const char*, 6> kTypeNames = {"Muzzle", "Ammo", "Body", "Grip", "Scope", "Clip"};
const glm::vec4 kGainColor = rgb(0x1E3B26);
const glm::vec4 kMuted = rgb(0xA8B3BD);

// A child of the window across its body, `top` below the window's top edge.
GameObject& addBodyPart(GameObject& window, const char* name, float top, float height) {
    // The anchors span the window's width, so the negative width trims one padding off each side.
    // The offset is negated because y grows upwards.
    return addPlaced(window, name, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top},
                     {-2.0f * kPadding, height});
}

// The six type buttons, three to a row, each with its type and the level it would buy.
//   Buttons panel/<Type> Button/Text, Level
UpgradesMenuButtonsPanelUI& buildTypeButtons(const MenuBuild& menu, GameObject& window,
                                             UpgradesMenuFeaturesPanelUI& features) {
    GameObject& holder = addBodyPart(window, "Buttons panel", kBodyTop, kTypesHeight);
    UpgradesMenuButtonsPanelUI& panel = holder.addComponent<UpgradesMenuButtonsPanelUI>();
    panel.myFeaturesPanel = features;
    const float width = kSideWindow.x - 2.0f * kPadding;
    // Three buttons and the two gaps between them fill the width exactly.
    const glm::vec2 size{(width - 2.0f * kGap) / 3.0f, kButtonHeight};
    for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
        const float column = static_cast<float>(i % 3);
        const float row = static_cast<float>(i / 3);
        // Offsets are from the holder's centre. For i = 5 the column is 2 and the row 1, which
        // gives one step right of the middle and half a step down.
        const glm::vec2 at{(column - 1.0f) * (size.x + kGap), (0.5f - row) * (size.y + kGap)};
        Button& button = addMenuButton(holder, std::string(kTypeNames[i]) + " Button", kTypeNames[i], at,
                                       size, menu.themes.secondary, panel, [&panel, &features, i] {
                                           // The button is looked up when tapped, not when the
                                           // callback is made, so it does not matter that its slot
                                           // is filled only further down. The index is captured by
                                           // value because the loop variable is gone by then; the
                                           // two panels are captured by reference and must outlive
                                           // the button.
                                           panel.upgradeButtonClicked(panel.allUpgradeButtons[i].get());
                                           features.ChangeUpgradeValues(static_cast<std::int32_t>(i));
                                       });
        GameObject& o = button.gameObject();
        // The caption moves up to make room for the level: it now spans -4 to 40 about the
        // button's centre, and the level below spans -43 to -9.
        rectTransformOf(*o.find("Text"))
            ->place(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0.0f, 18.0f}, {size.x, 44.0f});
        panel.upgradeLevelText[i] = addLabel(o, "Level", "", {0.0f, -26.0f}, {size.x, 34.0f}, typeSize::label,
                                             kMuted, TextAlignment::MiddleCenter);
        panel.allUpgradeButtons[i] = button;
    }
    return panel;
}

// The equipped rifle's six statistics, each with the gain of the selected type's next level.
UpgradesMenuFeaturesPanelUI& buildFeatures(GameObject& window) {
    GameObject& holder =
        addBodyPart(window, "Features", kBodyTop + kTypesHeight + 12.0f, kRows.height * 6.0f);
    UpgradesMenuFeaturesPanelUI& features = holder.addComponent<UpgradesMenuFeaturesPanelUI>();
    const float width = kSideWindow.x - 2.0f * kPadding;
    for (const StatRow row : kStatRows) {
        // Passing a second colour is what creates the bar behind the fill; without it parts.behind
        // would be null and the cell would have no upgraded bar.
        const StatRowParts parts = addStatRow(holder, row, static_cast<int>(row), kRows,
                                              palette::accentOrange, &palette::moneyGreen);
        UpgradesMenuUICell& cell = parts.row.addComponent<UpgradesMenuUICell>();
        cell.original = parts.value;
        cell.originalBar = parts.fill;
        cell.upgradedBar = parts.behind;
        // The plate's right edge meets the body's right edge. The text is its child, so hiding the
        // plate hides the gain as well.
        GameObject& gain = addCentred(parts.row, "Gain", {width * 0.5f - kGain.x * 0.5f, 0.0f}, kGain);
        gain.addComponent<Image>(kGainColor, ImageShape::RoundedRectangle, kGain.y * 0.5f)
            .setRaycastTarget(false);
        cell.upgraded = addLabel(gain, "Text", "", glm::vec2(0.0f), kGain, typeSize::label,
                                 palette::moneyGreen, TextAlignment::MiddleCenter, true);
        cell.upgradePanel = gain;
        features.cells[static_cast<std::size_t>(row)] = cell;
    }
    return features;
}

// The offer for the selected type's next level: its money price, or its money and its gold price,
// or that the type is at its last level.
void buildOffers(const MenuBuild& menu, const WindowFrame& frame, UpgradesMenuButtonsPanelUI& panel) {
    const ActionSlot whole = actionSlot(frame, 0);
    Text& money = addPriceButton(frame.actions, "Buy", Currency::Money, whole.position, whole.size,
                                 menu.themes.primary, panel, [&panel] { panel.buyButtonPressed(); });
    // addPriceButton returns the label inside the button, so its parent is the button itself, the
    // object to show or hide.
    panel.moneyButton = money.gameObject().parent();
    panel.moneyForUpgrade = money;
    // This holder takes the whole slot so that both price buttons can be switched together. They
    // use y = 0 because the holder already sits at the row's height. Their x comes from slots
    // measured in the actions area, so they line up with those slots only while the holder is
    // centred there.
    GameObject& mix = addCentred(frame.actions, "Buy With Either", whole.position, whole.size);
    const ActionSlot left = actionSlot(frame, 0, 0, 2);
    const ActionSlot right = actionSlot(frame, 0, 1, 2);
    panel.mixMoneyForUpgrade =
        addPriceButton(mix, "Money", Currency::Money, {left.position.x, 0.0f}, left.size, menu.themes.primary,
                       panel, [&panel] { panel.buyMoneyPressed(); });
    panel.mixGoldForUpgrade =
        addPriceButton(mix, "Gold", Currency::Gold, {right.position.x, 0.0f}, right.size, menu.themes.primary,
                       panel, [&panel] { panel.buyGoldPressed(); });
    panel.mixMoneyGoldButton = mix;
    panel.maximisedButton = addIndicator(frame.actions, "Maximised", "MAX LEVEL", whole.position, whole.size);
    // The three offers occupy the same slot, so two of them active at once would overlap.
    for (GameObject* offer :
         {panel.moneyButton.get(), panel.mixMoneyGoldButton.get(), panel.maximisedButton.get()})
        offer->setActive(false);
}

// Beside the window, what the selected mission asks of the rifle: one row per statistic, a tick
// where the rifle meets it and a warning sign where it does not.
UpgradesMenuRequirementsPanel& buildRequirements(GameObject& window) {
    constexpr glm::vec2 kSize{460.0f, 420.0f};
    constexpr float kRow = 52.0f;
    // The order must match RequiredStat, since the index is cast to it below; a caption moved on
    // its own would label another statistic's value.
    constexpr std::array<const char*, 6> kCaptions = {"Damage",      "Range", "Stability",
                                                      "Reload time", "Zoom",  "Clip size"};
    const glm::vec2 place{kSideWindow.x + 24.0f, 0.0f};
    // The background and the holder are siblings with the same rectangle, 24 units right of the
    // window. The background is created first so that it lies behind the text.
    GameObject& background =
        addPlaced(window, "Requirements Background", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, place, kSize);
    background.addComponent<Image>(palette::panel, ImageShape::RoundedRectangle, 16.0f);
    GameObject& holder =
        addPlaced(window, "Requirements", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, place, kSize);
    UpgradesMenuRequirementsPanel& panel = holder.addComponent<UpgradesMenuRequirementsPanel>();
    panel.bgImage = background;
    addLabel(holder, "Title", "MISSION NEEDS", {0.0f, kSize.y * 0.5f - 44.0f},
             {kSize.x - 2.0f * kPadding, 56.0f}, typeSize::title, glm::vec4(1.0f), TextAlignment::MiddleLeft,
             true);
    for (std::size_t i = 0; i < kCaptions.size(); ++i) {
        // Row centres run from 210 - 104 = 106 down to 106 - 5 * 52 = -154. The last row ends at
        // -180, which leaves 30 units above the panel's lower edge at -210.
        const float y = kSize.y * 0.5f - 104.0f - kRow * static_cast<float>(i);
        GameObject& row = addCentred(holder, kCaptions[i], {0.0f, y}, {kSize.x - 2.0f * kPadding, kRow});
        RequirementsCell& cell = row.addComponent<RequirementsCell>();
        cell.stat = static_cast<RequiredStat>(i);
        cell.yellowColor = palette::warningYellow;
        cell.redColor = palette::dangerRed;
        const float width = kSize.x - 2.0f * kPadding;
        addLabel(row, "Caption", kCaptions[i], {-width * 0.5f + 90.0f, 0.0f}, {180.0f, kRow}, typeSize::label,
                 kMuted, TextAlignment::MiddleLeft);
        cell.reqValue = addLabel(row, "Value", "", {60.0f, 0.0f}, {180.0f, kRow}, typeSize::label,
                                 glm::vec4(1.0f), TextAlignment::MiddleRight, true);
        // The tick and the warning share one spot at the row's right end, so a row has space for
        // only one of them at a time.
        cell.tick = addShape(row, "Tick", palette::tickGreen, ImageShape::Tick, {width * 0.5f - 22.0f, 0.0f},
                             glm::vec2(34.0f))
                        .gameObject();
        Image& warning = addShape(row, "Warning", palette::warningYellow, ImageShape::Circle,
                                  {width * 0.5f - 22.0f, 0.0f}, glm::vec2(34.0f));
        // The mark is a child of the circle and so appears and disappears with it.
        addLabel(warning.gameObject(), "Mark", "!", glm::vec2(0.0f), glm::vec2(34.0f), typeSize::label,
                 palette::darkText, TextAlignment::MiddleCenter, true);
        cell.warningSign = warning;
        panel.requirementsCells[i] = cell;
    }
    // Hiding the holder does not hide its sibling, so the background has to be switched
    // separately; the panel keeps it as bgImage for that.
    holder.setActive(false);
    background.setActive(false);
    return panel;
}

}  // namespace

// The six upgrade types of the equipped rifle at the top, its statistics with the gains of the
// selected type's next level under them, and the offer for that level at the bottom; the camera
// meanwhile shows the piece of the rifle that the type changes.
GameObject& buildUpgradesWindow(const MenuBuild& menu) {
    const WindowFrame frame = buildWindowFrame(menu, std::string(MainMenuUINavigator::kStatusUpgrades),
                                               "Upgrades", WindowPlace::Left, 1);
    GameObject& window = frame.window;
    Text& name = addLabel(window, "Gun Name", "", glm::vec2(0.0f), {320.0f, kTitleHeight}, typeSize::title,
                          kMuted, TextAlignment::MiddleRight, true);
    // The label is created at the window's centre and then anchored to the top right corner, where
    // it shares the title's line and ends one padding from the edge.
    rectTransformOf(name.gameObject())
        ->place({1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-kPadding, -24.0f}, {320.0f, kTitleHeight});
    UpgradesMenuFeaturesPanelUI& features = buildFeatures(window);
    features.nameOfGun = name;
    UpgradesMenuButtonsPanelUI& buttons = buildTypeButtons(menu, window, features);
    buildOffers(menu, frame, buttons);
    window.addComponent<StatusmenuUpgrades>().panel = buildRequirements(window);
    menu.navigator.statusUpgrades = window;
    return window;
}

}  // namespace rg

/*
 * Assembles the arsenal window and wires its parts to each other. Three builders create the
 * snapping rifle list, the statistics panel and the buy and equip controls, each returning its
 * game component. buildArsenalWindow() links these components once they all exist, ties the list
 * to the showcase carousel in both directions and hands the window to the navigator. A tap on a
 * rifle goes to the list component, which holds the references to the statistics, the controls and
 * the carousel.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/arsenal/ArsenalCell.h"
#include "game/menu/arsenal/ArsenalFeaturesPanel.h"
#include "game/menu/arsenal/ArsenalRifles.h"
#include "game/menu/arsenal/ArsenalScrollPanel.h"
#include "game/menu/arsenal/Arsenalmenu.h"
#include "game/menu/arsenal/OwnedGraphic.h"
#include "game/menu/arsenal/WeaponsHowCaseUIRotator.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/ScrollRectSnap_CS.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuThemes.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/menu/ShowcaseStand.h"
#include "scenes/menu/StatRowWidgets.h"

namespace rg {

namespace {

using namespace menuLayout;

constexpr float kListHeight = 124.0f;
constexpr glm::vec2 kRifleButton{206.0f, kButtonHeight};  // three in the list at once
// The distance between the centres of neighbouring buttons: 206 + 16 = 222.
constexpr float kRifleSpacing = kRifleButton.x + 16.0f;
constexpr float kNameHeight = 52.0f;
constexpr StatRowLayout kRows{44.0f, 170.0f, 200.0f, 254.0f};
const glm::vec4 kFullyUpgraded = rgb(0x808080, 0.6f);

// The snapping list of the seven rifles, each button with its owned marker.
//   Rifle List/Weapons/<key> Button/Text, Owned
ArsenalScrollPanel& buildRifleList(const MenuBuild& menu, GameObject& body) {
    GameObject& list = addPlaced(body, "Rifle List", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                                 {0.0f, kListHeight});
    list.addComponent<Image>(rgb(0x0B1117, 0.6f), ImageShape::RoundedRectangle, 16.0f);  // catches drags
    // Only one button step wide, because the buttons are placed from its centre and run out to the
    // right: the first at 0, the second at 222, the seventh at 1332. With the row at rest the
    // first rifle is therefore over the Centre marker.
    GameObject& weapons = addCentred(list, "Weapons", glm::vec2(0.0f), {kRifleSpacing, kButtonHeight});
    GameObject& centre = addCentred(list, "Centre", glm::vec2(0.0f), glm::vec2(4.0f));

    ScrollRect& scroll = list.addComponent<ScrollRect>();
    scroll.setContent(rectTransformOf(weapons));
    scroll.movementType = MovementType::Unrestricted;  // the snapping settles it
    scroll.inertia = false;
    ScrollRectSnap_CS& snap = list.addComponent<ScrollRectSnap_CS>();
    // The snapper works on the same rect that the scroll view drags, so it has to be told when a
    // drag begins and ends; the two listeners below do that.
    snap.panel = rectTransformOf(weapons);
    snap.center = rectTransformOf(centre);
    scroll.onBeginDrag().add([&snap] { snap.StartDrag(); }, &snap);
    scroll.onEndDrag().add([&snap] { snap.EndDrag(); }, &snap);

    ArsenalScrollPanel& panel = list.addComponent<ArsenalScrollPanel>();
    panel.scrollRectRef = snap;
    // Rifle names are long: a smaller caption fits "SV-98 Tactical" on a button a third of the list.
    auto theme = std::make_shared<UIObjectTheme>(*menu.themes.secondary);
    // Set on a copy, since the shared secondary theme also dresses the Upgrades button, which must
    // keep its own size.
    theme->setFontSize(typeSize::label);
    // One index ties together the rifle's key, its place in the row and its entries in snap.bttn
    // and panel.ownedButtons. Both lists are appended once per pass, so their order must stay that
    // of kArsenalRifleKeys.
    for (std::size_t i = 0; i < kArsenalRifleKeys.size(); ++i) {
        const std::string key(kArsenalRifleKeys[i]);
        // Each button hands its own label to the list when tapped.
        Button& button =
            addMenuButton(weapons, key + " Button", key, {kRifleSpacing * static_cast<float>(i), 0.0f},
                          kRifleButton, theme, panel, [&panel, &snap, i] {
                              // The button is looked up by index when tapped, because it does not
                              // exist yet while this action is being made; it enters snap.bttn at
                              // the end of the pass.
                              GameObject& self = snap.bttn[i]->gameObject();
                              panel.scrollButtonPressed(*self.find("Text")->getComponent<Text>());
                          });
        // The result is used without a null check, here and in the action above, so the caption's
        // child must go on being called "Text".
        Text& label = *button.gameObject().find("Text")->getComponent<Text>();
        // The tick sits in the upper right corner: its centre is at 103 - 24 = 79 across, so with
        // a width of 30 it ends 9 short of the button's edge.
        Image& tick =
            addShape(button.gameObject(), "Owned", palette::tickGreen, ImageShape::Tick,
                     {kRifleButton.x * 0.5f - 24.0f, kRifleButton.y * 0.5f - 24.0f}, glm::vec2(30.0f));
        OwnedGraphic& owned = tick.gameObject().addComponent<OwnedGraphic>();
        owned.myText = label;
        owned.setOwned(false);
        snap.bttn.emplace_back(button);
        panel.ownedButtons.emplace_back(owned);
    }
    return panel;
}

// The selected rifle's key and its six statistics, present against fully upgraded.
ArsenalFeaturesPanel& buildStatistics(GameObject& body) {
    // The panel starts 8 below the list, at 132, and is as high as the name line, another gap of 8
    // and six rows.
    const float top = kListHeight + 8.0f;
    GameObject& features = addPlaced(body, "Statistics", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                                     {0.0f, -top}, {0.0f, kNameHeight + 8.0f + kRows.height * 6.0f});
    ArsenalFeaturesPanel& panel = features.addComponent<ArsenalFeaturesPanel>();
    Text& name = addLabel(features, "Gun Name", "", {0.0f, 0.0f}, {0.0f, kNameHeight}, typeSize::title,
                          glm::vec4(1.0f), TextAlignment::MiddleLeft, true);
    // addLabel() can only place from the parent's centre, so the label is made with no width and
    // then anchored along the top edge, where it takes the panel's full width.
    rectTransformOf(name.gameObject())
        ->place({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, kNameHeight});
    panel.gunName = name;
    GameObject& rows = addPlaced(features, "Rows", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                                 {0.0f, -(kNameHeight + 8.0f)}, {0.0f, kRows.height * 6.0f});
    for (const StatRow row : kStatRows) {
        // The enum's value is used both as the row's position and, below, as the slot in
        // arsenalCells. The values in kStatRows must therefore be distinct, start at 0 and stay
        // within that array.
        const StatRowParts parts =
            addStatRow(rows, row, static_cast<int>(row), kRows, palette::accentOrange, &kFullyUpgraded);
        ArsenalCell& cell = parts.row.addComponent<ArsenalCell>();
        cell.progressBar = parts.fill;
        cell.incProgressBar = parts.behind;
        cell.text = parts.value;
        panel.arsenalCells[static_cast<std::size_t>(row)] = cell;
    }
    return panel;
}

// The buy and equip controls over two thirds of the row; the other third takes the equipped rifle
// to its upgrades.
Arsenalmenu& buildControls(const MenuBuild& menu, const WindowFrame& frame) {
    MainMenuUINavigator& nav = menu.navigator;
    Arsenalmenu& controls = frame.actions.addComponent<Arsenalmenu>();
    const ActionSlot left = actionSlot(frame, 0, 0, 3);
    const ActionSlot middle = actionSlot(frame, 0, 1, 3);
    // Two slots and the gap between them, centred midway between the two slots' centres. The equip
    // button, the equipped sign and the three ways to buy all use this same place.
    const glm::vec2 wide{left.size.x * 2.0f + kGap, kButtonHeight};
    const glm::vec2 wideAt{(left.position.x + middle.position.x) * 0.5f, left.position.y};

    controls.equip = addMenuButton(frame.actions, "Equip", "EQUIP", wideAt, wide, menu.themes.primary,
                                   controls, [&controls] { controls.equipButtonPressed(); })
                         .gameObject();
    controls.equipped = addIndicator(frame.actions, "Equipped", "EQUIPPED", wideAt, wide);
    Text& money = addPriceButton(frame.actions, "Buy With Money", Currency::Money, wideAt, wide,
                                 menu.themes.primary, controls, [&controls] { controls.buyButtonPressed(); });
    // addPriceButton() returns the price text, while showing and hiding concerns the whole button,
    // which is the text's parent.
    controls.moneyButton = money.gameObject().parent();
    controls.moneyText = money;
    Text& gold = addPriceButton(frame.actions, "Buy With Gold", Currency::Gold, wideAt, wide,
                                menu.themes.primary, controls, [&controls] { controls.buyWithGold(); });
    controls.goldButton = gold.gameObject().parent();
    controls.goldText = gold;
    GameObject& mix = addCentred(frame.actions, "Buy With Either", wideAt, wide);
    // Each half is one slot wide and shifted by half of its width plus the gap, so the pair fills
    // exactly the wide place. Here the money half calls buyWithMoney(), unlike the single money
    // button, which calls buyButtonPressed().
    const glm::vec2 half{left.size.x, kButtonHeight};
    controls.mixMoneyText =
        addPriceButton(mix, "Money", Currency::Money, {-(half.x + kGap) * 0.5f, 0.0f}, half,
                       menu.themes.primary, controls, [&controls] { controls.buyWithMoney(); });
    controls.mixGoldText =
        addPriceButton(mix, "Gold", Currency::Gold, {(half.x + kGap) * 0.5f, 0.0f}, half, menu.themes.primary,
                       controls, [&controls] { controls.buyWithGold(); });
    controls.mixButton = mix;
    // The five controls lie on top of each other, so they all start hidden until one is switched
    // on. This has to come after the assignments above, because it goes through the stored
    // references.
    for (GameObject* control : {controls.equip.get(), controls.equipped.get(), controls.moneyButton.get(),
                                controls.goldButton.get(), controls.mixButton.get()})
        control->setActive(false);

    const ActionSlot upgrades = actionSlot(frame, 0, 2, 3);
    addMenuButton(frame.actions, "Upgrades", "UPGRADES", upgrades.position, upgrades.size,
                  menu.themes.secondary, nav, [&nav] { nav.weaponUpgradesButtonPressed(); });
    return controls;
}

}  // namespace

// The rifles' list across the top, the selected rifle's statistics under it and its buy or equip
// controls at the bottom; the carousel to the right turns the selected rifle to the front.
GameObject& buildArsenalWindow(const MenuBuild& menu, const ArsenalCarousel& showcase) {
    MainMenuUINavigator& nav = menu.navigator;
    const WindowFrame frame = buildWindowFrame(menu, std::string(MainMenuUINavigator::kArsenalMenu),
                                               "Arsenal", WindowPlace::Left, 1);
    ArsenalScrollPanel& list = buildRifleList(menu, frame.body);
    ArsenalFeaturesPanel& statistics = buildStatistics(frame.body);
    Arsenalmenu& controls = buildControls(menu, frame);

    // The links are made only now because the three parts refer to each other.
    // CreateWeaponStrings() is called after the buttons are in the list and the list's own
    // references are set.
    list.myFeaturesPanel = statistics;
    list.myArsenalMenu = controls;
    list.weaponShowCase = showcase.carousel;
    list.carouselStage = showcase.stage;
    list.CreateWeaponStrings();
    controls.arsenalScrollPanel = list;
    // The way back from the carousel to the list, which received the carousel above.
    showcase.carousel.scrollPanel = list.gameObject();

    nav.arsenalMenu = frame.window;
    return frame.window;
}

}  // namespace rg

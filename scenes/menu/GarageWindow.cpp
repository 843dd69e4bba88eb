/*
 * Builds the garage window of the main menu: a snapping row of vehicle buttons, the statistics of
 * a vehicle, and the controls for buying, equipping, repairing and viewing. buildGarageWindow
 * makes the frame, then the list, whose panel component is the hub that the later steps attach to:
 * the feature rows, the garage component and the carousel are all stored in it. The list therefore
 * has to come first. Taps travel from the buttons through lambdas to the panel, the garage
 * component, the navigator or the viewer. Nothing here decides which offer is shown; the controls
 * are created hidden and handed over by reference.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/arsenal/OwnedGraphic.h"
#include "game/menu/garage/GarageVehicles.h"
#include "game/menu/garage/VehicleMenuFeaturesPanel.h"
#include "game/menu/garage/VehicleShowcaseUIRotator.h"
#include "game/menu/garage/VehicleViewer.h"
#include "game/menu/garage/VehiclesMenuGarage.h"
#include "game/menu/garage/VehiclesMenuGarageScrollPanelButtons.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/ScrollRectSnap_CS.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuThemes.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/menu/VehicleCarousel.h"
#include "scenes/menu/VehicleFeatureRows.h"
#include "scenes/menu/VehicleViewerStage.h"

namespace rg {

namespace {

using namespace menuLayout;

// The list of vehicles across the top of the body: each button is a thumb's width, with the one
// in the middle framed in orange.
constexpr float kListHeight = 132.0f;
// At 196 by 120, a button and the centre frame around it (206 by 130) just fit the 132-high list.
constexpr glm::vec2 kVehicleButton{196.0f, kButtonHeight};
// Measured from centre to centre: 196 of button plus a gap of 16. It has to grow with the button
// width or neighbours will touch.
constexpr float kButtonSpacing = 212.0f;
constexpr float kListGap = 8.0f;

// The snapping list: "Vehicle List" (the scroll view), its "Centre" frame and its "Vehicles".
VehiclesMenuGarageScrollPanelButtons& buildVehicleList(const MenuBuild& menu, const WindowFrame& frame) {
    // The anchors span the top edge of the body, so the zero width means "as wide as the body" and
    // only the height is fixed.
    GameObject& view = addPlaced(frame.body, "Vehicle List", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                                 {0.0f, 0.0f}, {0.0f, kListHeight});
    view.addComponent<Image>(rgb(0x0B1117, 0.6f), ImageShape::RoundedRectangle, 16.0f);
    // Ten units larger than a button both ways, which leaves a 5-unit orange border around the one
    // resting in the middle. It is a child of the view, not of the moving content, so it stays put
    // while the buttons slide past.
    Image& centre = addShape(view, "Centre", palette::accentOrange, ImageShape::RoundedRectangle, {0.0f, 0.0f},
                             kVehicleButton + glm::vec2(10.0f), 20.0f);
    GameObject& content = createUiObject("Vehicles", view);
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    scroll.setContent(rectTransformOf(content));
    // Unrestricted movement lets the first and last buttons be dragged to the middle; clamping to
    // the content's bounds could keep them from getting there.
    scroll.movementType = MovementType::Unrestricted;
    scroll.inertia = false;  // the list settles on a button by itself once let go

    ScrollRectSnap_CS& snap = view.addComponent<ScrollRectSnap_CS>();
    snap.panel = rectTransformOf(content);
    snap.center = rectTransformOf(centre.gameObject());
    // The snap component learns of a drag only through these two listeners, so both the start and
    // the end must be wired.
    scroll.onBeginDrag().add([&snap] { snap.StartDrag(); }, &snap);
    scroll.onEndDrag().add([&snap] { snap.EndDrag(); }, &snap);

    // Sits on the window rather than on the list, next to the garage component that buildControls
    // adds later.
    VehiclesMenuGarageScrollPanelButtons& panel = frame.window.addComponent<VehiclesMenuGarageScrollPanelButtons>();
    panel.scrollRectRef = snap;
    for (std::size_t i = 0; i < kGarageVehicleNames.size(); ++i) {
        const std::string name(kGarageVehicleNames[i]);
        // The button hands the list its own label, which exists only once the button does.
        auto labelOf = std::make_shared<Ref<Text>>();
        // Buttons are laid out from the content's origin to the right: x is 0, 212, 424 and so on,
        // in the order of kGarageVehicleNames.
        Button& button = addMenuButton(content, vehicleKeyOf(name) + " Button", name,
                                       {kButtonSpacing * static_cast<float>(i), 0.0f}, kVehicleButton,
                                       menu.themes.secondary, panel, [&panel, labelOf] {
                                           // The shared Ref is filled in just after the button is
                                           // made, so the lambda looks the label up at the time of
                                           // the tap and does nothing if there is none.
                                           if (Text* label = labelOf->get()) panel.carButtonPressed(*label);
                                       });
        // Relies on addMenuButton giving the button a child called "Text"; the lookup is
        // dereferenced unchecked.
        Text& label = *button.gameObject().find("Text")->getComponent<Text>();
        *labelOf = label;
        // Tucked into the upper right corner: the centre is at (74, 36) on a button reaching to
        // (98, 60), so the 30-unit tick keeps 9 units from both edges.
        Image& tick = addShape(button.gameObject(), "Owned", palette::tickGreen, ImageShape::Tick,
                               {kVehicleButton.x * 0.5f - 24.0f, kVehicleButton.y * 0.5f - 24.0f}, glm::vec2(30.0f));
        OwnedGraphic& owned = tick.gameObject().addComponent<OwnedGraphic>();
        owned.myText = label;
        tick.gameObject().setActive(false);
        // These three lists are filled in step, so index i means the same vehicle in each.
        // Skipping an entry in one would shift it against the others.
        snap.bttn.emplace_back(button);
        panel.carButtons.emplace_back(button);
        panel.ownedButtons.emplace_back(owned);
    }
    return panel;
}

// A price offer: a primary button reading "BUY" on the left and, on the right, the price after a
// coin of its currency. Returns the price label.
Text& addOffer(GameObject& parent, const MenuBuild& menu, const char* name, const char* caption,
               glm::vec4 coin, const ActionSlot& slot, const Object& target, std::function<void()> onTap) {
    Button& button = addMenuButton(parent, name, caption, slot.position, slot.size, menu.themes.primary, target,
                                   std::move(onTap));
    GameObject& o = button.gameObject();
    const float half = slot.size.x * 0.5f;
    // With a caption, its label is moved from the centre into the left half to make room for the
    // price. An empty caption leaves the label alone and gives the price the whole width.
    if (*caption != '\0') {
        rectTransformOf(*o.find("Text"))->place({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {kPadding, 0.0f},
                                                {half - kPadding, slot.size.y});
        o.find("Text")->getComponent<Text>()->setAlignment(TextAlignment::MiddleLeft);
    }
    // The coin and the price after it, in the right half (the whole button without a caption).
    const float start = *caption != '\0' ? 0.0f : -half + kPadding;
    addShape(o, "Coin", coin, ImageShape::Coin, {start + 22.0f, 0.0f}, glm::vec2(44.0f));
    // The price runs from 12 units after the coin to the right padding. On a button 600 wide with
    // a caption, start is 0, the coin covers 0 to 44 and the price 56 to 268. Without one, start
    // is -268 and the price covers -212 to 268.
    const float priceWidth = half - kPadding - (start + 56.0f);
    Text& price = addLabel(o, "Price", "", {start + 56.0f + priceWidth * 0.5f, 0.0f}, {priceWidth, slot.size.y},
                           typeSize::title, palette::darkText, TextAlignment::MiddleLeft, true);
    return price;
}

void buildControls(const MenuBuild& menu, const WindowFrame& frame, VehiclesMenuGarageScrollPanelButtons& panel) {
    // The two components refer to each other, so both links are set before any control is wired.
    VehiclesMenuGarage& garage = frame.window.addComponent<VehiclesMenuGarage>();
    garage.garagePanel = panel;
    panel.garageMenu = garage;

    // Equip, Equipped, both single offers and the mixed pair all occupy this one slot, so no more
    // than one of them should be active at a time.
    const ActionSlot whole = actionSlot(frame, 0);
    garage.equip = addMenuButton(frame.actions, "Equip", "EQUIP", whole.position, whole.size, menu.themes.primary,
                                 garage, [&garage] { garage.equipButtonPressed(); })
                       .gameObject();

    // A plain badge instead of a button, with its background taken out of hit testing.
    GameObject& equipped = addCentred(frame.actions, "Equipped", whole.position, whole.size);
    equipped.addComponent<Image>(rgb(0x1E3A2A), ImageShape::RoundedRectangle, 16.0f).setRaycastTarget(false);
    addShape(equipped, "Icon", palette::tickGreen, ImageShape::Tick, {-160.0f, 0.0f}, glm::vec2(52.0f));
    addLabel(equipped, "Text", "EQUIPPED", {30.0f, 0.0f}, {260.0f, whole.size.y}, typeSize::title,
             palette::tickGreen, TextAlignment::MiddleCenter, true);
    garage.equipped = equipped;

    garage.moneyText = addOffer(frame.actions, menu, "Buy", "BUY", palette::moneyGreen, whole, garage,
                                [&garage] { garage.buyButtonPressed(); });
    // addOffer returns the price label, so the button itself is found again by the name just given
    // to it. The two strings must match.
    garage.moneyButton = frame.actions.find("Buy");
    garage.goldText = addOffer(frame.actions, menu, "Buy With Gold", "BUY", palette::gold, whole, garage,
                               [&garage] { garage.buyWithgoldPressed(); });
    garage.goldButton = frame.actions.find("Buy With Gold");

    GameObject& mix = addCentred(frame.actions, "Mix", whole.position, whole.size);
    const ActionSlot money = actionSlot(frame, 0, 0, 2);
    const ActionSlot gold = actionSlot(frame, 0, 1, 2);
    // Slots are measured in the actions area, while the halves are children of "Mix", which is
    // centred on the whole slot. Subtracting its position converts them: with whole at (0, 60), a
    // half at (-160, 60) becomes (-160, 0).
    const ActionSlot moneyHalf{money.position - whole.position, money.size};
    const ActionSlot goldHalf{gold.position - whole.position, gold.size};
    // The halves call the same handlers as the full-width offers and have no caption, which leaves
    // the width for coin and price.
    garage.mixMoneyText = addOffer(mix, menu, "Money", "", palette::moneyGreen, moneyHalf, garage,
                                   [&garage] { garage.buyButtonPressed(); });
    garage.mixGoldText = addOffer(mix, menu, "Gold", "", palette::gold, goldHalf, garage,
                                  [&garage] { garage.buyWithgoldPressed(); });
    garage.mixButton = mix;
    for (GameObject* control : {garage.equip.get(), &equipped, garage.moneyButton.get(), garage.goldButton.get(), &mix})
        control->setActive(false);
}

}  // namespace

// The vehicles for sale and their statistics fill the body; the carousel right of the window
// shows the one in the middle of the list. Below: buy or equip it, then the repairs and the
// free view of the equipped vehicle.
GameObject& buildGarageWindow(const MenuBuild& menu) {
    MainMenuUINavigator& nav = menu.navigator;
    // The last argument asks for two rows of actions: row 0 for buying and equipping, row 1 for
    // repair and view.
    const WindowFrame frame = buildWindowFrame(menu, std::string(MainMenuUINavigator::kVehiclesMenuGarage),
                                               "Garage", WindowPlace::Left, 2);

    VehiclesMenuGarageScrollPanelButtons& panel = buildVehicleList(menu, frame);
    // Starts at 140, which is the list's 132 plus a gap of 8.
    panel.featuresPanel = addVehicleFeatures(
        frame.body, {.top = kListHeight + kListGap, .nameHeight = 44.0f, .rowHeight = 40.0f, .health = true});
    buildControls(menu, frame, panel);

    // The carousel hangs from the camera. Without one the error is logged and the window is still
    // built, but panel.showCase stays unassigned.
    if (GameObject* camera = menu.canvas.scene()->find("Main Camera")) {
        VehicleShowcaseUIRotator& carousel = buildVehicleCarousel(*camera);
        carousel.scrollPanel = frame.body.find("Vehicle List");
        panel.showCase = carousel;
    } else {
        log::error("{}: no Main Camera to hang the vehicle carousel from", frame.window.path());
    }
    VehicleViewer& viewer = buildVehicleViewer(menu);

    const ActionSlot repair = actionSlot(frame, 1, 0, 2);
    addMenuButton(frame.actions, "Repair", "REPAIR", repair.position, repair.size, menu.themes.secondary, nav,
                  [&nav] { nav.repairButtonPressed(); });
    const ActionSlot view = actionSlot(frame, 1, 1, 2);
    addMenuButton(frame.actions, "View", "VIEW", view.position, view.size, menu.themes.secondary, viewer,
                  [&viewer] { viewer.open(); });

    nav.vehiclesMenuGarage = frame.window;
    return frame.window;
}

}  // namespace rg

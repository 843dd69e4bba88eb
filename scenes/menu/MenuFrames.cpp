/*
 * Assembles the panels that windows and pop-ups are filled into, and works out where buttons go in
 * them. A window or pop-up is placed under the canvas, given its image, theme and transition, then
 * its title, and is switched off before it is returned. Content builders receive the frame's
 * references and add children to them; actionSlot reads the same frame to place buttons. The
 * layout constants and actionsHeight are shared, so the body, the actions area and the slots
 * agree.
 */
#include "scenes/menu/MenuFrames.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/UIAnimatorMaster.h"
#include "game/menu/shell/UIObjectThemeApplier.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuThemes.h"

namespace rg {

namespace {

using namespace menuLayout;

constexpr float kTitleTop = 24.0f;
// Distances down from the panel's top edge, each built on the one before. The body starts at
// kTitleHeight + 52, which leaves 16 free under the rule, itself 6 high.
constexpr float kRuleTop = kTitleTop + kTitleHeight + 6.0f;
constexpr float kBodyTop = kRuleTop + 22.0f;
constexpr glm::vec2 kRuleSize{120.0f, 6.0f};
constexpr glm::vec2 kMessageSize{1000.0f, 480.0f};

// Rows are separated by gaps, so n rows have n - 1 of them: two rows take 2 * kButtonHeight +
// kGap. Zero rows must be caught first, or the result would be a negative gap.
float actionsHeight(int rows) {
    return rows <= 0 ? 0.0f : static_cast<float>(rows) * kButtonHeight + static_cast<float>(rows - 1) * kGap;
}

// The title line and the short orange rule under it, at the top of a panel.
void addTitle(GameObject& panel, std::string title, const MenuBuild& menu, float rightInset) {
    // The line stretches with the panel, so its size is what to take off the panel's width. Were
    // kPadding 40 and `rightInset` 160, it would be 200 narrower and moved 60 left, which keeps 40
    // free on the left and 160 on the right.
    GameObject& line =
        addPlaced(panel, "Title", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                  {(kPadding - rightInset) * 0.5f, -kTitleTop}, {-(kPadding + rightInset), kTitleHeight});
    Text& text = line.addComponent<Text>(std::move(title), typeSize::heading, glm::vec4(1.0f),
                                         TextAlignment::MiddleLeft);
    text.setRaycastTarget(false);
    text.setOverflow(TextOverflow::Truncate);
    line.addComponent<UIObjectThemeApplier>(menu.themes.heading);

    GameObject& rule = addPlaced(panel, "Title Rule", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f},
                                 {kPadding, -kRuleTop}, kRuleSize);
    rule.addComponent<Image>(palette::accentOrange, ImageShape::RoundedRectangle, 3.0f)
        .setRaycastTarget(false);
}

GameObject& addThemedPanel(GameObject& o, std::shared_ptr<const UIObjectTheme> theme,
                           TransitionType transition) {
    o.addComponent<Image>(glm::vec4(1.0f), ImageShape::RoundedRectangle, 16.0f);
    o.addComponent<UIObjectThemeApplier>(std::move(theme));
    o.addComponent<UIAnimatorMaster>().myTransitionType = transition;
    return o;
}

}  // namespace

// Unequal insets move the centre by half their difference. With 10 on the left and 30 on the
// right, a parent 200 wide gets a child 160 wide, centred 10 to the left.
GameObject& addInset(GameObject& parent, std::string name, float left, float top, float right, float bottom) {
    return addPlaced(parent, std::move(name), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f},
                     {(left - right) * 0.5f, (bottom - top) * 0.5f}, {-(left + right), -(top + bottom)});
}

WindowFrame buildWindowFrame(const MenuBuild& menu, std::string name, std::string title, WindowPlace place,
                             int actionRows) {
    // Centred in the space under the top bar: half the bar's height below the canvas centre.
    const float y = -kTopBarHeight * 0.5f;
    GameObject* o = nullptr;
    TransitionType transition = TransitionType::slideDownIn;
    switch (place) {
        case WindowPlace::Left:
            o = &addPlaced(menu.canvas, std::move(name), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f},
                           {kEdgeMargin, y}, kSideWindow);
            transition = TransitionType::slideRightIn;
            break;
        case WindowPlace::Right:
            o = &addPlaced(menu.canvas, std::move(name), {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f},
                           {-kEdgeMargin, y}, kSideWindow);
            break;
        case WindowPlace::Wide:
            o = &addCentred(menu.canvas, std::move(name), {0.0f, y}, kWideWindow);
            break;
    }
    GameObject& window = addThemedPanel(*o, menu.themes.panel, transition);
    addTitle(window, std::move(title), menu, kPadding);

    const float actions = actionsHeight(actionRows);
    // The gap above the actions is added only when there are rows, so without them the body ends
    // at the plain padding.
    GameObject& body = addInset(window, "Body", kPadding, kBodyTop, kPadding,
                                kPadding + (actions > 0.0f ? actions + kGap : 0.0f));
    GameObject& actionArea = addPlaced(window, "Actions", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f},
                                       {0.0f, kPadding}, {-2.0f * kPadding, actions});
    window.setActive(false);
    return {window, body, actionArea, actionRows};
}

// Takes the width from the window, less the padding on both sides, as the actions area does. With
// 1000 across, a gap of 20 and two columns, a cell is 490 wide and the centres are at -255 and
// 255. A column count below 1 is treated as 1.
ActionSlot actionSlot(const WindowFrame& frame, int row, int column, int columns) {
    const float width = rectTransformOf(frame.window)->size().x - 2.0f * kPadding;
    const int across = std::max(columns, 1);
    const float cell = (width - static_cast<float>(across - 1) * kGap) / static_cast<float>(across);
    // Slots are measured from the centre of the actions area, so half its height is its top edge.
    // With a single row the slot's y comes out as 0.
    const float top = actionsHeight(frame.actionRows) * 0.5f;
    return {{-width * 0.5f + cell * 0.5f + static_cast<float>(column) * (cell + kGap),
             top - kButtonHeight * 0.5f - static_cast<float>(row) * (kButtonHeight + kGap)},
            {cell, kButtonHeight}};
}

PopupFrame buildPopupFrame(const MenuBuild& menu, std::string name, std::string title, glm::vec2 size) {
    GameObject& root = addStretched(menu.canvas, std::move(name));
    // Made before the panel, so that it lies beneath it and leaves the panel's own controls
    // reachable.
    GameObject& blocker = addStretched(root, "Blocker");
    blocker.addComponent<Image>(glm::vec4(0.02f, 0.04f, 0.06f, 0.6f));  // takes the touches around the panel

    GameObject& panel = addThemedPanel(addCentred(root, "Panel", {0.0f, -kTopBarHeight * 0.5f}, size),
                                       menu.themes.popup, TransitionType::pop);
    // Room on the right of the title for a close control.
    addTitle(panel, std::move(title), menu, kPadding + kButtonHeight);
    root.setActive(false);
    return {root, panel};
}

void addCloseButton(const PopupFrame& frame, const MenuBuild& menu, std::function<void()> onTap) {
    // The callback is needed twice: it is copied here for the back key and moved into the button
    // below, so this call has to come first.
    menu.navigator.addBackClosablePopup(frame.root, onTap);
    GameObject& close =
        addIconButton(frame.panel, "Close", {ImageShape::Cross, glm::vec4(1.0f)}, glm::vec2(0.0f),
                      kButtonHeight, menu.themes.icon, menu.navigator, std::move(onTap))
            .gameObject();
    // addIconButton centres the button in the panel; this moves it to the top right corner.
    rectTransformOf(close)->place({1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -16.0f},
                                  glm::vec2(kButtonHeight));
}

MessagePopup buildMessagePopup(const MenuBuild& menu, std::string name, std::string title) {
    const PopupFrame frame = buildPopupFrame(menu, std::move(name), std::move(title), kMessageSize);
    Text& message =
        addLabel(frame.panel, "Message", "", {0.0f, 20.0f}, {kMessageSize.x - 2.0f * kPadding, 160.0f},
                 typeSize::body, glm::vec4(1.0f), TextAlignment::MiddleCenter);
    // The centre height for buttons of kButtonHeight that stand kPadding above the panel's bottom
    // edge, which is 240 below its centre.
    return {frame, message, -kMessageSize.y * 0.5f + kPadding + kButtonHeight * 0.5f};
}

}  // namespace rg

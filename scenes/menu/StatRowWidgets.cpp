/*
 * Builds the pieces the menu windows share: a statistic row, a price button and a tick-and-caption
 * indicator. Each builder creates its objects under the parent it is given and returns references
 * to them, which the caller hands to the component that will write the figures. Bars start empty,
 * and a row's value and a button's price start blank, so they show nothing until they are written.
 */
#include "scenes/menu/StatRowWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/shell/UIObjectTheme.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuButtons.h"

namespace rg {

namespace {

constexpr float kBarHeight = 14.0f;
const glm::vec4 kTrack = rgb(0x26323D);
const glm::vec4 kCaption = rgb(0xA8B3BD);

// The bar is centred on its parent and shares the track's height and corner radius, so the two
// outlines coincide when the widths match. It fills from the left: an amount of 0.5 on a 270-wide
// bar covers the left 135.
Image& addBar(GameObject& parent, const char* name, glm::vec4 color, float width) {
    Image& bar = addShape(parent, name, color, ImageShape::RoundedRectangle, glm::vec2(0.0f),
                          {width, kBarHeight}, kBarHeight * 0.5f);
    bar.setFillMethod(FillMethod::Horizontal);
    bar.setFillOrigin(FillOrigin::Left);
    bar.setFillAmount(0.0f);
    return bar;
}

}  // namespace

StatRowParts addStatRow(GameObject& body, StatRow row, int index, const StatRowLayout& layout,
                        glm::vec4 fillColor, const glm::vec4* behindColor) {
    // The row stretches across the body and hangs from its top, so index 2 with a height of 48
    // puts it at -96.
    GameObject& line = addPlaced(body, statName(row), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                                 {0.0f, -layout.height * static_cast<float>(index)}, {0.0f, layout.height});
    // From the body's left edge; what the row leaves on the right is free for more.
    const float left = -rectTransformOf(line)->size().x * 0.5f;
    addLabel(line, "Caption", statName(row), {left + layout.captionWidth * 0.5f, 0.0f},
             {layout.captionWidth, layout.height}, typeSize::label, kCaption, TextAlignment::MiddleLeft);

    // Parts are placed by their centres, hence the half widths. There are 16 units between caption
    // and bar and 16 more between bar and value, together the 32 in StatRowLayout::width().
    const float barX = left + layout.captionWidth + 16.0f + layout.barWidth * 0.5f;
    GameObject& track = addCentred(line, "Bar", {barX, 0.0f}, {layout.barWidth, kBarHeight});
    track.addComponent<Image>(kTrack, ImageShape::RoundedRectangle, kBarHeight * 0.5f)
        .setRaycastTarget(false);
    // Added before Fill so that the present value lies over it.
    Image* behind = behindColor ? &addBar(track, "Behind", *behindColor, layout.barWidth) : nullptr;
    Image& fill = addBar(track, "Fill", fillColor, layout.barWidth);

    const float valueX = left + layout.captionWidth + layout.barWidth + 32.0f + layout.valueWidth * 0.5f;
    Text& value = addLabel(line, "Value", "", {valueX, 0.0f}, {layout.valueWidth, layout.height},
                           typeSize::label, glm::vec4(1.0f), TextAlignment::MiddleRight, true);
    return {line, fill, behind, value};
}

Text& addPriceButton(GameObject& parent, std::string name, Currency currency, glm::vec2 position,
                     glm::vec2 size, std::shared_ptr<const UIObjectTheme> theme, const Object& target,
                     std::function<void()> onTap) {
    const glm::vec4 coin = currency == Currency::Money ? palette::moneyGreen : palette::gold;
    // Prices run to six digits beside the coin: body-sized figures fit a third of a window's row.
    auto priced = std::make_shared<UIObjectTheme>(*theme);
    // The size is set on this button's own copy, so other buttons that share the theme keep
    // theirs. The theme passed in must not be null.
    priced->setFontSize(typeSize::body);
    Button& button = addMenuButton(parent, std::move(name), "", position, size, std::move(priced), target,
                                   std::move(onTap), ButtonIcon{ImageShape::Coin, coin});
    return *button.gameObject().find("Text")->getComponent<Text>();
}

GameObject& addIndicator(GameObject& parent, std::string name, std::string caption, glm::vec2 position,
                         glm::vec2 size) {
    GameObject& o = addCentred(parent, std::move(name), position, size);
    o.addComponent<Image>(rgb(0x1B2A22), ImageShape::RoundedRectangle, 16.0f).setRaycastTarget(false);
    // Tick, a gap of 12 and the caption box are centred as one group with 14 free at each end. For
    // 300 by 100 the side is 40 and the caption 220 wide, so the tick's centre is at -116, the
    // caption's at 26, and the group runs from -136 to 136.
    const float side = size.y * 0.4f;
    const float captionWidth = size.x - side - 40.0f;
    addShape(o, "Icon", palette::tickGreen, ImageShape::Tick, {-(captionWidth + 12.0f) * 0.5f, 0.0f},
             glm::vec2(side));
    addLabel(o, "Text", std::move(caption), {(side + 12.0f) * 0.5f, 0.0f}, {captionWidth, size.y},
             typeSize::body, palette::tickGreen, TextAlignment::MiddleCenter, true);
    return o;
}

}  // namespace rg

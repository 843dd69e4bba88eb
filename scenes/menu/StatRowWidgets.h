// StatRowWidgets: the statistic rows of the status, arsenal and upgrades windows — the caption on
// the left, a bar in the middle (a filled part over an optional second fill behind it) and the
// value on the right — and the money and gold price buttons of their shops.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <string>

#include "game/menu/arsenal/Purchase.h"
#include "game/menu/arsenal/StatRows.h"

namespace rg {

class Button;
class GameObject;
class Image;
class Object;
class Text;
class UIObjectTheme;

// Where the parts of a row go across the body, from its left edge, in reference pixels.
struct StatRowLayout {
    float height;
    float captionWidth;
    float barWidth;
    float valueWidth;  // right-aligned after the bar
    // From the left edge to the end of the value.
    constexpr float width() const { return captionWidth + barWidth + valueWidth + 32.0f; }
};

struct StatRowParts {
    GameObject& row;
    Image& fill;    // the present value
    Image* behind;  // the second fill behind it, when asked for
    Text& value;
};

// Row `row` of the body, `index` rows down from its top, named after the statistic.
StatRowParts addStatRow(GameObject& body, StatRow row, int index, const StatRowLayout& layout,
                        glm::vec4 fillColor, const glm::vec4* behindColor = nullptr);

// A price button: the currency's coin and the price in its "Text" child, which is returned.
Text& addPriceButton(GameObject& parent, std::string name, Currency currency, glm::vec2 position,
                     glm::vec2 size, std::shared_ptr<const UIObjectTheme> theme, const Object& target,
                     std::function<void()> onTap);

// An indicator in a button's place that takes no touches: a tick and the caption.
GameObject& addIndicator(GameObject& parent, std::string name, std::string caption, glm::vec2 position,
                         glm::vec2 size);

}  // namespace rg

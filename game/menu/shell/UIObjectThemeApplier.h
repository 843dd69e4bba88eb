// UIObjectThemeApplier: dresses its menu element in a UIObjectTheme once, when it first starts:
// the button's state colours (or the image's colour), the text's style, and the border, pulse,
// shine and gradient the theme asks for.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/menu/shell/UIObjectTheme.h"

namespace rg {

class Button;
class Image;
class Text;

class UIObjectThemeApplier : public Component {
  public:
    UIObjectThemeApplier() = default;
    explicit UIObjectThemeApplier(std::shared_ptr<const UIObjectTheme> theme) : theme(std::move(theme)) {}

    std::shared_ptr<const UIObjectTheme> theme;  // set in the scene; nothing is applied without one

    // Pressed, selected and highlighted states are this much brighter than the base colour,
    // the disabled state this much darker (alpha included).
    static constexpr float kLitFactor = 1.5f;
    static constexpr float kDisabledFactor = 0.7f;
    static constexpr float kFadeSeconds = 0.1f;

    bool applied() const { return applied_; }

    void start() override;
    std::string describe() const override;

  private:
    void apply(const UIObjectTheme& look);

    Ref<Image> img;  // the element's image
    Ref<Text> txt;   // the first text of the element and its children
    Ref<Button> btn;
    bool applied_ = false;
};

}  // namespace rg

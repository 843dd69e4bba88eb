/*
 * Makes the menu's buttons from one shared body: a white rounded image, a Button and a theme
 * applier on a single object. Both public builders create that body first, then add the icon or
 * caption as children, and bind the tap last. Binding looks up the Button on the finished body, so
 * the body has to exist before it.
 */
#include "scenes/menu/MenuButtons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/shell/UIObjectThemeApplier.h"
#include "scenes/common/SceneWidgets.h"

namespace rg {

namespace {

constexpr float kIconShare = 0.5f;  // of the button's height

GameObject& addThemedBody(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                          std::shared_ptr<const UIObjectTheme> theme) {
    GameObject& o = addCentred(parent, std::move(name), position, size);
    o.addComponent<Image>(glm::vec4(1.0f), ImageShape::RoundedRectangle, 16.0f);
    o.addComponent<Button>();
    o.addComponent<UIObjectThemeApplier>(std::move(theme));
    return o;
}

// Needs an `o` that already carries a Button, as addThemedBody leaves it. The address of `target`
// goes in with the tap as the listener's owner.
Button& bind(GameObject& o, const Object& target, std::function<void()> onTap) {
    Button& button = *o.getComponent<Button>();
    button.onClick().add(std::move(onTap), &target);
    return button;
}

}  // namespace

Button& addMenuButton(GameObject& parent, std::string name, std::string caption, glm::vec2 position,
                      glm::vec2 size, std::shared_ptr<const UIObjectTheme> theme, const Object& target,
                      std::function<void()> onTap, std::optional<ButtonIcon> icon) {
    GameObject& o = addThemedBody(parent, std::move(name), position, size, std::move(theme));
    float captionShift = 0.0f;
    if (icon) {
        // The icon stands at the left end; the caption is centred in the rest of the button.
        const float side = size.y * kIconShare;
        const float inset = 28.0f;
        addShape(o, "Icon", icon->color, icon->shape, glm::vec2(-size.x * 0.5f + inset + side * 0.5f, 0.0f),
                 glm::vec2(side));
        // Half of the strip the icon takes at the left. On a button 400 by 120 the icon is 60
        // wide, so the shift is 44 and the caption 312 wide: it runs from 88 right of the left
        // edge up to the right edge.
        captionShift = (inset + side) * 0.5f;
    }
    addLabel(o, "Text", std::move(caption), glm::vec2(captionShift, 0.0f),
             glm::vec2(size.x - 2.0f * captionShift, size.y), typeSize::body, glm::vec4(1.0f),
             TextAlignment::MiddleCenter, true);
    return bind(o, target, std::move(onTap));
}

Button& addIconButton(GameObject& parent, std::string name, ButtonIcon icon, glm::vec2 position, float side,
                      std::shared_ptr<const UIObjectTheme> theme, const Object& target,
                      std::function<void()> onTap) {
    GameObject& o = addThemedBody(parent, std::move(name), position, glm::vec2(side), std::move(theme));
    addShape(o, "Icon", icon.color, icon.shape, glm::vec2(0.0f), glm::vec2(side * kIconShare));
    return bind(o, target, std::move(onTap));
}

}  // namespace rg

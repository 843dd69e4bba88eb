/*
 * Turns a theme's settings into changes on one menu element. start() does nothing without a theme;
 * otherwise apply() looks up the image, text and button, styles those it finds, and adds a
 * component or a tween for each effect the theme switches on.
 */
#include "game/menu/shell/UIObjectThemeApplier.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shine.h"
#include "engine/ui/Text.h"

namespace rg {

void UIObjectThemeApplier::start() {
    if (theme) apply(*theme);
}

void UIObjectThemeApplier::apply(const UIObjectTheme& look) {
    img = getComponent<Image>();
    txt = getComponentInChildren<Text>(true);
    btn = getComponent<Button>();

    // With a button present, the theme colour goes only into the button's state colours and the
    // image's own colour is left as it was.
    if (Button* button = btn.get()) {
        ColorBlock colors;
        colors.normalColor = look.Color();
        // The factor scales all four channels and nothing is clamped here: 0.6 becomes 0.9, and
        // 1.0 becomes 1.5.
        colors.pressedColor = look.Color() * kLitFactor;
        colors.selectedColor = look.Color() * kLitFactor;
        colors.highlightedColor = look.Color() * kLitFactor;
        colors.disabledColor = look.Color() * kDisabledFactor;
        colors.colorMultiplier = 1.0f;
        colors.fadeDuration = kFadeSeconds;
        button->setColors(colors);
    } else if (Image* image = img.get()) {
        image->setColor(look.Color());
    }
    if (Text* text = txt.get()) {
        text->setColor(look.FontColor());
        text->setBold(look.Font() == FontFace::Bold);
        text->setFontSize(look.FontSize());
    }
    if (look.IsBorder()) gameObject().addComponent<Outline>();
    if (look.IsBob()) {
        // The target is worked out once from the x scale at this moment: from scale 1 with a
        // BobSize of 0.05 it swings between 1 and 1.05. A loop count of -1 repeats without end,
        // and Yoyo plays every second loop backwards.
        tween::scale(transform(), transform().localScale().x + look.BobSize(), look.BobCoolDown())
            .setLoops(-1, LoopType::Yoyo);
    }
    // The click itself sounds through the sound manager whenever a button is selected; a themed
    // clip only marks the button as one that has a sound.
    if (look.ClickSound() && btn) btn->onClick().add([] {}, this);
    if (look.IsGlint()) gameObject().addComponent<Shine>(look.GlintDuration(), look.GlintDelay());
    if (look.IsGradient()) {
        gameObject().addComponent<Gradient>(look.StartGradientColor(), look.EndGradientColor(),
                                            look.GradientMode());
    }
    applied_ = true;
}

std::string UIObjectThemeApplier::describe() const {
    return applied_ ? "theme=applied" : (theme ? "theme=waiting" : "theme=none");
}

}  // namespace rg

/*
 * Creates the eight shared themes afresh on each call and returns them as one set. Button looks
 * start from a common helper that sets colours, bold body text and a gradient, and are then
 * adjusted one by one. Because the elements hold the themes through shared pointers, a change to
 * one object here reaches everything that wears it.
 */
#include "scenes/menu/MenuThemes.h"

#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"

namespace rg {

namespace {

// Gives back a new object each time, so the setters called on one result later leave the other
// button themes alone.
std::shared_ptr<UIObjectTheme> buttonTheme(glm::vec4 color, glm::vec4 textColor) {
    auto theme = std::make_shared<UIObjectTheme>();
    theme->setColor(color);
    theme->setFontColor(textColor);
    theme->setFont(FontFace::Bold);
    theme->setFontSize(typeSize::body);
    // A light top fading to a slightly darker bottom gives the flat buttons some body.
    theme->setIsGradient(true);
    theme->setStartGradientColor(glm::vec4(1.0f));
    theme->setEndGradientColor({0.82f, 0.82f, 0.82f, 1.0f});
    return theme;
}

}  // namespace

MenuThemes makeMenuThemes() {
    MenuThemes themes;

    themes.panel = std::make_shared<UIObjectTheme>();
    themes.panel->setColor(palette::panel);
    themes.panel->setIsBorder(true);

    // Copies the panel theme itself, not the pointer, so the new colour stays out of the windows.
    // The border has to be set on the panel before this line to be carried over.
    themes.popup = std::make_shared<UIObjectTheme>(*themes.panel);
    themes.popup->setColor(rgb(0x101820, 0.97f));

    themes.heading = std::make_shared<UIObjectTheme>();
    themes.heading->setFontSize(typeSize::heading);
    themes.heading->setFont(FontFace::Bold);
    themes.heading->setFontColor(glm::vec4(1.0f));

    themes.primary = buttonTheme(palette::accentOrange, palette::darkText);
    // Replaces the body size that buttonTheme has just set.
    themes.primary->setFontSize(typeSize::title);
    themes.primary->setIsGlint(true);
    themes.primary->setGlintDuration(0.9f);
    themes.primary->setGlintDelay(3.5f);

    themes.secondary = buttonTheme(palette::slate, glm::vec4(1.0f));
    themes.card = buttonTheme(rgb(0x1D3A52), glm::vec4(1.0f));
    themes.card->setIsBorder(true);

    themes.reward = buttonTheme(palette::moneyGreen, palette::darkText);
    themes.reward->setIsBob(true);
    themes.reward->setBobSize(0.04f);
    themes.reward->setBobCoolDown(0.9f);

    themes.icon = buttonTheme(palette::slate, glm::vec4(1.0f));
    themes.icon->setFontSize(typeSize::heading);
    return themes;
}

}  // namespace rg

// MenuThemes: the looks the main menu's elements wear, one theme per kind of element, made once
// per menu and shared by every element of that kind.
#pragma once

#include <memory>

#include "game/menu/shell/UIObjectTheme.h"

namespace rg {

struct MenuThemes {
    std::shared_ptr<UIObjectTheme> panel;  // windows: dark, rounded, a soft border; the valley shows through
    std::shared_ptr<UIObjectTheme> popup;  // pop-ups: the same, but nothing shows through
    std::shared_ptr<UIObjectTheme> heading;    // window and pop-up titles
    std::shared_ptr<UIObjectTheme> primary;    // the one main action: orange, dark text, a shine
    std::shared_ptr<UIObjectTheme> secondary;  // every other action: slate, white text
    std::shared_ptr<UIObjectTheme> card;       // the turned-over side of a card: deep blue, bordered
    std::shared_ptr<UIObjectTheme> reward;     // money for a video: green, pulsing gently
    std::shared_ptr<UIObjectTheme> icon;       // square icon controls: back, close, add money
};

MenuThemes makeMenuThemes();

}  // namespace rg

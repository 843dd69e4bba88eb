/*
 * Builds the rewards popup as three cards, each made of two buttons in the same place: a face with
 * icon, title and line, and a hidden back with the details. A tap on either side sends the card's
 * index to the navigator's showMiniRewardPop. The navigator keeps the backs in a list, whose order
 * must match those indexes.
 */
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/UIAnimatorMaster.h"
#include "game/menu/shell/UIObjectThemeApplier.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/menu/MenuThemes.h"

namespace rg {

namespace {

using namespace menuLayout;
constexpr glm::vec2 kSize{1400.0f, 620.0f};
constexpr glm::vec2 kCard{420.0f, 380.0f};

struct Card {
    const char* name;
    const char* title;
    const char* line;
    const char* detail;
    ImageShape icon;
    // Tints both the icon and the short line under the title.
    glm::vec4 color;
};

// Each card names a way the game hands out something; a tap turns it over to say how.
const std::array<Card, 3> kCards = {{
    {"Free Money", "Free money", "Watch a video",
     "Tap FREE +100 or the + by your money and watch a short video: 100 money, straight away.",
     ImageShape::Coin, palette::moneyGreen},
    {"Level Gift", "Level-up gift", "At every new level",
     "Each time you reach a new level you get 1 gold, and your energy is filled up.", ImageShape::Star,
     palette::gold},
    {"Energy", "Energy", "Refills by itself",
     "Energy comes back one point a minute, up to ten, even while the game is closed.",
     ImageShape::EnergyBolt, palette::energyCyan},
}};

// A side of a card, a button that turns card `index` over.
GameObject& addCard(GameObject& panel, std::string name, float x, const MenuBuild& menu, int index,
                    std::shared_ptr<const UIObjectTheme> theme) {
    MainMenuUINavigator& nav = menu.navigator;
    // Face and back share this place, size and handler, so the navigator gets the same index
    // whichever side is tapped. The index is copied into the listener, as the parameter is gone by
    // the time of a tap.
    GameObject& o =
        addMenuButton(panel, std::move(name), "", {x, -50.0f}, kCard, std::move(theme), nav, [&nav, index] {
            nav.showMiniRewardPop(index);
        }).gameObject();
    // The button's own label is empty and the caller adds the card's texts, so it is switched off.
    // This relies on addMenuButton naming that child "Text".
    o.find("Text")->setActive(false);
    return o;
}

}  // namespace

GameObject& buildRewardsPopup(const MenuBuild& menu) {
    MainMenuUINavigator& nav = menu.navigator;
    const PopupFrame frame = buildPopupFrame(menu, "Rewards Pop-up", "Rewards", kSize);
    // Emptied first, so that entry i is the back of card i even if the popup is built again.
    nav.dailyRewardMiniPops.clear();
    for (std::size_t i = 0; i < kCards.size(); ++i) {
        const Card& c = kCards[i];
        // Card 1 sits in the middle. With a 16 px gap the step is 420 + 32 = 452, giving -452, 0
        // and 452; the outer cards end at 662, inside the panel's half width of 700.
        const float x = (static_cast<float>(i) - 1.0f) * (kCard.x + 2.0f * kGap);
        const int index = static_cast<int>(i);

        GameObject& face = addCard(frame.panel, c.name, x, menu, index, menu.themes.secondary);
        addShape(face, "Icon", c.color, c.icon, {0.0f, 80.0f}, glm::vec2(130.0f));
        addLabel(face, "Title", c.title, {0.0f, -40.0f}, {kCard.x - 40.0f, 56.0f}, typeSize::title,
                 glm::vec4(1.0f), TextAlignment::MiddleCenter, true);
        addLabel(face, "Line", c.line, {0.0f, -110.0f}, {kCard.x - 40.0f, 44.0f}, typeSize::label, c.color,
                 TextAlignment::MiddleCenter);

        // The back of the card lies over its face and turns back on a second tap.
        GameObject& back =
            addCard(frame.panel, std::string(c.name) + " Detail", x, menu, index, menu.themes.card);
        back.addComponent<UIAnimatorMaster>().myTransitionType = TransitionType::pop;
        addLabel(back, "Detail", c.detail, glm::vec2(0.0f), kCard - glm::vec2(56.0f), typeSize::body,
                 glm::vec4(1.0f), TextAlignment::MiddleCenter);
        // Hidden at the start, so the face is what shows and takes the first tap.
        back.setActive(false);
        nav.dailyRewardMiniPops.push_back(back);
    }
    addCloseButton(frame, menu, [&nav] { nav.dailyRewardButtonPressed(); });
    nav.dailyRewardPop = frame.root;
    return frame.root;
}

}  // namespace rg

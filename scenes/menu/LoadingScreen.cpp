/*
 * Assembles the loading screen as a stack of layers under the canvas: a night-sky gradient, the
 * day and night pictures, a dark shade, then the title, tip and status texts. The order of
 * creation matters, as later siblings are drawn over earlier ones. The handler component receives
 * both pictures and the tip label; the rest is fixed at build time. The screen is returned
 * inactive for its caller to show.
 */
#include "scenes/menu/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/menu/missions/LoadingScreenUIHandler.h"
#include "game/menu/shell/UIAnimatorMaster.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/LoadingPictures.h"

namespace rg {

namespace {

// Tall enough to lie behind the whole tip, whose box ends 238 above the bottom edge.
constexpr float kShadeHeight = 320.0f;
const glm::vec4 kInk = rgb(0x0C0A12, 0.85f);

// The white tint leaves the texture's colours unchanged, and the picture takes no part in hit
// testing.
GameObject& addPicture(GameObject& screen, const char* name, std::shared_ptr<const Texture> picture) {
    GameObject& o = addStretched(screen, name);
    Image& image = o.addComponent<Image>(glm::vec4(1.0f));
    image.setTexture(std::move(picture));
    image.setRaycastTarget(false);
    return o;
}

}  // namespace

GameObject& buildLoadingScreen(GameObject& canvas) {
    GameObject& screen = addStretched(canvas, "Loading Screen");
    // Until a picture is drawn (and in runs that draw nothing) the night sky stands in for it.
    screen.addComponent<Image>(glm::vec4(1.0f));
    screen.addComponent<Gradient>(palette::skyNightTop, palette::skyNightHorizon);
    screen.addComponent<UIAnimatorMaster>().myTransitionType = TransitionType::fadeIn;
    LoadingScreenUIHandler& handler = screen.addComponent<LoadingScreenUIHandler>();

    // The first call also builds the two stages in the current scene; later calls reuse the
    // textures.
    const LoadingPictures& pictures = loadingPictures();
    // Both pictures cover the full screen and neither is hidden here; the handler holds the
    // references to them.
    handler.dayImage = addPicture(screen, "Day Picture", pictures.day);
    handler.nightImage = addPicture(screen, "Night Picture", pictures.night);

    // Darkens the foot of the picture so the tip reads on sky, grass or rails alike.
    GameObject& shade = addPlaced(screen, "Shade", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f},
                                  {0.0f, kShadeHeight});
    shade.addComponent<Image>(rgb(0x05070C)).setRaycastTarget(false);
    // Clear at the top and nearly opaque at the bottom, so the shade has no visible upper edge.
    shade.addComponent<Gradient>(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.92f));

    GameObject& title = addPlaced(screen, "Title", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -70.0f},
                                  {1400.0f, 170.0f});
    Text& name =
        title.addComponent<Text>("RAILGUARD", 140, palette::skyDayHorizon, TextAlignment::MiddleCenter);
    name.setBold(true);
    name.setRaycastTarget(false);
    title.addComponent<Outline>(kInk, 5.0f);

    GameObject& tipBadge = addPlaced(screen, "Tip Badge", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f},
                                     {96.0f, 150.0f}, {120.0f, 56.0f});
    tipBadge.addComponent<Image>(palette::accentOrange, ImageShape::RoundedRectangle, 12.0f)
        .setRaycastTarget(false);
    addLabel(tipBadge, "Text", "TIP", glm::vec2(0.0f), {120.0f, 56.0f}, typeSize::label, palette::darkText,
             TextAlignment::MiddleCenter, true);

    // The badge ends at x 216 and the tip starts at 240, both centred 178 above the bottom. The
    // negative width is taken off the screen's: at 1920 the tip ends at 1460, short of the status
    // text, which begins at 1504.
    GameObject& tip = addPlaced(screen, "Tip", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {240.0f, 118.0f},
                                {-700.0f, 120.0f});
    Text& tipText =
        tip.addComponent<Text>("", typeSize::body + 4, glm::vec4(1.0f), TextAlignment::MiddleLeft);
    tipText.setRaycastTarget(false);
    tip.addComponent<Outline>(kInk, 2.0f);
    handler.recText = tipText;

    GameObject& status = addPlaced(screen, "Status", {1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f},
                                   {-96.0f, 150.0f}, {320.0f, 56.0f});
    // The escaped bytes are the UTF-8 form of a single ellipsis character.
    Text& loading = status.addComponent<Text>("Loading\xE2\x80\xA6", typeSize::title, palette::skyDayHorizon,
                                              TextAlignment::MiddleRight);
    loading.setBold(true);
    loading.setRaycastTarget(false);

    // Hidden last, once the handler's references are all set.
    screen.setActive(false);
    return screen;
}

}  // namespace rg

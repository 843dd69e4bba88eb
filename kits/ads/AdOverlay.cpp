#include "kits/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace rg {

namespace {

// The panel colour also serves as the dark text on the accent-coloured Close button.
const glm::vec4 kPanel{0.063f, 0.094f, 0.125f, 0.97f};  // #101820
const glm::vec4 kAccent{0.949f, 0.624f, 0.020f, 1.0f};  // #F29F05
const glm::vec4 kMuted{0.66f, 0.70f, 0.74f, 1.0f};
const glm::vec4 kEnergy{0.208f, 0.769f, 0.941f, 1.0f};  // #35C4F0

// A child placed at `position` from its parent's centre.
GameObject& centred(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
    GameObject& object = createUiObject(std::move(name), parent);
    rectTransformOf(object)->place(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), position, size);
    return object;
}

Text& addLabel(GameObject& parent, std::string name, std::string text, glm::vec2 position, glm::vec2 size,
               int fontSize, glm::vec4 color, bool bold = false) {
    Text& t = centred(parent, std::move(name), position, size)
                  .addComponent<Text>(std::move(text), fontSize, color, TextAlignment::MiddleCenter);
    t.setBold(bold);
    // Labels let touches through; otherwise the text lying over the whole Close button could take
    // the press meant for it.
    t.setRaycastTarget(false);
    return t;
}

const char* kindName(AdKind kind) {
    return kind == AdKind::Interstitial ? "interstitial" : "rewarded";
}

}  // namespace

std::string AdOverlay::label(bool personalised) {
    return personalised ? "Test advert" : "Non-personalised test advert";
}

// The returned overlay belongs to the canvas it sits on, so don't use the reference once close()
// has succeeded.
AdOverlay& AdOverlay::open(AdKind kind, int placement, bool personalised, float countdownSeconds) {
    GameObject& root = createCanvas("AdOverlay", kSortOrder);
    // Keeps the advert up if the scene changes beneath it.
    dontDestroyOnLoad(root);

    // The shade catches every touch, so nothing underneath reacts while the advert is up.
    GameObject& shade = createUiObject("Shade", root);
    // Anchors from 0 to 1 with no extra size stretch the shade over the whole canvas, whatever the
    // screen's shape.
    rectTransformOf(shade)->place(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f),
                                  glm::vec2(0.0f));
    shade.addComponent<Image>(glm::vec4(0.0f, 0.0f, 0.0f, 0.85f));

    GameObject& panel = centred(root, "Panel", glm::vec2(0.0f), glm::vec2(1120.0f, 660.0f));
    panel.addComponent<Image>(kPanel, ImageShape::RoundedRectangle, 16.0f);
    panel.addComponent<Outline>(kAccent, 4.0f);

    const bool rewarded = kind == AdKind::RewardedVideo;
    addLabel(panel, "Label", AdOverlay::label(personalised), glm::vec2(0.0f, 240.0f),
             glm::vec2(1040.0f, 80.0f), 56, kAccent, true);
    addLabel(panel, "Kind",
             std::string(rewarded ? "Rewarded video" : "Interstitial") + " \xC2\xB7 placement " +
                 std::to_string(placement),
             glm::vec2(0.0f, 165.0f), glm::vec2(1040.0f, 40.0f), 26, kMuted);
    addLabel(panel, "Body",
             rewarded ? "A rewarded video plays here. Thanks for watching: your reward has been added."
                      : "A full-screen advert appears here. Close it to carry on playing.",
             glm::vec2(0.0f, 40.0f), glm::vec2(960.0f, 160.0f), 30, glm::vec4(1.0f));

    GameObject& close = centred(panel, "Close", glm::vec2(0.0f, -225.0f), glm::vec2(360.0f, 120.0f));
    close.addComponent<Image>(kAccent, ImageShape::RoundedRectangle, 16.0f);
    Button& closeButton = close.addComponent<Button>();
    addLabel(close, "Text", "Close", glm::vec2(0.0f), glm::vec2(360.0f, 120.0f), 40, kPanel, true);

    AdOverlay& overlay = root.addComponent<AdOverlay>();
    overlay.kind_ = kind;
    overlay.placement_ = placement;
    overlay.personalised_ = personalised;
    overlay.closeButton_ = close;
    if (rewarded) {
        // A negative countdown counts as zero. Only the rewarded kind gets a countdown and its
        // label; for an interstitial countdownText_ stays empty, which refreshCountdown() allows
        // for.
        overlay.secondsLeft_ = std::max(0.0f, countdownSeconds);
        overlay.countdownText_ = addLabel(panel, "Countdown", "", glm::vec2(0.0f, -95.0f),
                                          glm::vec2(960.0f, 60.0f), 40, kEnergy, true);
    }
    closeButton.onClick().add([&overlay] { overlay.close(); }, &overlay);
    // Must follow the assignments above: it needs the button, the label and the seconds to show
    // the right first state, before any update() has run.
    overlay.refreshCountdown();
    return overlay;
}

void AdOverlay::close() {
    // Checked here as well as by hiding the button, so a direct call can't end the advert early,
    // and a second call does nothing.
    if (!open_ || !canClose()) return;
    open_ = false;
    destroy(gameObject());
}

void AdOverlay::update() {
    if (secondsLeft_ <= 0.0f) return;
    // Unscaled time keeps the countdown running when game time is slowed or stopped. The clamp
    // lands on exactly 0, which ends the counting at the test above.
    secondsLeft_ = std::max(0.0f, secondsLeft_ - Time::of(gameObject().engine()).unscaledDeltaTime());
    // The label counts whole seconds: it is written again only when the second it shows changes.
    if (static_cast<int>(std::ceil(secondsLeft_)) != shownSeconds_) refreshCountdown();
}

void AdOverlay::refreshCountdown() {
    shownSeconds_ = static_cast<int>(std::ceil(secondsLeft_));
    // The button is hidden entirely, not just disabled, while closing isn't allowed.
    if (GameObject* button = closeButton_.get()) button->setActive(canClose());
    Text* text = countdownText_.get();
    if (!text) return;
    text->setText(canClose() ? "You can close this now"
                             : "You can close this in " + std::to_string(shownSeconds_) + " s");
}

std::string AdOverlay::describe() const {
    return std::string("kind=") + kindName(kind_) + " placement=" + std::to_string(placement_) +
           " personalised=" + (personalised_ ? "true" : "false") + " open=" + (open_ ? "true" : "false");
}

}  // namespace rg

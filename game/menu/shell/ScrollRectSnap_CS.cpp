/*
 * Measures each button's distance from the centre marker every frame, clicks a button when it
 * becomes the nearest, and pulls the panel until that button rests on the marker. Two pulls can
 * move the panel, the settling in update and the glide routine, and clickedToMove decides between
 * them, so code that starts or stops a glide must keep that flag in step. Nearness is measured in
 * world x, but the panel is moved in anchored x.
 */
#include "game/menu/shell/ScrollRectSnap_CS.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace rg {

namespace {

RectTransform* rectOf(const Ref<Button>& button) {
    return button ? dynamic_cast<RectTransform*>(&button->transform()) : nullptr;
}

float anchoredX(const Ref<Button>& button) {
    const RectTransform* rect = rectOf(button);
    return rect ? rect->anchoredPosition().x : 0.0f;
}

}  // namespace

void ScrollRectSnap_CS::start() {
    distance.assign(bttn.size(), 0.0f);
}

void ScrollRectSnap_CS::StartDrag() {
    dragging = true;
}

void ScrollRectSnap_CS::EndDrag() {
    dragging = false;
}

void ScrollRectSnap_CS::update() {
    const RectTransform* marker = center.get();
    if (!marker || bttn.empty()) return;
    const float centreX = marker->position().x;
    distance.resize(bttn.size());
    for (std::size_t i = 0; i < bttn.size(); ++i) {
        const float buttonX = bttn[i] ? bttn[i]->transform().position().x : centreX;
        distance[i] = std::abs(centreX - buttonX);
    }
    // The finger is in charge while it drags; the nearest button is clicked once it lets go.
    if (dragging) return;

    const float nearest = *std::min_element(distance.begin(), distance.end());
    std::int32_t chosen = minButtonNum;
    for (std::size_t i = 0; i < distance.size(); ++i) {
        // Exact comparison finds a match because nearest is a copy of one of these values. Later
        // matches overwrite earlier ones: distances 40, 10, 10 choose index 2.
        if (distance[i] == nearest) chosen = static_cast<std::int32_t>(i);
    }
    // Clicking only on a change keeps a button that rests on the centre from being clicked every
    // frame.
    if (chosen != minButtonNum) triggerButton(chosen);
    minButtonNum = chosen;

    // The panel moves opposite to the button: one anchored at x 300 draws the panel to -300.
    if (!clickedToMove) LerpToBttn(-anchoredX(bttn[static_cast<std::size_t>(minButtonNum)]));
}

void ScrollRectSnap_CS::LerpToBttn(float position) {
    RectTransform* content = panel.get();
    if (!content) return;
    // The cap makes a long frame land on the target instead of passing it: 0.02 s closes a tenth
    // of the gap, while 0.5 s gives 2.5 and is cut to 1.
    const float t = std::min(Time::of(gameObject().engine()).deltaTime() * kSettleRate, 1.0f);
    const glm::vec2 at = content->anchoredPosition();
    content->setAnchoredPosition({at.x + (position - at.x) * t, at.y});
}

void ScrollRectSnap_CS::triggerButton(std::int32_t number) {
    if (number < 0 || static_cast<std::size_t>(number) >= bttn.size()) return;
    Button* button = bttn[static_cast<std::size_t>(number)].get();
    if (!button) return;
    if (EventSystem* events = EventSystem::current()) events->setSelectedGameObject(&button->gameObject());
    // Must be set before press, because the click's handler may call glideTo, which reads it to
    // refuse the request.
    clickingWhileGliding_ = clickedToMove;
    button->press();
    clickingWhileGliding_ = false;
}

std::string_view ScrollRectSnap_CS::labelOf(const Button& button) {
    const GameObject* label = button.gameObject().find("Text");
    const Text* text = label ? label->getComponent<Text>() : nullptr;
    return text ? std::string_view(text->text()) : std::string_view();
}

bool ScrollRectSnap_CS::glideTo(std::string label) {
    if (clickingWhileGliding_) return false;
    stopRoutine(glide_);
    clickedToMove = true;
    glide_ = startRoutine(MoveToClicked(std::move(label)));
    return true;
}

void ScrollRectSnap_CS::jumpTo(std::string_view label) {
    const std::string wanted = lowerCase(label);
    for (std::size_t i = 0; i < bttn.size(); ++i) {
        const RectTransform* rect = rectOf(bttn[i]);
        if (!rect || lowerCase(labelOf(*bttn[i])) != wanted) continue;
        stopRoutine(glide_);
        // A stopped routine does not reach its own closing line, so the flag is cleared here; left
        // set, it would keep update from settling the list.
        clickedToMove = false;
        if (RectTransform* content = panel.get())
            content->setAnchoredPosition({-rect->anchoredPosition().x, content->anchoredPosition().y});
        minButtonNum = static_cast<std::int32_t>(i);
        return;
    }
}

Routine ScrollRectSnap_CS::MoveToClicked(std::string clickedWPText) {
    if (dragging) {
        clickedToMove = false;
        co_return;
    }
    glm::vec2 target{0.0f};
    const std::string wanted = lowerCase(clickedWPText);
    for (const Ref<Button>& button : bttn) {
        if (button && lowerCase(labelOf(*button)) == wanted) {
            if (const RectTransform* rect = rectOf(button)) target = rect->anchoredPosition();
            break;
        }
    }
    // Runs for a set time, not until arrival: with 0.15 s frames the timer reads 0.4, 0.25 and
    // 0.1, giving three pulls. Any gap left over is closed by update's settling once the flag
    // drops.
    for (float timer = kGlideSeconds; timer >= 0.0f && !dragging;
         timer -= Time::of(gameObject().engine()).deltaTime()) {
        if (RectTransform* content = panel.get()) {
            const float t = std::min(Time::of(gameObject().engine()).deltaTime() * kGlideRate, 1.0f);
            const glm::vec2 at = content->anchoredPosition();
            content->setAnchoredPosition({at.x + (-target.x - at.x) * t, at.y});
        }
        co_await nextFrame();
    }
    clickedToMove = false;
}

std::string ScrollRectSnap_CS::describe() const {
    return fmt::format("nearest={} dragging={} gliding={}", minButtonNum, dragging, clickedToMove);
}

}  // namespace rg

/*
 * Reads the mission HUD out of a scene: each HudReading method looks up one object by its path and
 * returns a plain value, with no state kept between calls. The objective's text goes through
 * parseObjective, whose helpers eat the line from the front and accept it only when nothing
 * unexpected is left over. The threat arrows and the shot marker share pointerOf, which turns a
 * shown object into a unit direction and a danger flag. A missing or hidden object gives an absent
 * objective or an empty optional.
 */
#include "game/autoplay/HudReading.h"

#include <charconv>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace rg {

namespace {

// Reads a whole number at the start of `text` and moves past it.
std::optional<int> number(std::string_view& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a minus sign, so negatives are turned down here. It also fails on an
    // empty text, a leading space and a value too big for int, and `text` is then left as it was.
    if (error != std::errc() || value < 0) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// "N/M" and nothing after.
bool fraction(std::string_view text, HudObjective& objective) {
    const auto done = number(text);
    if (!done || !text.starts_with('/')) return false;
    text.remove_prefix(1);
    const auto total = number(text);
    if (!total || !text.empty()) return false;
    // Written only once the whole text has matched, so a half-read "3/" leaves both counts at 0.
    objective.done = *done;
    objective.total = *total;
    return true;
}

// Danger red is strongly red; the ordinary arrows are white or the HUD's amber.
bool dangerColour(const GameObject& arrow) {
    const Graphic* graphic = arrow.getComponentInChildren<Graphic>();
    if (!graphic) return false;
    const glm::vec4 c = graphic->color();
    return c.r > 0.6f && c.g < 0.45f && c.b < 0.45f;
}

// The way an arrow or a marker points: its place on the screen from the middle, or else its turn
// about z (0 pointing right, counter-clockwise).
std::optional<HudPointer> pointerOf(const GameObject& object) {
    if (!object.activeInHierarchy()) return std::nullopt;
    HudPointer pointer;
    if (const auto* rect = dynamic_cast<const RectTransform*>(&object.transform())) {
        const glm::vec2 offset = rect->anchoredPosition();
        // An offset of one unit or less counts as the middle, and normalizing a zero vector would
        // give NaN. The direction then stays zero, which is what sends it to the turn below.
        if (glm::length(offset) > 1.0f) pointer.direction = glm::normalize(offset);
    }
    if (pointer.direction == glm::vec2(0.0f)) {
        const float turn = glm::radians(object.transform().localEulerAngles().z);
        // A turn of 90 degrees gives about (0, 1), straight up.
        pointer.direction = {std::cos(turn), std::sin(turn)};
    }
    pointer.danger = dangerColour(object);
    return pointer;
}

}  // namespace

HudObjective parseObjective(std::string_view line) {
    HudObjective objective;
    // Unknown until a form matches in full; Absent is kept for objective(), when there is no line
    // to read.
    objective.kind = HudObjective::Kind::Unknown;
    const auto after = [&](std::string_view head) -> std::optional<std::string_view> {
        if (!line.starts_with(head)) return std::nullopt;
        return line.substr(head.size());
    };
    if (const auto rest = after("Down the poachers ")) {
        if (fraction(*rest, objective)) objective.kind = HudObjective::Kind::DownThePoachers;
    } else if (const auto waves = after("Outlast the waves ")) {
        if (fraction(*waves, objective)) objective.kind = HudObjective::Kind::OutlastTheWaves;
    } else if (line == "Stand on the pad") {
        objective.kind = HudObjective::Kind::StandOnThePad;
    } else if (auto fill = after("Stand on the pad ")) {
        // number() moves `fill` past the digits, so "40%" leaves "%" and sets percent to 40, while
        // "40" alone stays Unknown.
        const auto percent = number(*fill);
        if (percent && *fill == "%") {
            objective.kind = HudObjective::Kind::StandOnThePad;
            objective.percent = *percent;
        }
    }
    return objective;
}

const char* objectiveName(HudObjective::Kind kind) {
    switch (kind) {
        case HudObjective::Kind::Absent:
            return "no objective line";
        case HudObjective::Kind::DownThePoachers:
            return "down the poachers";
        case HudObjective::Kind::StandOnThePad:
            return "stand on the pad";
        case HudObjective::Kind::OutlastTheWaves:
            return "outlast the waves";
        case HudObjective::Kind::Unknown:
            return "an objective it cannot read";
    }
    return "?";
}

HudObjective HudReading::objective(const Scene& scene) {
    const GameObject* line = scene.find(kObjectivePath);
    const Text* text = line && line->activeInHierarchy() ? line->getComponent<Text>() : nullptr;
    return text ? parseObjective(text->text()) : HudObjective{};
}

std::optional<HudPointer> HudReading::arrow(const Scene& scene) {
    const GameObject* arrows = scene.find(kArrowsPath);
    if (!arrows || !arrows->activeInHierarchy()) return std::nullopt;
    std::optional<HudPointer> first;
    for (std::size_t i = 0; i < arrows->childCount(); ++i) {
        const GameObject& arrow = arrows->child(i);
        if (!arrow.name().starts_with("Arrow ")) continue;
        const auto pointer = pointerOf(arrow);
        if (!pointer) continue;
        // A danger arrow ends the search at once, even when an ordinary one came earlier; the
        // others only fill `first`.
        if (pointer->danger) return pointer;
        if (!first) first = pointer;
    }
    return first;
}

std::optional<HudPointer> HudReading::shotMarker(const Scene& scene) {
    const GameObject* marker = scene.find(kShotMarkerPath);
    // A marker that exists but is hidden comes back empty from pointerOf.
    return marker ? pointerOf(*marker) : std::nullopt;
}

}  // namespace rg

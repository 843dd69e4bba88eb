/*
 * Works out a UI rectangle on demand from its parent's rectangle, the anchors, the pivot and the
 * size, so a new parent size shows in the next call. Position is held only as the transform's
 * local position, which no longer fits once the anchor reference moves. The layout setters
 * therefore run through changeLayout, which saves anchored positions, applies the change and
 * writes them back.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace rg {

namespace {

void collectBelow(const GameObject& object, std::vector<RectTransform*>& out) {
    for (GameObject& child : object.children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(&child.transform())) out.push_back(rt);
        // Descends even through children without a RectTransform, so UI objects beneath a plain
        // Transform are kept in place too.
        collectBelow(child, out);
    }
}

}  // namespace

LocalRect RectTransform::parentRect() const {
    // Only the direct parent counts: a plain Transform in between makes the screen the reference.
    if (auto* parentRt = dynamic_cast<const RectTransform*>(parent())) return parentRt->rect();
    const EngineScreen display = Screen::of(gameObject().engine());
    return {{0.0f, 0.0f}, {static_cast<float>(display.width()), static_cast<float>(display.height())}};
}

glm::vec2 RectTransform::anchorReference(const LocalRect& parent) const {
    return parent.min + parent.size * glm::mix(anchorMin_, anchorMax_, pivot_);
}

LocalRect RectTransform::rect() const {
    const LocalRect parent = parentRect();
    // Anchors 0 and 1 in a 1920 wide parent with a sizeDelta of -40 give 1880; equal anchors make
    // sizeDelta the size itself.
    const glm::vec2 size = (anchorMax_ - anchorMin_) * parent.size + sizeDelta_;
    return {-pivot_ * size, size};
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(localPosition()) - anchorReference(parentRect());
}

void RectTransform::setAnchoredPosition(glm::vec2 position) {
    const glm::vec2 local = anchorReference(parentRect()) + position;
    setLocalPosition({local.x, local.y, localPosition().z});
}

void RectTransform::changeLayout(const std::function<void()>& change) {
    std::vector<RectTransform*> below;
    collectBelow(gameObject(), below);
    std::vector<glm::vec2> kept;
    kept.reserve(below.size());
    // Read before the change runs, because an anchored position depends on the current anchors and
    // parent rect. If a centred parent widens from 100 to 200, a child anchored at its right edge
    // with local x 40 keeps -10 and moves to 90.
    for (RectTransform* rt : below) kept.push_back(rt->anchoredPosition());
    const glm::vec2 own = anchoredPosition();
    change();
    setAnchoredPosition(own);
    for (std::size_t i = 0; i < below.size(); ++i) below[i]->setAnchoredPosition(kept[i]);
}

void RectTransform::setAnchorMin(glm::vec2 anchor) {
    changeLayout([&] { anchorMin_ = anchor; });
}
void RectTransform::setAnchorMax(glm::vec2 anchor) {
    changeLayout([&] { anchorMax_ = anchor; });
}
void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    changeLayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::setPivot(glm::vec2 pivot) {
    changeLayout([&] { pivot_ = pivot; });
}
void RectTransform::setSizeDelta(glm::vec2 size) {
    changeLayout([&] { sizeDelta_ = size; });
}

void RectTransform::place(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                          glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
    changeLayout([&] {
        anchorMin_ = anchorMin;
        anchorMax_ = anchorMax;
        pivot_ = pivot;
        sizeDelta_ = sizeDelta;
    });
    // Must follow changeLayout, which ends by restoring the old anchored position and would
    // overwrite one set inside the change.
    setAnchoredPosition(anchoredPosition);
}

UiRect RectTransform::windowRect() const {
    const LocalRect local = rect();
    const glm::mat4& world = localToWorldMatrix();
    glm::vec2 lo{0.0f}, hi{0.0f};
    const glm::vec2 corners[4] = {
        local.min, {local.max().x, local.min.y}, local.max(), {local.min.x, local.max().y}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 p = world * glm::vec4(corners[i], 0.0f, 1.0f);
        const glm::vec2 q{p.x, p.y};
        // The first corner seeds both bounds; starting from zero would stretch the box to the
        // window's corner.
        lo = i == 0 ? q : glm::min(lo, q);
        hi = i == 0 ? q : glm::max(hi, q);
    }
    const float screenHeight = static_cast<float>(Screen::of(gameObject().engine()).height());
    return {lo.x, screenHeight - hi.y, hi.x - lo.x, hi.y - lo.y};
}

float RectTransform::windowTurnDegrees() const {
    const glm::vec4 across = localToWorldMatrix()[0];
    // Rounding noise near the horizontal would otherwise give tiny angles, or flip a half turn
    // between 180 and -180.
    if (std::abs(across.y) < 1e-6f) return across.x < 0.0f ? 180.0f : 0.0f;
    return glm::degrees(std::atan2(across.y, across.x));
}

UiRect RectTransform::windowRectUnturned() const {
    const LocalRect local = rect();
    const glm::mat4& world = localToWorldMatrix();
    // The length of a matrix column is the scale along that axis whatever the turn.
    const float width = glm::length(glm::vec2(world[0])) * local.size.x;
    const float height = glm::length(glm::vec2(world[1])) * local.size.y;
    const glm::vec2 centre = windowRect().center();
    return {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
}

std::string RectTransform::describe() const {
    const UiRect r = windowRect();
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "rect=(%.1f,%.1f %.1fx%.1f)", r.x, r.y, r.width, r.height);
    return buffer;
}

}  // namespace rg

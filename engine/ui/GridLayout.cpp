/*
 * Counts the children that can be placed, derives the block of cells they need, optionally resizes
 * the object to it and then moves each child to its cell. It runs on every late update, so
 * positions and sizes are written only when they differ noticeably. Both loops must accept the
 * same children, since the block comes from the first and the cell indices from the second.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace rg {

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};

// Positions read back through the anchors carry float noise; only a real move is applied.
bool differs(glm::vec2 a, glm::vec2 b) {
    return std::abs(a.x - b.x) > 0.01f || std::abs(a.y - b.y) > 0.01f;
}

RectTransform* rectOf(GameObject& object) {
    return dynamic_cast<RectTransform*>(&object.transform());
}

}  // namespace

void GridLayout::arrange() {
    RectTransform* own = rectOf(gameObject());
    if (!own) return;
    int count = 0;
    for (GameObject& child : gameObject().children()) count += child.activeSelf() && rectOf(child) ? 1 : 0;
    // Never below 1, which keeps the division below defined. Four columns with two children give
    // 2.
    const int across = columns > 0 ? std::min(columns, std::max(count, 1)) : std::max(count, 1);
    // Rounds up: 7 children, 3 across, give (7 + 2) / 3 = 3 rows.
    const int rows = count == 0 ? 0 : (count + across - 1) / across;
    const glm::vec2 block{
        static_cast<float>(across) * cellSize.x + static_cast<float>(across - 1) * spacing.x,
        static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * spacing.y};
    if (fitContent && own->anchorMin() == own->anchorMax() && differs(own->sizeDelta(), block))
        own->setSizeDelta(block);

    // Read after the resize above, so centring uses the new size.
    const glm::vec2 size = own->size();
    const glm::vec2 origin =
        centred ? glm::vec2((size.x - block.x) * 0.5f, -(size.y - block.y) * 0.5f) : glm::vec2(0.0f);
    int index = 0;
    for (GameObject& child : gameObject().children()) {
        RectTransform* cell = rectOf(child);
        if (!child.activeSelf() || !cell) continue;
        if (cell->anchorMin() != kTopLeft || cell->anchorMax() != kTopLeft)
            cell->setAnchors(kTopLeft, kTopLeft);
        const int column = index % across;
        const int row = index / across;
        // Rows run downwards, hence the negative y. With cells of 100 and spacing 10, column 2 is
        // centred at 2 x 110 + 50 = 270.
        const glm::vec2 at =
            origin + glm::vec2(static_cast<float>(column) * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                               -(static_cast<float>(row) * (cellSize.y + spacing.y) + cellSize.y * 0.5f));
        // The position set is the pivot's, not the centre's: an 80x40 child with pivot (0,1)
        // shifts by (-40, 20).
        const glm::vec2 pivotOffset = (cell->pivot() - glm::vec2(0.5f)) * cell->size();
        const glm::vec2 target = at + pivotOffset;
        if (differs(cell->anchoredPosition(), target)) cell->setAnchoredPosition(target);
        ++index;
    }
    arranged_ = count;
}

std::string GridLayout::describe() const {
    return "cells=" + std::to_string(arranged_) + " columns=" + std::to_string(columns);
}

}  // namespace rg

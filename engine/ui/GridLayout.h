// GridLayout: lays out the active children of its UI object in rows of cells, left to right and
// top to bottom, so a panel whose cells come and go (a mission asks for two statistics, or six)
// or a row of buttons made at run time never shows holes. Inactive children take no place.
// Children are placed by their centre from the object's top-left corner; their sizes are theirs.
#pragma once

#include <glm/vec2.hpp>

#include <string>

#include "engine/core/Component.h"

namespace rg {

class GridLayout : public Component {
  public:
    glm::vec2 cellSize{100.0f};  // reference pixels; a child's centre sits in its cell's centre
    glm::vec2 spacing{0.0f};     // between cells
    int columns = 0;             // cells per row; 0 or less lays every child out in one row
    bool centred = false;        // the cells as a block centred in the rect, else from its top-left
    bool fitContent = false;     // the object's size follows the block (a scroll view's content)

    // Places the children now; the frame does it too, after the updates, when something changed.
    void arrange();
    int arrangedCells() const { return arranged_; }

    void lateUpdate() override { arrange(); }
    std::string describe() const override;  // `cells=9 columns=0`

  private:
    int arranged_ = 0;
};

}  // namespace rg

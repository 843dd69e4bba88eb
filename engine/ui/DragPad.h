// DragPad: an area that turns a finger's drag into movement — the aim's thumb. While a finger
// drags on it, takeDelta() gives how far it went since the last call, in reference pixels (x right,
// y up, in canvas terms). One finger at a time; a second one on the pad is ignored.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace rg {

class DragPad : public Component, public DragHandler {
  public:
    // The movement since the last call (zero when none), which it then forgets.
    glm::vec2 takeDelta();
    bool dragging() const { return finger_ >= 0; }

    void onDisable() override;
    // `dragging=true`
    std::string describe() const override;

    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
    bool dragsWithoutThreshold() const override { return true; }

  private:
    int finger_ = -1;
    glm::vec2 delta_{0.0f};
};

}  // namespace rg

// ScrollRect: a scroll view. Dragging moves its content inside the viewport; on release the
// content keeps its speed and slows down (inertia), and content pulled past an edge springs back
// (elasticity). Positions and speeds are in the content parent's units (reference pixels).
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace rg {

class RectTransform;

enum class MovementType {
    Unrestricted,  // content may leave the viewport
    Elastic,       // content may be pulled past an edge, resisting, and springs back
    Clamped,       // content stops at the edges
};

class ScrollRect : public Component, public DragHandler {
  public:
    ScrollRect() = default;

    // --- Parts: the content moved and the viewport it is seen through (this object unless set)
    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content);
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport);

    // --- Behaviour
    bool horizontal = true;
    bool vertical = false;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    bool clipsContent = true;         // the viewport's children are drawn and touched only inside it

    // --- State
    bool dragging() const { return dragging_; }
    glm::vec2 velocity() const { return velocity_; }
    void setVelocity(glm::vec2 velocity) { velocity_ = velocity; }
    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float x);
    void stopMovement() { velocity_ = glm::vec2(0.0f); }

    // --- Events (the snapping lists bind their drag start and end here)
    Event<>& onBeginDrag() { return onBeginDrag_; }
    Event<>& onDrag() { return onDrag_; }
    Event<>& onEndDrag() { return onEndDrag_; }
    Event<glm::vec2>& onValueChanged() { return onValueChanged_; }  // normalized position

    std::string describe() const override;

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;

  private:
    struct Bounds {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 size() const { return max - min; }
    };
    Bounds viewBounds() const;
    Bounds contentBounds() const;  // in viewport space, grown to the viewport's size if smaller
    glm::vec2 calculateOffset(glm::vec2 delta) const;
    glm::vec2 localCursor(glm::vec2 windowPoint) const;
    glm::vec2 contentPosition() const;
    void setContentPosition(glm::vec2 position);
    glm::vec2 axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool dragging_ = false;
    int dragFinger_ = -1;
    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    glm::vec2 lastNormalized_{0.0f};
    Event<> onBeginDrag_;
    Event<> onDrag_;
    Event<> onEndDrag_;
    Event<glm::vec2> onValueChanged_;
};

}  // namespace rg

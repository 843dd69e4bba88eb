/*
 * Turns the engine's touches and mouse position into calls on the press and drag handlers of UI
 * components. process() runs over the frame's touches: begin() raycasts and picks the handlers,
 * move() turns movement into a drag, and end() sends the release, the click and the drag's end.
 * What a finger is doing is kept between frames in a PointerState, stored by finger id in the
 * engine's RouterState. Hover is updated last, after the touch handlers have run.
 */
#include "engine/ui/PointerRouter.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <exception>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTraversal.h"

namespace rg {

namespace {

// What one finger is doing to the UI.
struct PointerState {
    // Refs, because handler code may destroy the component between two events; as() then gives
    // null and the event is dropped.
    Ref<Component> press;  // a PressHandler
    Ref<Component> drag;   // a DragHandler
    glm::vec2 pressPosition{0.0f};
    bool pressReleased = false;  // onPointerUp already sent (a drag took over)
    bool dragging = false;
};

struct RouterState {
    std::map<int, PointerState> pointers;
    Ref<Component> hovered;  // the press handler under the mouse
    std::vector<int> seen;   // fingers down this frame; kept to keep its room
};

// The nearest active, enabled component implementing I on the object or above it.
template <class I>
Component* handlerAbove(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent()) {
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            Component& c = o->component(i);
            // A disabled handler does not block the search, which goes on to the next component
            // and then to the parent. On one object the first match in component order wins.
            if (dynamic_cast<I*>(&c) && c.isActiveAndEnabled()) return &c;
        }
    }
    return nullptr;
}

template <class I>
I* as(const Ref<Component>& ref) {
    return dynamic_cast<I*>(ref.get());
}

// Handler code is game code: a throw is logged with the object and does not stop the routing.
template <class Fn>
void deliver(Component* target, const char* what, Fn fn) {
    // This also covers a target that an earlier handler destroyed: its Ref gives null, so `fn`,
    // which may hold a raw handler pointer, is not run.
    if (!target) return;
    try {
        fn();
    } catch (const std::exception& e) {
        log::error("UI: {} on {} failed: {}", what, target->gameObject().path(), e.what());
    } catch (...) {
        log::error("UI: {} on {} failed", what, target->gameObject().path());
    }
}

// A press selects the button (or slider) pressed, and clears the selection when it lands elsewhere.
void updateSelection(Engine& engine, GameObject* hit) {
    EventSystem* events = EventSystem::current(engine);
    if (!events) return;
    Component* selectable = nullptr;
    for (GameObject* o = hit; o && !selectable; o = o->parent()) {
        if (auto* b = o->getComponent<Button>(); b && b->isActiveAndEnabled()) selectable = b;
        if (auto* s = o->getComponent<Slider>(); !selectable && s && s->isActiveAndEnabled()) selectable = s;
    }
    GameObject* target = selectable ? &selectable->gameObject() : nullptr;
    // Clearing comes before selecting, so pressing a button that is not interactable takes the
    // selection from another object without gaining it. Pressing the object already selected skips
    // the clearing.
    if (target != events->currentSelectedGameObject()) events->setSelectedGameObject(nullptr);
    const auto* button = dynamic_cast<Button*>(selectable);
    const auto* slider = dynamic_cast<Slider*>(selectable);
    if ((button && button->interactable()) || (slider && slider->interactable())) {
        events->setSelectedGameObject(target);
    }
}

float dragThresholdPixels(Engine& engine) {
    const EventSystem* events = EventSystem::current(engine);
    const float reference = events ? events->dragThreshold() : 10.0f;
    // Touch positions are window pixels, so the threshold is scaled to match: 10 reference pixels
    // at a scale of 1.5 are 15 window pixels.
    return reference * Canvas::screenScale(engine);
}

void begin(Engine& engine, const Touch& touch, PointerState& p) {
    GameObject* hit = PointerRouter::raycast(engine, touch.position);
    p.pressPosition = touch.position;
    // The handlers are picked once, at the press, and keep this touch wherever the finger goes.
    p.press = handlerAbove<PressHandler>(hit);
    p.drag = handlerAbove<DragHandler>(hit);
    updateSelection(engine, hit);
    const PointerEvent e{touch.fingerId, touch.position, glm::vec2(0.0f), touch.position};
    deliver(p.press.get(), "press", [&] { as<PressHandler>(p.press)->onPointerDown(e); });
}

void move(Engine& engine, const Touch& touch, PointerState& p) {
    const PointerEvent e{touch.fingerId, touch.position, touch.deltaPosition, p.pressPosition};
    DragHandler* drag = as<DragHandler>(p.drag);
    if (!drag) return;
    if (!p.dragging) {
        // Measured from the press, not from the last frame, so a slow drag adds up until it
        // passes.
        const bool past = glm::distance(touch.position, p.pressPosition) >= dragThresholdPixels(engine);
        if (!past && !drag->dragsWithoutThreshold()) return;
        p.dragging = true;
        // A drag on another component, such as a scroll view around a button, releases the pressed
        // one early, and pressReleased keeps end() from releasing it twice. When one component
        // handles both, its release waits for end().
        if (p.press.get() != p.drag.get() && p.press) {
            deliver(p.press.get(), "release", [&] { as<PressHandler>(p.press)->onPointerUp(e); });
            p.pressReleased = true;
        }
        deliver(p.drag.get(), "drag start", [&] { drag->onBeginDrag(e); });
    }
    // Looked up again because onBeginDrag() may have destroyed the component.
    if (DragHandler* still = as<DragHandler>(p.drag)) {
        deliver(p.drag.get(), "drag", [&] { still->onDrag(e); });
    }
}

void end(Engine& engine, const Touch& touch, PointerState& p) {
    const PointerEvent e{touch.fingerId, touch.position, touch.deltaPosition, p.pressPosition};
    if (PressHandler* press = as<PressHandler>(p.press); press && !p.pressReleased) {
        deliver(p.press.get(), "release", [&] { press->onPointerUp(e); });
        // The raycast follows onPointerUp(), so it sees any change that handler made to the UI. A
        // cancelled touch still gets its release and drag end, but no click.
        const bool overSame =
            handlerAbove<PressHandler>(PointerRouter::raycast(engine, touch.position)) == p.press.get();
        if (touch.phase == TouchPhase::Ended && !p.dragging && overSame) {
            deliver(p.press.get(), "click", [&] { press->onPointerClick(e); });
        }
    }
    if (DragHandler* drag = as<DragHandler>(p.drag); drag && p.dragging) {
        deliver(p.drag.get(), "drag end", [&] { drag->onEndDrag(e); });
    }
}

void updateHover(Engine& engine, RouterState& s) {
    const EngineInput input = Input::of(engine);
    Component* now = input.hasMouse()
                         ? handlerAbove<PressHandler>(PointerRouter::raycast(engine, input.mousePosition()))
                         : nullptr;
    if (now == s.hovered.get()) return;
    if (PressHandler* old = as<PressHandler>(s.hovered)) old->onPointerExit();
    // Stored after the old handler's exit and before the new one's enter. Without a mouse `now` is
    // null, so the last hovered handler gets its exit.
    s.hovered = now;
    if (PressHandler* entered = as<PressHandler>(s.hovered)) entered->onPointerEnter();
}

}  // namespace

GameObject* PointerRouter::raycast(Engine& engine, glm::vec2 windowPoint) {
    GameObject* top = nullptr;
    forEachUiObject(engine, [&](GameObject& object, const UiClip& clip) {
        if (!clip.contains(windowPoint)) return;
        for (const Graphic* g : object.getComponents<Graphic>()) {
            if (!g->enabled() || !g->raycastTarget()) continue;
            const RectTransform* rt = g->rectTransform();
            // There is no early exit: later hits replace earlier ones, so the result is top-most
            // only while the traversal visits objects in draw order.
            if (rt && rt->windowRect().contains(windowPoint)) top = &object;
        }
    });
    return top;
}

void PointerRouter::process(Engine& engine) {
    RouterState& s = engine.context<RouterState>();
    std::vector<int>& seen = s.seen;
    seen.clear();
    for (const Touch& touch : Input::of(engine).touches()) {
        seen.push_back(touch.fingerId);
        if (touch.phase == TouchPhase::Began) s.pointers[touch.fingerId] = PointerState{};
        auto it = s.pointers.find(touch.fingerId);
        if (it == s.pointers.end()) continue;  // went down before the router started
        PointerState& p = it->second;
        if (touch.phase == TouchPhase::Began) begin(engine, touch, p);
        // Runs before end(), so movement in the touch's last frame can still start a drag and
        // thereby cancel the click.
        if (touch.deltaPosition != glm::vec2(0.0f)) move(engine, touch, p);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            end(engine, touch, p);
            s.pointers.erase(it);
        }
    }
    // Sorted once, so that dropping the pointers of vanished touches stays n log n for a burst.
    std::sort(seen.begin(), seen.end());
    std::erase_if(s.pointers, [&](const auto& entry) {
        return !std::binary_search(seen.begin(), seen.end(), entry.first);
    });
    updateHover(engine, s);
}

}  // namespace rg

#include "engine/ui/UiTraversal.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace rg {

namespace {

using Visitor = FunctionRef<void(GameObject&, const UiClip&)>;

// Room for the viewports met in a walk, kept by the engine so a walk every frame allocates
// nothing; one list per walk under way (a visitor may start another).
struct UiWalkRoom {
    std::deque<std::vector<const GameObject*>> lists;  // a deque: growing it moves no list in use
    std::size_t inUse = 0;
};

// Borrows the next free list for one walk.
class BorrowedViewports {
  public:
    explicit BorrowedViewports(UiWalkRoom& room) : room_(room) {
        if (room_.inUse == room_.lists.size()) room_.lists.emplace_back();
        list_ = &room_.lists[room_.inUse++];
    }
    ~BorrowedViewports() { --room_.inUse; }
    BorrowedViewports(const BorrowedViewports&) = delete;
    BorrowedViewports& operator=(const BorrowedViewports&) = delete;
    std::vector<const GameObject*>& list() { return *list_; }

  private:
    UiWalkRoom& room_;
    std::vector<const GameObject*>* list_;
};

UiClip narrowed(const UiClip& clip, const GameObject& object) {
    const auto* rt = dynamic_cast<const RectTransform*>(&object.transform());
    if (!rt) return clip;
    const UiRect r = rt->windowRect();
    return {true, clip.clipped ? intersect(clip.rect, r) : r};
}

// `viewports` holds the clipping viewports met so far that lie below the object being visited.
void visitTree(GameObject& object, const UiClip& clip, std::vector<const GameObject*>& viewports,
               Visitor visit) {
    if (!object.activeInHierarchy()) return;
    visit(object, clip);
    for (const ScrollRect* scroll : object.getComponents<ScrollRect>()) {
        if (!scroll->enabled() || !scroll->clipsContent) continue;
        if (const RectTransform* view = scroll->viewport()) viewports.push_back(&view->gameObject());
    }
    const bool clipsChildren = std::find(viewports.begin(), viewports.end(), &object) != viewports.end();
    const UiClip childClip = clipsChildren ? narrowed(clip, object) : clip;
    for (GameObject& child : object.children()) visitTree(child, childClip, viewports, visit);
}

}  // namespace

void forEachUiObject(Engine& engine, Visitor visit) {
    BorrowedViewports viewports(engine.context<UiWalkRoom>());
    for (Canvas* canvas : Canvas::rootCanvasesInDrawOrder(engine)) {
        canvas->refreshScreen();
        viewports.list().clear();
        visitTree(canvas->gameObject(), UiClip{}, viewports.list(), visit);
    }
}

UiRect intersect(const UiRect& a, const UiRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
    return {x0, y0, x1 - x0, y1 - y0};
}

float uiScale(const GameObject& object) {
    return glm::length(glm::vec3(object.transform().localToWorldMatrix()[1]));
}

glm::vec2 windowToLocalOffset(const GameObject& object, glm::vec2 windowOffset) {
    const float scale = uiScale(object);
    return scale > 0.0f ? glm::vec2(windowOffset.x, -windowOffset.y) / scale : glm::vec2(0.0f);
}

}  // namespace rg

/*
 * Fits root canvases to the safe area of their engine's screen and lists them in draw order. The
 * scale functions turn pixel size and dpi into one factor, which refreshScreen writes into the
 * RectTransform together with the size and offset. Canvases nested under another canvas are
 * skipped by both the fitting and the listing. The sorting buffers live in the engine's context,
 * so a returned span holds until the next listing for that engine.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace rg {

namespace {

// The draw order's sort keys, kept by the engine so that sorting reuses their room every frame.
struct CanvasOrder {
    struct Keyed {
        std::vector<int> key;  // sort order, the scene's place, sibling indices from the root down
        Canvas* canvas = nullptr;
    };
    std::vector<Keyed> keyed;  // never shrunk; the first `count` are this call's
    std::vector<Canvas*> ordered;
};

// Collected from the leaf up, then reversed so that comparison starts with the sort order. Sort
// order 0, second scene, root sibling 2, child 0 gives {0, 1, 2, 0}. A scene absent from the
// loaded list gets the index one past the last.
void treeOrderKey(const Canvas& canvas, std::vector<int>& key) {
    key.clear();
    for (const Transform* t = &canvas.transform(); t; t = t->parent()) key.push_back(t->siblingIndex());
    const auto scenes = canvas.gameObject().engine().loadedScenes();
    const auto it = std::find(scenes.begin(), scenes.end(), canvas.gameObject().scene());
    key.push_back(static_cast<int>(it - scenes.begin()));
    key.push_back(canvas.sortOrder());
    std::reverse(key.begin(), key.end());
}

// The search starts at the parent so that the canvas does not find itself.
bool isRoot(const Canvas& canvas) {
    const GameObject* parent = canvas.gameObject().parent();
    return !parent || !parent->getComponentInParent<Canvas>();
}

}  // namespace

float Canvas::scaleFor(int screenWidth, int screenHeight) {
    const float w = static_cast<float>(std::max(screenWidth, 1)) / kReferenceWidth;
    const float h = static_cast<float>(std::max(screenHeight, 1)) / kReferenceHeight;
    // The geometric mean of both ratios: twice the reference width at half its height gives 1. The
    // clamps to 1 pixel above keep the logarithms finite and the scale above zero.
    return std::exp(0.5f * std::log(w) + 0.5f * std::log(h));
}

float Canvas::scaleFor(int areaWidth, int areaHeight, float dpi) {
    const float fit = scaleFor(areaWidth, areaHeight);
    if (!(dpi > 0.0f)) return fit;
    // Pixels per millimetre times the target's millimetres, divided by its size in canvas units.
    const float wanted = kTouchTargetMillimetres / 25.4f * dpi / kTouchTarget;
    const float largest = std::min(static_cast<float>(std::max(areaWidth, 1)) / kSmallestAreaWidth,
                                   static_cast<float>(std::max(areaHeight, 1)) / kSmallestAreaHeight);
    // The cap limits only the enlargement for touch: fit 1, wanted 3, largest 2 gives 2, while fit
    // 2.5 stays 2.5.
    return std::max(fit, std::min(wanted, largest));
}

namespace {
glm::ivec2 safeSize(const EngineScreen& screen, const ScreenInsets& insets) {
    return {screen.width() - insets.left - insets.right, screen.height() - insets.top - insets.bottom};
}
}  // namespace

float Canvas::screenScale(Engine& engine) {
    const EngineScreen screen = Screen::of(engine);
    const glm::ivec2 area = safeSize(screen, screen.safeInsets());
    return scaleFor(area.x, area.y, screen.dpi());
}

float Canvas::screenScale() {
    return screenScale(Engine::current());
}

void Canvas::refreshScreen() {
    const EngineScreen screen = Screen::of(gameObject().engine());
    const Fit fit{{screen.width(), screen.height()}, screen.safeInsets(), screen.dpi()};
    if (fit == fittedTo_ || !isRoot(*this)) return;
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;
    // Stored only after the checks above, so a canvas that was nested is still fitted once it
    // becomes a root.
    fittedTo_ = fit;
    const float scale = screenScale(gameObject().engine());
    const glm::vec2 area(safeSize(screen, fit.insets));
    rt->changeLayout([&] {
        rt->anchorMin_ = rt->anchorMax_ = rt->pivot_ = glm::vec2(0.5f);
        // The scale set below multiplies this back to pixels: 1200 pixels at scale 1.5 are 800
        // units.
        rt->sizeDelta_ = area / scale;
    });
    rt->setLocalScale({scale, scale, 1.0f});
    // Centred on the safe area: in window pixels with y up, as the screen is the canvas's parent.
    rt->setAnchoredPosition(glm::vec2(fit.insets.left - fit.insets.right, fit.insets.bottom - fit.insets.top) * 0.5f);
}

void Canvas::awake() {
    if (!dynamic_cast<RectTransform*>(&transform())) {
        log::error("UI: canvas {} has no RectTransform; it is not laid out", gameObject().path());
    }
}

void Canvas::onEnable() {
    refreshScreen();
}

std::string Canvas::describe() const {
    if (!isRoot(*this)) return {};
    Engine& engine = gameObject().engine();
    const ScreenInsets i = Screen::of(engine).safeInsets();
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "scale=%.3f insets=%d,%d,%d,%d", screenScale(engine), i.left, i.top,
                  i.right, i.bottom);
    return buffer;
}

std::span<Canvas* const> Canvas::rootCanvasesInDrawOrder() {
    Engine* engine = Engine::currentOrNull();
    return engine ? rootCanvasesInDrawOrder(*engine) : std::span<Canvas* const>{};
}

std::span<Canvas* const> Canvas::rootCanvasesInDrawOrder(Engine& engine) {
    CanvasOrder& order = engine.context<CanvasOrder>();
    std::size_t count = 0;
    for (Canvas* canvas : engine.registry<Canvas>()) {
        if (!isRoot(*canvas)) continue;
        if (count == order.keyed.size()) order.keyed.emplace_back();
        CanvasOrder::Keyed& entry = order.keyed[count++];
        treeOrderKey(*canvas, entry.key);
        entry.canvas = canvas;
    }
    // Slots past this point may hold pointers from an earlier, longer listing, so sorting and
    // copying stop here.
    const auto end = order.keyed.begin() + static_cast<std::ptrdiff_t>(count);
    std::sort(order.keyed.begin(), end, [](const auto& a, const auto& b) { return a.key < b.key; });
    order.ordered.clear();
    for (auto it = order.keyed.begin(); it != end; ++it) order.ordered.push_back(it->canvas);
    return order.ordered;
}

}  // namespace rg

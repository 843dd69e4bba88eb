#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace rg {

namespace {

std::vector<Canvas*>& enabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Sibling indices from the scene root down, after the scene's place among the loaded scenes.
std::vector<int> treeOrderKey(const Canvas& canvas) {
    std::vector<int> key;
    for (const Transform* t = &canvas.transform(); t; t = t->parent()) key.push_back(t->siblingIndex());
    const auto scenes = canvas.gameObject().engine().loadedScenes();
    const auto it = std::find(scenes.begin(), scenes.end(), canvas.gameObject().scene());
    key.push_back(static_cast<int>(it - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

bool isRoot(const Canvas& canvas) {
    const GameObject* parent = canvas.gameObject().parent();
    return !parent || !parent->getComponentInParent<Canvas>();
}

}  // namespace

float Canvas::scaleFor(int screenWidth, int screenHeight) {
    const float w = static_cast<float>(std::max(screenWidth, 1)) / kReferenceWidth;
    const float h = static_cast<float>(std::max(screenHeight, 1)) / kReferenceHeight;
    return std::exp(0.5f * std::log(w) + 0.5f * std::log(h));
}

float Canvas::scaleFactor() const {
    return scaleFor(Screen::width(), Screen::height());
}

void Canvas::refreshScreen() {
    const glm::ivec2 screen{Screen::width(), Screen::height()};
    if (screen == fittedTo_ || !isRoot(*this)) return;
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;
    fittedTo_ = screen;
    const float scale = scaleFor(screen.x, screen.y);
    rt->changeLayout([&] {
        rt->anchorMin_ = rt->anchorMax_ = rt->pivot_ = glm::vec2(0.5f);
        rt->sizeDelta_ = glm::vec2(screen) / scale;
    });
    rt->setLocalScale({scale, scale, 1.0f});
    rt->setAnchoredPosition(glm::vec2(0.0f));
}

void Canvas::awake() {
    if (!dynamic_cast<RectTransform*>(&transform())) {
        log::error("UI: canvas {} has no RectTransform; it is not laid out", gameObject().path());
    }
}

void Canvas::onEnable() {
    enabledCanvases().push_back(this);
    refreshScreen();
}

void Canvas::onDisable() {
    std::erase(enabledCanvases(), this);
}

std::vector<Canvas*> Canvas::rootCanvasesInDrawOrder() {
    const Engine* engine = Engine::currentOrNull();
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* canvas : enabledCanvases()) {
        if (&canvas->gameObject().engine() != engine || !isRoot(*canvas)) continue;
        std::vector<int> key = treeOrderKey(*canvas);
        key.insert(key.begin(), canvas->sortOrder());
        keyed.emplace_back(std::move(key), canvas);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> ordered;
    for (auto& entry : keyed) ordered.push_back(entry.second);
    return ordered;
}

}  // namespace rg

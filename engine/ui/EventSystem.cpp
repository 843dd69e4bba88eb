/*
 * Keeps a list of enabled event systems per engine, to which onEnable() appends and from which
 * onDisable() removes; current() answers with its last entry. The selection belongs to each event
 * system, so when another one becomes current, that one's own selection is read instead.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace rg {

namespace {
// One engine's enabled event systems in enabling order; the last one is current.
struct EnabledEventSystems {
    std::vector<EventSystem*> systems;
};
}  // namespace

EventSystem* EventSystem::current(Engine& engine) {
    const auto* enabled = engine.findContext<EnabledEventSystems>();
    return enabled && !enabled->systems.empty() ? enabled->systems.back() : nullptr;
}

EventSystem* EventSystem::current() {
    Engine* engine = Engine::currentOrNull();
    return engine ? current(*engine) : nullptr;
}

void EventSystem::onEnable() {
    gameObject().engine().context<EnabledEventSystems>().systems.push_back(this);
}

void EventSystem::onDisable() {
    // Removes by value, wherever the entry stands: with A then B enabled, disabling B makes A
    // current again, while disabling A leaves B current.
    std::erase(gameObject().engine().context<EnabledEventSystems>().systems, this);
}

GameObject* EventSystem::currentSelectedGameObject() const {
    GameObject* selected = selected_.get();
    return selected && selected->activeInHierarchy() ? selected : nullptr;
}

void EventSystem::setSelectedGameObject(GameObject* object) {
    selected_ = object;
}

std::string EventSystem::describe() const {
    const GameObject* selected = currentSelectedGameObject();
    return selected ? "selected=\"" + selected->path() + "\"" : std::string("selected=none");
}

}  // namespace rg

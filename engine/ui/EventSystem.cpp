#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace rg {

namespace {
// Enabled event systems in enabling order; the last one of the current engine is current.
std::vector<EventSystem*>& enabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}
}  // namespace

EventSystem* EventSystem::current() {
    const Engine* engine = Engine::currentOrNull();
    auto& systems = enabledSystems();
    for (auto it = systems.rbegin(); it != systems.rend(); ++it) {
        if (&(*it)->gameObject().engine() == engine) return *it;
    }
    return nullptr;
}

void EventSystem::onEnable() {
    enabledSystems().push_back(this);
}

void EventSystem::onDisable() {
    std::erase(enabledSystems(), this);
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

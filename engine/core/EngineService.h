// EngineService: one hidden component of type T per engine, held in the engine's persistent scene.
// Modules that need engine-wide machinery (the tween runner, the audio driver) keep it here, so
// every engine a test makes gets its own and none outlives the engine that made it.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace rg {

namespace detail {
// Every live engine's service of type T; an entry reads empty once its engine has torn it down.
template <class T>
std::vector<Ref<T>>& engineServices() {
    static std::vector<Ref<T>> all;
    return all;
}
}  // namespace detail

// The engine's service of type T, or null when none has been made yet.
template <class T>
T* findEngineService(Engine& engine) {
    auto& all = detail::engineServices<T>();
    std::erase_if(all, [](const Ref<T>& service) { return !service; });
    for (const Ref<T>& service : all) {
        if (&service->gameObject().engine() == &engine) return service.get();
    }
    return nullptr;
}

// The engine's service of type T, made on first use on a hidden holder called holderName.
template <class T>
T& engineService(Engine& engine, std::string_view holderName) {
    if (T* service = findEngineService<T>(engine)) return *service;
    GameObject& holder = engine.persistentScene().createGameObject(std::string(holderName));
    holder.setHiddenFromDump(true);
    T& service = holder.addComponent<T>();
    detail::engineServices<T>().emplace_back(service);
    return service;
}

}  // namespace rg

// currentInstance<T>(engine): the mission component of type T registered in that engine
// (SingleInstance<T>), or null — how GameManager.instance, SceneryManager.instance and the other
// scene-wide references are read. currentInstance<T>() reads the current engine's, if any.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/SingleInstance.h"

namespace rg {

template <class T>
T* currentInstance(Engine& engine) {
    return SingleInstance<T>::find(engine);
}

template <class T>
T* currentInstance() {
    Engine* engine = Engine::currentOrNull();
    return engine ? currentInstance<T>(*engine) : nullptr;
}

}  // namespace rg

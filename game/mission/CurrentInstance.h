// currentInstance<T>(): the mission component of type T registered in the current engine
// (SingleInstance<T>), or null — how GameManager.instance, SceneryManager.instance and the other
// scene-wide references are read.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/SingleInstance.h"

namespace rg {

template <class T>
T* currentInstance() {
    Engine* engine = Engine::currentOrNull();
    return engine ? SingleInstance<T>::find(*engine) : nullptr;
}

}  // namespace rg

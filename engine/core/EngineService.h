// EngineService: one hidden component of type T per engine, held in the engine's persistent scene.
// Modules that need engine-wide machinery (the tween runner, the audio driver) keep it here, so
// every engine a test makes gets its own and none outlives the engine that made it. A service
// offers it as `static T& of(Engine&)`; it is a SingleInstance (SingleInstance.h).
#pragma once

#include <string_view>

#include "engine/core/SingleInstance.h"

namespace rg {

// The engine's service of type T, or null when none has been made yet.
template <class T>
T* findEngineService(Engine& engine) {
    return SingleInstance<T>::find(engine);
}

// The engine's service of type T, made on first use on a hidden holder called holderName.
template <class T>
T& engineService(Engine& engine, std::string_view holderName) {
    return SingleInstance<T>::obtain(engine, holderName);
}

}  // namespace rg

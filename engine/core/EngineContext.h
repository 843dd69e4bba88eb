// EngineContext: the state one engine owns for the modules above the core — input, pointer
// routing, canvases, audio, screen, materials, settings, the single instances, the component
// registries — one object of each type per engine, so two engines in one process share none.
//
//   struct InputState { std::vector<Touch> touches; ... };
//   InputState& state = engine.context<InputState>();  // made on first use, gone with the engine
//
// A type that needs its engine to start takes an Engine& constructor argument.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/TypeIndex.h"

namespace rg {

class Engine;

class EngineContext {
  public:
    EngineContext() = default;
    ~EngineContext();  // newest first, so a slot may use older ones while it goes
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // The engine's T, made on first use.
    template <class T>
    T& get(Engine& engine) {
        const std::uint32_t index = detail::typeIndex<Family, T>();
        if (index < slots_.size() && slots_[index]) return static_cast<Slot<T>&>(*slots_[index]).value;
        auto slot = std::make_unique<Slot<T>>(engine);
        T& value = slot->value;
        store(index, std::move(slot));
        return value;
    }
    // The engine's T, or null before its first use.
    template <class T>
    T* find() const {
        const std::uint32_t index = detail::typeIndex<Family, T>();
        if (index >= slots_.size() || !slots_[index]) return nullptr;
        return &static_cast<Slot<T>&>(*slots_[index]).value;
    }

  private:
    struct Family;
    struct SlotBase {
        virtual ~SlotBase() = default;
    };
    template <class T>
    struct Slot final : SlotBase {
        explicit Slot(Engine& engine) : value(make(engine)) {}
        static T make(Engine& engine) {
            if constexpr (std::is_constructible_v<T, Engine&>) {
                return T(engine);
            } else {
                (void)engine;
                return T();
            }
        }
        T value;
    };

    void store(std::uint32_t index, std::unique_ptr<SlotBase> slot);

    std::vector<std::unique_ptr<SlotBase>> slots_;  // by type index; null where unused
    std::vector<std::uint32_t> made_;               // type indices in the order they were made
};

}  // namespace rg

// SingletonSlot<T>: the one registered instance of T, shared by both singleton kinds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"

namespace rg {

template <class T>
struct SingletonSlot {
    // Empty until an instance registers, and again once that instance is destroyed.
    static inline Ref<T> instance;

    // Registers self, unless another live instance is registered already: then self is a duplicate,
    // disabled at once and its holder destroyed at the end of the frame. A registration that
    // already names self is accepted. Returns whether self is the instance.
    static bool claim(T& self) {
        T* registered = instance.get();
        if (registered && registered != &self) {
            self.setEnabled(false);
            destroy(self.gameObject());
            return false;
        }
        instance.reset(&self);
        return true;
    }
};

}  // namespace rg

// Ref<T>: a weak handle to a GameObject or Component that reads as empty once its target is destroyed.
#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace rg {

// Ref<T> holds a weak token rather than a raw pointer: components keep references to objects
// that the scene may destroy at any frame (a dinosaur is removed a few seconds after it dies),
// and a destroyed target must read as empty, not dangle. The token is a small counted block
// shared with the target, so copying a Ref costs two integer updates and get() one load.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr_(other.ptr_), block_(other.block_) {
        detail::retain(block_);
    }
    Ref(const Ref& other) : ptr_(other.ptr_), block_(other.block_) { detail::retain(block_); }
    Ref(Ref&& other) noexcept : ptr_(other.ptr_), block_(other.block_) {
        other.ptr_ = nullptr;
        other.block_ = nullptr;
    }
    Ref& operator=(const Ref& other) {
        Ref copy(other);
        swap(copy);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        Ref moved(static_cast<Ref&&>(other));
        swap(moved);
        return *this;
    }
    ~Ref() { detail::release(block_); }

    // The target, or null when there is none or it has been destroyed.
    T* get() const { return block_ && block_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Points at another target (or none).
    void reset(T* target = nullptr) {
        detail::LifeBlock* block = target ? static_cast<const Object*>(target)->lifeBlock() : nullptr;
        detail::retain(block);
        detail::release(block_);
        ptr_ = target;
        block_ = block;
    }

    // Destroyed targets compare equal to null and to each other, as "absent".
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    template <class U>
    friend class Ref;

    void swap(Ref& other) noexcept {
        T* p = ptr_;
        ptr_ = other.ptr_;
        other.ptr_ = p;
        detail::LifeBlock* b = block_;
        block_ = other.block_;
        other.block_ = b;
    }

    T* ptr_ = nullptr;
    detail::LifeBlock* block_ = nullptr;
};

}  // namespace rg

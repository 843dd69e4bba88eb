// Object: what GameObject and Component share — a liveness token that Ref<T> watches.
#pragma once

#include <cstdint>

namespace rg {

namespace detail {
// Shared between an object and every Ref to it. The object holds one count while it lives;
// the block outlives the object while any Ref still points at it.
struct LifeBlock {
    std::uint32_t refs = 0;
    bool alive = true;  // false from the moment destruction takes effect
};

inline void retain(LifeBlock* b) {
    if (b) ++b->refs;
}
inline void release(LifeBlock* b) {
    if (b && --b->refs == 0) delete b;
}
}  // namespace detail

class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True once destruction has taken effect (end of the frame of destroy(), or scene unload).
    bool isDestroyed() const { return destroyed_; }

    // The token Ref<T> holds; created on first use so unreferenced objects pay nothing.
    detail::LifeBlock* lifeBlock() const;

  protected:
    Object() = default;
    virtual ~Object();

    // Flips every Ref to this object to empty; memory may stay a little longer.
    void markDestroyed();

  private:
    mutable detail::LifeBlock* block_ = nullptr;
    bool destroyed_ = false;
};

}  // namespace rg

// FunctionRef<R(Args...)>: a borrowed callable for the length of one call — what std::function
// is to a stored callback, this is to a visitor passed down a walk: no copy, no heap, so a walk
// made every frame costs no allocation whatever its lambda captures.
//
//   void forEachThing(FunctionRef<void(Thing&)> visit);
//   forEachThing([&](Thing& t) { total += t.weight; });
//
// It must not outlive the callable it refers to (keep it a parameter, never a field).
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace rg {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
  public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
        FunctionRef(F&& fn)  // NOLINT: converts implicitly, as std::function does
        : target_(const_cast<void*>(static_cast<const void*>(std::addressof(fn)))),
          call_([](void* target, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(target))(std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return call_(target_, std::forward<Args>(args)...); }

  private:
    void* target_;
    R (*call_)(void*, Args...);
};

}  // namespace rg

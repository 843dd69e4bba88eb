// Event<Args...>: a multicast notification; each listener may name the object it is bound to.
//
// A listener bound to a target object (a button's click calling a handler on some component)
// is skipped and dropped once that target is destroyed. Listeners added or removed while the
// event runs take effect from the next invoke.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace rg {

struct EventHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventHandle, EventHandle) = default;
};

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    // --- Listeners
    EventHandle add(Listener fn, const Object* target = nullptr) {
        EventHandle h{++lastId_};
        entries_.push_back(Entry{h.id, std::move(fn), Ref<const Object>(target), target != nullptr});
        return h;
    }
    void remove(EventHandle handle) {
        for (auto& e : entries_) {
            if (e.id == handle.id) e.removed = true;
        }
        if (depth_ == 0) compact();
    }
    void removeAllListeners() {
        for (auto& e : entries_) e.removed = true;
        if (depth_ == 0) compact();
    }

    // --- Inspecting (for tests and the scene dump)
    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += live(e) ? 1 : 0;
        return n;
    }
    // The target of the i-th live listener, or null when it has none.
    const Object* target(std::size_t index) const {
        for (const auto& e : entries_) {
            if (live(e) && index-- == 0) return e.target.get();
        }
        return nullptr;
    }

    // --- Calling, in the order listeners were added
    void invoke(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!live(entries_[i])) continue;
            Listener fn = entries_[i].fn;  // a copy: the listener may remove itself
            fn(args...);
        }
        if (--depth_ == 0) compact();
    }

  private:
    struct Entry {
        std::uint64_t id;
        Listener fn;
        Ref<const Object> target;
        bool bound;  // had a target when added
        bool removed = false;
    };
    static bool live(const Entry& e) { return !e.removed && (!e.bound || e.target); }
    void compact() {
        std::erase_if(entries_, [](const Entry& e) { return !live(e); });
    }

    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
    int depth_ = 0;
};

}  // namespace rg

/*
 * Passes a component's requests on to the object that owns it and, through that object, to the
 * engine. Enabling and disabling end in the engine, which delivers the hooks, while routines and
 * delayed calls go to its scheduler together with the component they belong to.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace rg {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

const std::string& Component::name() const {
    return owner_->name();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || isDestroyed()) return;
    // Enabling under an inactive object changes only the flag. Disabling is forwarded either way,
    // because deactivateComponent ignores a component that is not live.
    if (enabled && owner_->activeInHierarchy()) {
        owner_->engine().activateComponent(*this);
    } else if (!enabled) {
        owner_->engine().deactivateComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!owner_->activeInHierarchy() || isDestroyed()) {
        log::warn("routine not started: '{}' is inactive", owner_->path());
        return {};
    }
    usedScheduler_ = true;
    return owner_->engine().scheduler().start(*this, routine.release());
}

void Component::stopRoutine(RoutineHandle handle) {
    owner_->engine().scheduler().stop(handle);
}

void Component::stopAllRoutines() {
    // componentDestroyed calls this for each component, so one that never used the scheduler skips
    // the search.
    if (usedScheduler_) owner_->engine().scheduler().stopAll(*this);
}

bool Component::isRunning(RoutineHandle handle) const {
    return owner_->engine().scheduler().isRunning(handle);
}

InvokeHandle Component::invoke(std::function<void()> fn, float seconds) {
    usedScheduler_ = true;
    return owner_->engine().scheduler().invoke(*this, std::move(fn), seconds);
}

void Component::cancelInvoke(InvokeHandle handle) {
    owner_->engine().scheduler().cancel(handle);
}

void Component::cancelAllInvokes() {
    if (usedScheduler_) owner_->engine().scheduler().cancelAll(*this);
}

}  // namespace rg

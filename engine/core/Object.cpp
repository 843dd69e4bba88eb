/*
 * Manages the liveness block that an object shares with its Refs, which may outlive the object.
 */
#include "engine/core/Object.h"

namespace rg {

detail::LifeBlock* Object::lifeBlock() const {
    if (!block_) {
        block_ = new detail::LifeBlock;
        block_->refs = 1;  // the object's own count
        // A block first asked for after destruction starts out dead, so a late Ref reads empty
        // too.
        block_->alive = !destroyed_;
    }
    return block_;
}

void Object::markDestroyed() {
    destroyed_ = true;
    if (block_) block_->alive = false;
}

Object::~Object() {
    markDestroyed();
    detail::release(block_);
}

}  // namespace rg

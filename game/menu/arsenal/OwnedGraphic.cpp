/*
 * Shows or hides the marker by switching its whole object, label included; the key is read from
 * that label on each call, never stored.
 */
#include "game/menu/arsenal/OwnedGraphic.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace rg {

namespace {
// key() returns a reference, so its empty answer must outlive the call.
const std::string kNoKey;
}

const std::string& OwnedGraphic::key() const {
    const Text* label = myText.get();
    return label ? label->text() : kNoKey;
}

void OwnedGraphic::setOwned(bool owned) {
    gameObject().setActive(owned);
}

std::string OwnedGraphic::describe() const {
    return fmt::format("key=\"{}\" owned={}", key(), gameObject().activeSelf());
}

}  // namespace rg

/*
 * Polls the save-failure flag on each update and switches the notice object only when the flag
 * changes; describe() reports from that remembered state.
 */
#include "game/control/SaveStatusNotice.h"

#include "engine/core/GameObject.h"
#include "game/data/GlobalDataHandler.h"

namespace rg {

void SaveStatusNotice::update() {
    const bool failing = GlobalDataHandler::Instance(gameObject().engine()).savesFailing();
    if (failing == m_shown) return;
    // Stored before the notice is looked up, so describe() stays right even when no notice object
    // is set.
    m_shown = failing;
    if (GameObject* shownObject = notice.get()) shownObject->setActive(failing);
}

std::string SaveStatusNotice::describe() const {
    if (!m_shown) return "saving=ok";
    return "saving=failing (" + GlobalDataHandler::Instance(gameObject().engine()).saveError() + ")";
}

}  // namespace rg

/*
 * Builds the link by joining the details prefix and the application id, then hands it to the
 * platform's URL opener.
 */
#include "game/control/StorePage.h"

#include "engine/core/SystemActions.h"

namespace rg {

std::string storePageLink() {
    return std::string(kStoreDetailsLink) + std::string(kApplicationId);
}

bool openStorePage() {
    return openUrl(storePageLink());
}

}  // namespace rg

#include "game/autoplay/ShopReading.h"

#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/data/WeaponState.h"
#include "game/menu/arsenal/ArsenalRifles.h"
#include "game/menu/garage/GarageVehicles.h"
#include "game/menu/missions/MissionsMenuUI.h"

namespace rg {

namespace {

ShopRifle readRifle(std::string_view key, const WeaponModel& model, const GlobalGameController& game) {
    ShopRifle rifle;
    rifle.key = std::string(key);
    rifle.price = model.price;
    rifle.owned = game.isWeaponOwned(key);
    rifle.base = model.modelWeaponStats;
    WeaponState state;
    state.initWeaponStateWithKey(key);
    for (UpgradeType type : kAllUpgradeTypes) {
        const std::size_t index = static_cast<std::size_t>(type);
        const std::int32_t count = model.howManyUpgradesOfThisType(type);
        for (std::int32_t n = 1; n <= count; ++n) {
            const GenericUpgradeModel* step = model.getUpgradeModelForKey(type, n);
            rifle.steps[index].push_back({step ? static_cast<std::int32_t>(step->price) : 0,
                                          step ? step->upgradModelStats : WeaponStats()});
        }
        rifle.levels[index] = state.getCurrentUpgradeState(type);
    }
    return rifle;
}

bool drivingOpen(const GlobalDataHandler& data) {
    for (std::int32_t region = 1; region <= MissionsMenuUI::regionCount(); ++region)
        if (data.getTotalNumberOfPlistLevels("driving", region) > 0 && !data.getMissionTypeLockStatus(region, "driving"))
            return true;
    return false;
}

void readVehicles(ShopState& shop, const GlobalGameController& game, GlobalDataHandler& data) {
    shop.equippedVehicle = game.getEquipedCarKey();
    shop.vehicleHealth = data.getCarHealth(shop.equippedVehicle);
    shop.drivingOpen = drivingOpen(data);
    for (std::string_view name : kGarageVehicleNames) {
        const std::string key = vehicleKeyOf(name);
        if (const std::shared_ptr<const CarModel> model = data.getCarModelForKey(key))
            shop.vehicles.push_back({key, model->price, model->durability, game.isCarOwned(key)});
    }
}

}  // namespace

ShopState readShop() {
    const GlobalGameController& game = GlobalGameController::Instance();
    GlobalDataHandler& data = GlobalDataHandler::Instance();
    ShopState shop;
    shop.money = game.getMoney();
    shop.equipped = game.getEquipedWeaponKey();
    if (game.selectedLevel) shop.required = game.selectedLevel->myStats;
    for (std::string_view key : kArsenalRifleKeys) {
        if (const std::shared_ptr<const WeaponModel> model = data.getWeaponModelForKey(key))
            shop.rifles.push_back(readRifle(key, *model, game));
    }
    readVehicles(shop, game, data);
    return shop;
}

}  // namespace rg

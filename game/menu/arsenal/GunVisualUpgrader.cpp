/*
 * Shows a rifle's upgrades by keeping one piece active in each of three lists, with the bought
 * level as the index: level 0 is the first piece, level 2 the third. The lists must be filled
 * before levels are applied, for which takePieces reads the model's groups. A whole status swaps
 * the pieces at once, while a single upgrade also slides its piece into place; both go through
 * showPiece, which brings a level into the list's range.
 */
#include "game/menu/arsenal/GunVisualUpgrader.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace rg {

namespace {

constexpr std::array<const char*, 6> kUpgradeNames = {"Muzzle", "Ammo", "Body", "Grip", "Scope", "Clip"};

// The index of the one piece shown, or -1.
int shownIndex(const std::vector<Ref<GameObject>>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i] && pieces[i]->activeSelf()) return static_cast<int>(i);
    }
    return -1;
}

// The pieces of one kind, in level order, from the group that holds them.
std::vector<Ref<GameObject>> piecesOf(GameObject& rifle, const std::string& group) {
    std::vector<Ref<GameObject>> pieces;
    if (const GameObject* holder = rifle.find(group)) {
        // The order of the children is the level order, so moving a piece within its group changes
        // the level it stands for. A missing group gives an empty list, which showPiece passes
        // over.
        for (GameObject& piece : holder->children()) pieces.emplace_back(piece);
    }
    return pieces;
}

}  // namespace

void GunVisualUpgrader::takePieces(GameObject& rifle, const std::string& model) {
    scopeUpgrades = piecesOf(rifle, model + "/scopes");
    muzzleUpgrades = piecesOf(rifle, model + "/muzzle_brakes");
    magazineUpgrades = piecesOf(rifle, model + "/magazines");
}

std::string GunVisualUpgrader::UpgradeName(std::int32_t upgradeNumber) {
    // Both ends are tested before the cast to an unsigned index: 4 gives "Scope", while 6 or -1
    // gives the fallback text and a warning.
    if (upgradeNumber < 0 || upgradeNumber >= static_cast<std::int32_t>(kUpgradeNames.size())) {
        log::warn("Button clicked not recognized");
        return "NOT_IMPLEMENTED;";
    }
    return kUpgradeNames[static_cast<std::size_t>(upgradeNumber)];
}

const std::string& GunVisualUpgrader::key() const {
    return gunKey.empty() ? gameObject().name() : gunKey;
}

void GunVisualUpgrader::onEnable() {
    // Levels set on the component take precedence, and the saved state is then not read at all.
    if (levels) {
        updateGunWithUpgrades(*levels);
        return;
    }
    myWeaponState.initWeaponStateWithKey(key());
    updateGunWithUpgrades(myWeaponState.myUpgradeStatus);
}

void GunVisualUpgrader::updateGunWithUpgrades(const WeaponUpgradeStatus& status) {
    updateWeaponLookWithUpdateNumbers(status.scopeUpgrade, status.barrelUpgrade, status.clipUpgrade);
}

void GunVisualUpgrader::updateWeaponLookWithUpdateNumbers(std::int32_t scope, std::int32_t muzzle,
                                                          std::int32_t magazine) {
    showPiece(scopeUpgrades, scope, "scope");
    showPiece(muzzleUpgrades, muzzle, "muzzle brake");
    showPiece(magazineUpgrades, magazine, "magazine");
}

void GunVisualUpgrader::updateGunWithUpgrade(std::int32_t upgradeNumber, const WeaponUpgradeStatus& status) {
    // The numbers are positions in kUpgradeNames: 0 is "Muzzle", 4 "Scope" and 5 "Clip". The other
    // kinds have no piece list here, so they change nothing on the model.
    switch (upgradeNumber) {
        case 0:
            slideIn(muzzleUpgrades, status.barrelUpgrade, "muzzle brake", {kSlideDistance, 0.0f, 0.0f});
            break;
        case 4:
            slideIn(scopeUpgrades, status.scopeUpgrade, "scope", {0.0f, kSlideDistance, 0.0f});
            break;
        case 5:
            slideIn(magazineUpgrades, status.clipUpgrade, "magazine", {0.0f, -kSlideDistance, 0.0f});
            break;
        default:
            break;
    }
}

GameObject* GunVisualUpgrader::showPiece(std::vector<Ref<GameObject>>& pieces, std::int32_t level,
                                         const char* kind) {
    // Must come before the clamping: an empty list would make last -1, and std::clamp requires
    // that its lower bound not exceed the upper.
    if (pieces.empty()) return nullptr;
    const auto last = static_cast<std::int32_t>(pieces.size()) - 1;
    if (level < 0 || level > last) {
        log::warn("{}: no {} for level {} of {}; showing piece {}", gameObject().path(), kind, level, key(),
                  std::clamp(level, 0, last));
    }
    // With three pieces last is 2, so level 5 shows piece 2 and level -1 shows piece 0, each after
    // the warning above.
    const auto shown = static_cast<std::size_t>(std::clamp(level, 0, last));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (GameObject* piece = pieces[i].get()) piece->setActive(i == shown);
    }
    return pieces[shown].get();
}

void GunVisualUpgrader::slideIn(std::vector<Ref<GameObject>>& pieces, std::int32_t level, const char* kind,
                                glm::vec3 offset) {
    GameObject* piece = showPiece(pieces, level, kind);
    if (!piece) return;
    Transform& t = piece->transform();
    // Read before the piece is moved, because it is both the base of the offset and the place
    // where the slide ends.
    const glm::vec3 rest = t.position();
    t.setPosition(rest + offset);
    // One axis is animated, so an offset must lie along x or y alone; a second component would
    // stay in the position after the slide. The muzzle brake comes in along x, the scope from
    // positive y and the magazine from negative y.
    if (offset.x != 0.0f) {
        tween::moveX(t, rest.x, kSlideSeconds);
    } else {
        tween::moveY(t, rest.y, kSlideSeconds);
    }
}

std::string GunVisualUpgrader::describe() const {
    return fmt::format("key=\"{}\" scope={} muzzle={} magazine={}", key(), shownIndex(scopeUpgrades),
                       shownIndex(muzzleUpgrades), shownIndex(magazineUpgrades));
}

}  // namespace rg

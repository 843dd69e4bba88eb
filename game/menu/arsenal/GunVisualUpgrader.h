// GunVisualUpgrader: shows on one rifle model the scope, muzzle brake and magazine that match the
// rifle's upgrade levels, and slides a newly bought one into place. Piece i of each list is the
// one shown at level i (piece 0 on a rifle without upgrades); a level beyond the model's pieces
// shows its last piece, with a warning naming the rifle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/WeaponState.h"
#include "game/data/WeaponUpgradeStatus.h"

namespace rg {

class GameObject;

class GunVisualUpgrader : public Component {
  public:
    static constexpr float kSlideDistance = 10.0f;  // how far away a bought piece starts
    static constexpr float kSlideSeconds = 0.5f;

    // --- Set in the scene
    std::vector<Ref<GameObject>> scopeUpgrades, muzzleUpgrades, magazineUpgrades;
    std::string gunKey;  // the rifle's key; empty: the object's own name
    // The levels shown on each enable; empty: the rifle's saved levels, read on each enable.
    std::optional<WeaponUpgradeStatus> levels;

    // Fills the three lists from a rifle model's groups (RifleModel's scopes, muzzle_brakes and
    // magazines under `model`, the path of its "sniper<N>" below `rifle`).
    void takePieces(GameObject& rifle, const std::string& model);

    // --- Showing the pieces
    // The pieces of all three kinds for these levels.
    void updateGunWithUpgrades(const WeaponUpgradeStatus& status);
    void updateWeaponLookWithUpdateNumbers(std::int32_t scope, std::int32_t muzzle, std::int32_t magazine);
    // The piece of one upgrade type (its index, Muzzle 0 .. Clip 5) for `status`, slid in: a muzzle
    // brake from the world's right, a scope from above, a magazine from below. The other types
    // have no piece of their own and nothing moves.
    void updateGunWithUpgrade(std::int32_t upgradeNumber, const WeaponUpgradeStatus& status);

    // "Muzzle", "Ammo", "Body", "Grip", "Scope", "Clip" by index; anything else is logged and
    // gives "NOT_IMPLEMENTED;".
    static std::string UpgradeName(std::int32_t upgradeNumber);

    const std::string& key() const;  // gunKey, or the object's name when that is empty

    void onEnable() override;
    std::string describe() const override;

  private:
    // Hides every piece of the list and shows the one for `level`; returns it, or null for an
    // empty list.
    GameObject* showPiece(std::vector<Ref<GameObject>>& pieces, std::int32_t level, const char* kind);
    // Shows the piece for `level` and slides it in from `offset` away, over kSlideSeconds.
    void slideIn(std::vector<Ref<GameObject>>& pieces, std::int32_t level, const char* kind,
                 glm::vec3 offset);

    WeaponState myWeaponState;
};

}  // namespace rg

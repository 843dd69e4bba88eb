// UpgradeShowcase: the rifle on the stand while the upgrades window is open. The menu camera
// leaves its place and glides to the piece of the rifle that the selected upgrade type changes
// (muzzle brake, bullet case, body, trigger, scope or magazine) and turns to look at it, framing
// it whole and large beside the window (PieceFraming); a bought piece slides into place and glows
// for a moment. Leaving the window puts the camera back.
//
// It lives on the holder of the stand's rifles (the navigator adds it unless the scene has), which
// hangs under the camera everywhere but here: entering the window takes the holder off the camera,
// with the stand and its light, so the camera can move round it, and leaving puts them back. The
// scene's single instance.
//
// Pieces are found under the holder by path: <key>/player_weapon/sniper<N>/muzzle_brakes/
// muzzle_brake<i>, .../scopes/scope<i>, .../magazines/magazine<i>, .../bullet_case, .../body and
// .../trigger, N being the rifle's number (1 for "M24" .. 7 for "Blaze A80").
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ExpiringSingleton.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "game/menu/arsenal/PieceFraming.h"

namespace rg {

class Button;
class GameObject;
class MainMenuUINavigator;
class MeshRenderer;
class Transform;
class UpgradesMenuButtonsPanelUI;

class UpgradeShowcase : public ExpiringSingleton<UpgradeShowcase> {
  public:
    static constexpr std::int32_t kNoneSelected = 99;
    // Even the smallest piece is framed with this share of the rifle's size round it, so the
    // player sees where on the rifle it sits.
    static constexpr float kLeastShareOfRifle = 0.16f;
    static constexpr glm::vec3 kFacing{0.0f, 90.0f, 0.0f};  // the status rifle's world pose here
    static constexpr const char* kFirstButton = "Buttons panel/Muzzle Button";  // under the window
    static constexpr const char* kUpgradeMaterial = "Materials/upgrade";

    float rotationSpeed = 6.0f;    // share of the turn to the look point made per second
    float repositionSpeed = 4.0f;  // share of the glide made per second
    float blendDuration = 4.0f;    // share of the glow made per second

    Ref<Button> _firstButton;  // selected on entry; the upgrades window's Muzzle button unless set
    Ref<GameObject> theObj;    // the focused piece; empty for none
    Ref<GameObject> cameraObj;
    Ref<MainMenuUINavigator> menuInfo;
    bool _READY = false;                                 // the camera follows theObj
    glm::quat standardRotation{1.0f, 0.0f, 0.0f, 0.0f};  // the camera's world pose outside the window
    glm::vec3 standardPosition{0.0f};
    std::int32_t currentUpgSelected = kNoneSelected;  // the type index whose piece is focused
    bool canRotateWeapon = true;  // showcase models may turn by themselves (not in this window)
    CameraPose framing;           // where the camera is gliding to for the focused piece
    // What `framing` was worked out for. Finding the piece and measuring the rifle walks the
    // model and builds paths, so it is done again only when one of these changes, not each frame.
    struct FramedFor {
        const GameObject* focused = nullptr;
        int screenWidth = 0, screenHeight = 0;
        bool operator==(const FramedFor&) const = default;
    };
    FramedFor framedFor_;
    Ref<UpgradesMenuButtonsPanelUI> upgradeMenu;  // registers itself each time it shows
    Ref<Button> currentB;                         // the selected upgrade button
    bool _alreadySet = false;                     // the holder stands in its status-window place
    bool _doUpgradeBlend = false, _doRevertBlend = false;
    MaterialPtr normalMat, upgradeMat, standardMat;
    Ref<MeshRenderer> sniperRend;  // the piece that glows

    // --- Called by the navigator and the upgrades window
    // Takes the camera to the equipped rifle's first muzzle brake; only while the upgrades window
    // is current.
    void EnteringThisMenu();
    // Puts the camera and the holder back, when it had taken them.
    void ResetCameraSettings();
    // Frames the piece of the type selected in the upgrades window; nothing when it is framed already.
    void SetCorrectPieceData();
    // Slides the newly bought piece of the selected type in and makes it the one that glows.
    void doAnUpgradeNinjaStyle();
    // The glow: a second towards the highlight, half a second back to the rifle's finish.
    Routine DoBlendMaterial();

    // --- Lookups
    // The equipped rifle's number (0 for a key outside the seven); loads its finish as standardMat.
    std::int32_t EquippedSniperID();
    std::string UpgradeName() const;            // of the selected type
    std::int32_t UpgradeToBlendNumber() const;  // the selected type's level + 1: the piece shown
    std::int32_t UpgradeNumber() const;         // the selected type's index + 1

    void start() override;
    void update() override;
    void onDisable() override;
    std::string describe() const override;

  protected:
    void onSingletonAwake() override;

  private:
    std::int32_t selectedType() const;  // the upgrades window's, or 0 without one
    std::string equippedKey() const;
    // The piece at `suffix` below the equipped rifle's model part; null when it has none.
    GameObject* piece(const std::string& suffix);
    void focus(GameObject* focused, GameObject* rendered);
    void stopTurning();
    void recordCameraPlace();
    void followPiece();
    CameraPose frameFocusedPiece() const;

  public:
    // The world box the camera frames: the focused piece's, or for a kind of piece (scopes,
    // muzzle brakes, magazines) the box round those of that kind on show; nothing when nothing
    // of it is on show.
    std::optional<Bounds> framedBox() const;

  private:
    void blendStep();
    void endBlend();

    bool cameraRecorded_ = false;
    bool holdsCamera_ = false;     // entered and not yet reset
    glm::vec3 statusPlace_{0.0f};  // the holder's place under the camera
    // The holder, and the stand and its light with it, each with what it hung under before it
    // was taken off the camera.
    struct Carried {
        Ref<Transform> part, parent;
    };
    std::array<Carried, 3> carried_;
    std::shared_ptr<Material> glow_;  // the glowing piece's own material while it blends
    Ref<MeshRenderer> glowing_;       // the renderer wearing it
};

}  // namespace rg

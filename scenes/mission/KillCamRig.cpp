/*
 * Assembles the kill cam's camera, bullet and caption, then fills a KillCam's references from
 * them, the player's rig and the GameManager. Camera, bullet and caption are built inactive, while
 * the root carrying the KillCam stays active so it can switch them on. The player's rifle and
 * camera and the manager's InputPanal are read during the build, so they must be set beforehand.
 */
#include "scenes/mission/KillCamRig.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/mission/GameManager.h"
#include "game/mission/HudCover.h"
#include "game/mission/KillCam.h"
#include "game/world/MissionLook.h"
#include "game/world/Palette.h"
#include "kits/character/SniperRifle.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/mission/PlayerRig.h"

namespace rg {

namespace {

constexpr float kFieldOfView = 42.0f;

GameObject& buildCaption(GameObject& canvas) {
    GameObject& overlay = addStretched(canvas, "Kill Cam");
    // Clear, but it takes the tap that skips, so the tap reaches nothing behind it.
    addStretched(overlay, "Blocker").addComponent<Image>(glm::vec4(0.0f));
    // `edge` serves as both anchor and pivot height: 1 hangs a bar down from the top of the
    // screen, 0 stands one on the bottom. Each is as wide as the canvas and 90 tall.
    for (const auto& [name, edge] : {std::pair{"Top Bar", 1.0f}, std::pair{"Bottom Bar", 0.0f}}) {
        addPlaced(overlay, name, {0, edge}, {1, edge}, {0.5f, edge}, {0, 0}, {0, 90})
            .addComponent<Image>(glm::vec4(0.0f, 0.0f, 0.0f, 0.85f))
            .setRaycastTarget(false);
    }
    addPlaced(overlay, "Caption", {0, 1}, {0, 1}, {0, 1}, {48.0f, -18.0f}, {600.0f, 56.0f})
        .addComponent<Text>("KILL CAM", typeSize::title, palette::gold, TextAlignment::MiddleLeft)
        .setBold(true);
    addPlaced(overlay, "Skip", {1, 0}, {1, 0}, {1, 0}, {-48.0f, 18.0f}, {600.0f, 56.0f})
        .addComponent<Text>("Tap to skip", typeSize::label, glm::vec4(1.0f), TextAlignment::MiddleRight);
    overlay.setActive(false);
    return overlay;
}

}  // namespace

KillCam& buildKillCam(const MissionLook& look, const PlayerRig& player, GameObject& canvas, HudCover& cover,
                      GameManager& game) {
    GameObject& root = createGameObject("Kill Cam");
    GameObject& eye = createGameObject("Camera", &root.transform());
    Camera& lens = eye.addComponent<Camera>();
    dressCamera(lens, look);
    lens.setFieldOfView(kFieldOfView);
    eye.addComponent<AudioListener>();
    // Inactive, so its lens and listener do not compete with the player's.
    eye.setActive(false);

    GameObject& bullet = addGroup(root, "Bullet");
    // The capsule is tipped 90 degrees to lie along z. The tracer, 1.4 long and centred at -0.8,
    // runs from -0.1 back to -1.5, so it trails a round that flies towards +z.
    addPart(bullet, "Round", MeshBuilder().capsule(0.05f, 0.3f, 8, palette::brass, {{0, 0, 0}, {90, 0, 0}}));
    addPart(bullet, "Tracer", MeshBuilder().box({0.03f, 0.03f, 1.4f}, glm::vec4(1.0f, 0.93f, 0.6f, 1.0f),
                                                {{0, 0, -0.8f}}));
    bullet.setActive(false);

    GameObject& caption = buildCaption(canvas);
    KillCam& killCam = root.addComponent<KillCam>();
    killCam.rifle = player.rifle;
    killCam.camera = eye;
    killCam.playerCamera = player.camera;
    killCam.bullet = bullet;
    killCam.overlay = caption;
    killCam.controls = game.InputPanal;
    // The caption joins the HudCover's list of covers, so it is counted among the things that lie
    // over the HUD.
    cover.covers.emplace_back(caption);
    // Gives the manager its way to reach the kill cam, once every reference above has been filled.
    game.killCam = killCam;
    return killCam;
}

}  // namespace rg

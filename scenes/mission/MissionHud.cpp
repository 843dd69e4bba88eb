/*
 * Builds a mission's whole canvas: scope overlay, controls, HUD, cut-scene bars, menus and loading
 * screen. The small builders create the widgets and write references to them into shared parts
 * structs, which buildHud hands to HudReadout and ShotFeedback once they are filled. Other
 * builders add a component of their own and wire it to the GameManager and, where shots matter,
 * the player's rifle. buildMissionHud runs them in order and finally gives the GameManager the
 * panels for play, input and cut scene.
 */
#include "scenes/mission/MissionHud.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/control/MissionOptions.h"
#include "game/mission/GameManager.h"
#include "game/mission/GamePlayUIManager.h"
#include "game/mission/HudCover.h"
#include "game/mission/KillPop.h"
#include "game/mission/MissionHints.h"
#include "game/mission/ObjectiveLine.h"
#include "game/mission/ShotFeedback.h"
#include "game/mission/ShotMarker.h"
#include "game/mission/ThreatArrows.h"
#include "game/world/HudReadout.h"
#include "game/world/Palette.h"
#include "kits/character/MissionControls.h"
#include "kits/character/PlayerInput.h"
#include "kits/character/ScopeOverlay.h"
#include "kits/character/SniperRifle.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/LoadingScreen.h"
#include "scenes/mission/MissionChoice.h"
#include "scenes/mission/MissionMenus.h"
#include "scenes/mission/PlayerRig.h"

namespace rg {

namespace {

constexpr float kMargin = 32.0f;
constexpr int kThreatArrows = 6;
// Anchors are fractions of the parent with y pointing up, so {0, 1} is the top left corner.
// Offsets from the top or right edge must be negative to move a panel inwards.
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kBottomRight{1.0f, 0.0f};
constexpr glm::vec4 kSoftText{0.79f, 0.83f, 0.87f, 1.0f};

// One value serves as both anchors and as the pivot, so the panel's own corner is measured from
// the same corner of its parent. The ammo panel, at {-70, 324} from the bottom right, has its
// right edge 70 in from the side and its bottom edge 324 up. Raycasts are off so the panel does
// not catch presses meant for something behind it.
Image& panelAt(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Image& image = addPlaced(parent, std::move(name), anchor, anchor, anchor, position, size)
                       .addComponent<Image>(palette::panel, ImageShape::RoundedRectangle, 16.0f);
    image.setRaycastTarget(false);
    return image;
}

// The train's damage bar, full at 100: "TRAIN", the bar, the percentage.
Slider& buildTrainBar(GameObject& hud, HudReadout::Parts& parts) {
    GameObject& panel = panelAt(hud, "Train", kTop, {0.0f, -kMargin}, {760.0f, 92.0f}).gameObject();
    addLabel(panel, "Label", "TRAIN", {-300.0f, 0.0f}, {120.0f, 60.0f}, typeSize::label, kSoftText,
             TextAlignment::MiddleLeft, true);
    // The bar is 480 wide and centred at x 20, so it spans -220 to 260 in the panel. Widening it
    // means moving the label on its left and the percentage on its right.
    GameObject& bar = addCentred(panel, "Damage Bar", {20.0f, 0.0f}, {480.0f, 30.0f});
    bar.addComponent<Image>(palette::slate, ImageShape::RoundedRectangle, 15.0f).setRaycastTarget(false);
    GameObject& fill = addStretched(bar, "Fill");
    // The fill shows the bites left (HudReadout), not the slider's value.
    Image& fillImage = fill.addComponent<Image>(palette::tickGreen, ImageShape::RoundedRectangle, 15.0f);
    fillImage.setRaycastTarget(false);
    fillImage.setFillMethod(FillMethod::Horizontal);
    Slider& slider = bar.addComponent<Slider>();
    // The range is set before the value so that the full value lies within it. The bar only
    // displays, hence no interaction.
    slider.setRange(0.0f, GameManager::kFullTrain);
    slider.setInteractable(false);
    slider.setValue(GameManager::kFullTrain);
    parts.trainBar = slider;
    parts.trainFill = fillImage;
    parts.trainPercent = addLabel(panel, "Percent", "100%", {315.0f, 0.0f}, {110.0f, 60.0f}, typeSize::label,
                                  glm::vec4(1.0f), TextAlignment::MiddleRight, true);
    return slider;
}

// Kills and shots at the top left, their figures right-aligned.
void buildScore(GameObject& hud, HudReadout::Parts& parts) {
    GameObject& panel = panelAt(hud, "Score", kTopLeft, {kMargin, -kMargin}, {400.0f, 92.0f}).gameObject();
    // Builds one caption, icon and value group and returns the value's text, the only part that is
    // kept for updating. The boxes are 190 wide at x -100 and 100, spanning -195 to -5 and 5 to
    // 195, which just fits the 400 wide panel.
    const auto figure = [&](std::string name, std::string caption, float x, ImageShape icon, glm::vec4 tint) {
        GameObject& box = addCentred(panel, std::move(name), {x, 0.0f}, {190.0f, 80.0f});
        addShape(box, "Icon", tint, icon, {-70.0f, 0.0f}, {36.0f, 36.0f});
        addLabel(box, "Caption", std::move(caption), {0.0f, 22.0f}, {100.0f, 30.0f}, 20, kSoftText,
                 TextAlignment::MiddleLeft, true);
        return &addLabel(box, "Value", "0", {10.0f, -14.0f}, {120.0f, 44.0f}, typeSize::title,
                         glm::vec4(1.0f), TextAlignment::MiddleRight, true);
    };
    parts.kills = *figure("Kills", "KILLS", -100.0f, ImageShape::Cross, palette::dangerRed);
    parts.shots = *figure("Shots", "SHOTS", 100.0f, ImageShape::Circle, palette::gold);
}

void buildPause(GameObject& hud, GamePlayUIManager& ui) {
    GameObject& object =
        addPlaced(hud, "Pause", kTopRight, kTopRight, kTopRight, {-kMargin, -kMargin}, {120, 120});
    object.addComponent<Image>(palette::slate, ImageShape::RoundedRectangle, 16.0f);
    addShape(object, "Icon", glm::vec4(1.0f), ImageShape::Pause, {0.0f, 0.0f}, {52.0f, 52.0f});
    ui.pauseControl = object;
    // The handler holds a Ref and tests it on the click, so a press after the UI manager has gone
    // does nothing instead of reaching through a dead pointer.
    Ref<GamePlayUIManager> target(&ui);
    object.addComponent<Button>().onClick().add(
        [target] {
            if (target) target->TogglePauseMenuPressed();
        },
        &ui);
}

// The clip above the fire button: rounds left of the clip size, and a bar while it reloads.
void buildAmmo(GameObject& hud, HudReadout::Parts& parts) {
    GameObject& panel = panelAt(hud, "Ammo", kBottomRight, {-70.0f, 324.0f}, {300.0f, 84.0f}).gameObject();
    addLabel(panel, "Caption", "CLIP", {-95.0f, 0.0f}, {80.0f, 50.0f}, typeSize::label, kSoftText,
             TextAlignment::MiddleLeft, true);
    parts.clip = addLabel(panel, "Rounds", "5 / 5", {40.0f, 6.0f}, {190.0f, 56.0f}, typeSize::title,
                          glm::vec4(1.0f), TextAlignment::MiddleRight, true);
    // The bar lies just below the rounds: their box reaches down to y -22, and the bar spans -24
    // to -32. It starts empty and undrawn, and is passed on in the parts for HudReadout.
    Image& reload = addShape(panel, "Reload", palette::accentOrange, ImageShape::RoundedRectangle,
                             {40.0f, -28.0f}, {190.0f, 8.0f}, 4.0f);
    reload.setFillMethod(FillMethod::Horizontal);
    reload.setFillAmount(0.0f);
    reload.setDrawn(false);
    parts.reload = reload;
}

// The four arms are all created at the centre, on top of one another; only their shapes are fixed
// here, 4 by 22 for the upright pair and 22 by 4 for the level pair. The object goes to
// ShotFeedback through its parts.
GameObject& buildCrosshair(GameObject& hud) {
    GameObject& cross = addCentred(hud, "Crosshair", {0.0f, 0.0f}, {120.0f, 120.0f});
    addShape(cross, "Dot", glm::vec4(1.0f), ImageShape::Circle, {0.0f, 0.0f}, {8.0f, 8.0f});
    for (const auto& [name, size] :
         {std::pair{"Top", glm::vec2(4, 22)}, std::pair{"Bottom", glm::vec2(4, 22)},
          std::pair{"Left", glm::vec2(22, 4)}, std::pair{"Right", glm::vec2(22, 4)}}) {
        Image& arm =
            addShape(cross, name, glm::vec4(1.0f, 1.0f, 1.0f, 0.9f), ImageShape::Rectangle, {0, 0}, size);
        arm.gameObject().addComponent<Outline>(glm::vec4(0.0f, 0.0f, 0.0f, 0.5f), 2.0f);
    }
    return cross;
}

// Four ticks round the aim point, on the diagonals: white for a hit, gold and bigger for the head.
GameObject& buildMarker(GameObject& hud, std::string name, glm::vec4 colour, float reach, bool head) {
    GameObject& marker = addCentred(hud, std::move(name), {0.0f, 0.0f}, {200.0f, 200.0f});
    const float tick = head ? 34.0f : 24.0f;
    for (int i = 0; i < 4; ++i) {
        // The index gives the signs of the corner: 0 is (1, 1), 1 is (-1, 1), 2 is (1, -1) and 3
        // is (-1, -1).
        const float sx = (i % 2 == 0) ? 1.0f : -1.0f;
        const float sy = (i / 2 == 0) ? 1.0f : -1.0f;
        Image& part = addShape(marker, "Tick " + std::to_string(i + 1), colour, ImageShape::Rectangle,
                               {sx * reach, sy * reach}, {tick, 5.0f});
        // The product of the signs turns the tick along its own diagonal: 45 degrees at (1, 1) and
        // (-1, -1), -45 at the other two. With a reach of 26 the tick's middle is about 37 from
        // the aim point, so a 24 long tick runs from about 25 to 49 and leaves the centre open.
        part.transform().setLocalEulerAngles({0.0f, 0.0f, sx * sy * 45.0f});
    }
    if (head) {
        addLabel(marker, "Label", "HEADSHOT", {0.0f, 70.0f}, {240.0f, 40.0f}, typeSize::label, colour,
                 TextAlignment::MiddleCenter, true)
            .gameObject()
            .addComponent<Outline>(glm::vec4(0.0f, 0.0f, 0.0f, 0.6f), 2.0f);
    }
    marker.setActive(false);
    return marker;
}

// Red washing in from the four edges, clear until the train is hit.
std::array<Ref<Image>, 4> buildDamageFlash(GameObject& hud) {
    GameObject& flash = addStretched(hud, "Damage Flash");
    const glm::vec4 red = palette::dangerRed;
    // The clear end keeps the red's colour and drops only the alpha, so the blend fades out
    // without shifting towards another hue.
    const glm::vec4 clear{red.r, red.g, red.b, 0.0f};
    struct Edge {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, size;
        GradientDirection direction;
        bool redFirst;
    };
    // A size of 0 goes with the axis the anchors already stretch: the top strip spans the full
    // width and is 150 high. redFirst puts the red end on the screen's edge, which is the
    // gradient's first end for the top and left strips and its second for the bottom and right.
    const Edge edges[] = {
        {"Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 150}, GradientDirection::Vertical, true},
        {"Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, GradientDirection::Vertical, false},
        {"Left", {0, 0}, {0, 1}, {0, 0.5f}, {180, 0}, GradientDirection::Horizontal, true},
        {"Right", {1, 0}, {1, 1}, {1, 0.5f}, {180, 0}, GradientDirection::Horizontal, false}};
    std::array<Ref<Image>, 4> images;
    for (std::size_t i = 0; i < 4; ++i) {
        const Edge& e = edges[i];
        GameObject& strip = addPlaced(flash, e.name, e.anchorMin, e.anchorMax, e.pivot, {0, 0}, e.size);
        // The image's own alpha of zero keeps the strip unseen, while the red sits in the
        // gradient. The returned array follows the table's order: top, bottom, left, right.
        Image& image = strip.addComponent<Image>(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
        image.setRaycastTarget(false);
        Gradient& gradient = strip.addComponent<Gradient>(e.redFirst ? red : clear, e.redFirst ? clear : red);
        gradient.direction = e.direction;
        images[i] = image;
    }
    return images;
}

// The objective under the score: what wins the mission and how far along it is.
void buildObjective(GameObject& hud, GameManager& game) {
    // The score panel above is 92 high, so stepping down 104 leaves a gap of 12. The wave panel
    // under the train bar uses the same step; a change of height in either upper panel has to be
    // carried over.
    GameObject& panel = panelAt(hud, "Objective", kTopLeft, {kMargin, -kMargin - 104.0f}, {560.0f, 56.0f}).gameObject();
    Text& line = addLabel(panel, "Text", "", {0.0f, 0.0f}, {520.0f, 50.0f}, typeSize::label, glm::vec4(1.0f),
                          TextAlignment::MiddleLeft, true);
    ObjectiveLine& objective = panel.addComponent<ObjectiveLine>();
    objective.game = game;
    objective.label = line;
}

// An arrow pointing along +x from its centre: a triangle head and a short tail behind it, outlined
// so it reads over sky and grass alike. Its turn is the direction it points.
GameObject& buildEdgeArrow(GameObject& parent, std::string name, glm::vec4 colour, float scale) {
    // The head is the arrow's root and the tail its child, so moving, turning or hiding the
    // returned object takes both along. At scale 1 the head spans -30 to 30 and the tail -45 to
    // -15, an overlap that joins them.
    Image& head = addShape(parent, std::move(name), colour, ImageShape::Play, {0.0f, 0.0f},
                           glm::vec2(60.0f) * scale);
    head.gameObject().addComponent<Outline>(glm::vec4(0.0f, 0.0f, 0.0f, 0.6f), 3.0f);
    Image& tail = addShape(head.gameObject(), "Tail", colour, ImageShape::Rectangle, glm::vec2(-30.0f, 0.0f) * scale,
                           glm::vec2(30.0f, 14.0f) * scale);
    tail.gameObject().addComponent<Outline>(glm::vec4(0.0f, 0.0f, 0.0f, 0.6f), 3.0f);
    return head.gameObject();
}

// Arrows on the screen's edge at threats out of view: a fixed pool, idle until needed.
void buildThreatArrows(GameObject& hud, GameManager& game) {
    GameObject& layer = addStretched(hud, "Threat Arrows");
    ThreatArrows& arrows = layer.addComponent<ThreatArrows>();
    arrows.game = game;
    arrows.dinosaurColour = glm::vec4(1.0f);
    arrows.poacherColour = palette::warningYellow;
    arrows.bitingColour = palette::dangerRed;
    for (int i = 1; i <= kThreatArrows; ++i) {
        GameObject& arrow = buildEdgeArrow(layer, "Arrow " + std::to_string(i), glm::vec4(1.0f), 1.0f);
        ThreatArrow& slot = arrow.addComponent<ThreatArrow>();
        // The lookup is not checked for null: it relies on buildEdgeArrow naming its child "Tail"
        // and giving it an Image. Rename it there and this line must follow.
        slot.tail = arrow.find("Tail")->getComponent<Image>();
        arrows.arrows.emplace_back(slot);
        arrow.setActive(false);
    }
}

// Where a poacher's shot came from: an orange chevron on the edge, for a moment.
void buildShotMarker(GameObject& hud, GameManager& game) {
    GameObject& marker = buildEdgeArrow(hud, "Shot Marker", palette::accentOrange, 1.3f);
    marker.setActive(false);
    // The component sits on the HUD and not on the marker, so the marker can be inactive while the
    // object that carries its logic stays active.
    ShotMarker& shots = hud.addComponent<ShotMarker>();
    shots.game = game;
    shots.marker = marker;
}

// "+kill" or "HEADSHOT" above the crosshair for a moment after each kill.
void buildKillPop(GameObject& hud, GameObject& canvas, const PlayerRig& player, GameManager& game) {
    Text& label = addLabel(hud, "Kill Pop", "+kill", {0.0f, 170.0f}, {520.0f, 64.0f}, typeSize::title,
                           glm::vec4(1.0f), TextAlignment::MiddleCenter, true);
    label.gameObject().addComponent<Outline>(glm::vec4(0.0f, 0.0f, 0.0f, 0.7f), 3.0f);
    KillPop& pop = hud.addComponent<KillPop>();
    pop.game = game;
    pop.rifle = player.rifle;
    pop.label = label;
    // The sound source goes on the canvas, one level above the HUD, so deactivating the HUD object
    // does not deactivate the source's object too.
    pop.source = canvas.addComponent<AudioSource>();
    pop.killColour = glm::vec4(1.0f);
    pop.headColour = palette::gold;
}

// A one-line hint low in the middle, over the view and clear of the controls.
void buildHint(GameObject& hud, const PlayerRig& player, GameManager& game) {
    // Anchored to the middle of the bottom edge, so the box stays 250 above it whatever the canvas
    // height. The text starts empty; box and line are passed separately to MissionHints.
    Image& box = panelAt(hud, "Hint", {0.5f, 0.0f}, {0.0f, 250.0f}, {1180.0f, 64.0f});
    Text& line = addLabel(box.gameObject(), "Text", "", {0.0f, 0.0f}, {1140.0f, 56.0f}, typeSize::label,
                          glm::vec4(1.0f), TextAlignment::MiddleCenter);
    MissionHints& hints = hud.addComponent<MissionHints>();
    hints.game = game;
    hints.rifle = player.rifle;
    hints.box = box.gameObject();
    hints.label = line;
}

// Order matters here: the builders fill readout and feedback first, and the two components that
// take those parts are added afterwards. Adding either component earlier would hand it parts with
// references still unset.
GameObject& buildHud(GameObject& canvas, const PlayerRig& player, GameManager& game, GamePlayUIManager& ui) {
    GameObject& hud = addStretched(canvas, "HUD");
    HudReadout::Parts readout;
    ShotFeedback::Parts feedback;
    feedback.flash = buildDamageFlash(hud);
    // buildTrainBar both records the slider in the readout and returns it. The GameManager's
    // reference must be set before the next line, which copies it into the feedback parts.
    game.DamageTakingSlider = buildTrainBar(hud, readout);
    feedback.trainBar = game.DamageTakingSlider;
    GameObject& wave = panelAt(hud, "Wave", kTop, {0.0f, -kMargin - 104.0f}, {320.0f, 56.0f}).gameObject();
    readout.wave = addLabel(wave, "Text", "GET READY", {0.0f, 0.0f}, {300.0f, 50.0f}, typeSize::label,
                            palette::gold, TextAlignment::MiddleCenter, true);
    buildScore(hud, readout);
    buildPause(hud, ui);
    buildAmmo(hud, readout);
    feedback.crosshair = buildCrosshair(hud);
    feedback.hitMarker = buildMarker(hud, "Hit Marker", glm::vec4(1.0f), 26.0f, false);
    feedback.headMarker = buildMarker(hud, "Head Shot", palette::gold, 34.0f, true);
    hud.addComponent<HudReadout>(game, player.rifle, readout);
    hud.addComponent<ShotFeedback>(player.rifle, feedback);
    buildObjective(hud, game);
    buildThreatArrows(hud, game);
    buildShotMarker(hud, game);
    buildKillPop(hud, canvas, player, game);
    buildHint(hud, player, game);
    return hud;
}

// Black bars above and below, and the mission's name and place in the lower one.
GameObject& buildCutSceneOverlay(GameObject& canvas, const MissionChoice& mission) {
    GameObject& overlay = addStretched(canvas, "Cut Scene");
    // The edge value is both the anchor height and the vertical pivot, so each bar grows inwards
    // from its side: 1 hangs 130 down from the top, 0 stands 130 up from the bottom.
    for (const auto& [name, edge] : {std::pair{"Top Bar", 1.0f}, std::pair{"Bottom Bar", 0.0f}}) {
        addPlaced(overlay, name, {0, edge}, {1, edge}, {0.5f, edge}, {0, 0}, {0, 130})
            .addComponent<Image>(glm::vec4(0.0f, 0.0f, 0.0f, 0.92f))
            .setRaycastTarget(false);
    }
    // Without a record the key's own name serves as the title, so the caption is not left blank by
    // missing data.
    const std::string title = mission.level ? mission.level->levelName : mission.key.levelName;
    const std::string type = mission.key.levelType.empty() ? std::string("mission") : mission.key.levelType;
    // The caption starts 18 up and is 96 high, so it ends at 114, inside the 130 high lower bar.
    GameObject& caption =
        addPlaced(overlay, "Caption", {0, 0}, {0, 0}, {0, 0}, {64.0f, 18.0f}, {1200.0f, 96.0f});
    addLabel(caption, "Title", title, {0.0f, 20.0f}, {1200.0f, 52.0f}, typeSize::title, glm::vec4(1.0f),
             TextAlignment::MiddleLeft, true);
    // For the key 1-standard-1 this reads "Region 1 - standard mission 1", with " - night" added
    // when the record marks a night mission.
    addLabel(caption, "Place",
             fmt::format("Region {} - {} mission {}{}", mission.key.regionNumber, type,
                         mission.key.levelNumber, mission.isNight() ? " - night" : ""),
             {0.0f, -24.0f}, {1200.0f, 36.0f}, typeSize::label, palette::gold, TextAlignment::MiddleLeft);
    return overlay;
}

}  // namespace

// The player rig must be complete before this call, since its rifle, motor and scope level are
// wired into the overlay, the controls and the HUD. The UI manager is added first because the
// pause button, the input hold and the menus all refer to it.
MissionHud buildMissionHud(const MissionChoice& mission, const PlayerRig& player, GameManager& game) {
    GameObject& canvas = createCanvas("Canvas");
    GamePlayUIManager& ui = canvas.addComponent<GamePlayUIManager>();
    addScopeOverlay(canvas, player.rifle, player.scopeLevel);
    const MissionControls controls = addMissionControls(canvas, player.motor, player.rifle);
    // Nothing of the controls reaches the sniper while a menu, a message or an advert is up.
    controls.input->heldBack = [ui = Ref<GamePlayUIManager>(&ui)] { return ui && ui->menuShown(); };
    // The options are read once, while the canvas is built; nothing here passes on a setting
    // changed later in the mission.
    const MissionOptions options = MissionOptions::read(Settings::instance());
    controls.input->mouseSensitivity = options.mouseSensitivity;
    controls.input->touchSensitivity = options.touchSensitivity;
    controls.input->invertVertical = options.invertVertical;
    GameObject& hud = buildHud(canvas, player, game, ui);
    GameObject& cutScene = buildCutSceneOverlay(canvas, mission);
    // The menus are built with the same UI manager whose menu references the HudCover takes below,
    // so this call has to stay ahead of that assignment.
    buildMissionMenus(canvas, ui, mission.level ? mission.level->levelName : mission.key.levelName);
    // The menu's loading screen carries on over the mission's first frame and takes itself away.
    buildLoadingScreen(canvas).setActive(true);

    // Only the HUD object is handed over, not the canvas: the cut-scene overlay is its sibling, so
    // switching one of them leaves the other alone.
    game.UIPanal = hud;
    game.InputPanal = *controls.panel;
    game.CutScenePanal = cutScene;
    HudCover& cover = canvas.addComponent<HudCover>();
    cover.hud = hud;
    // The cover watches the pause, success and fail menus. A further menu that should count as
    // covering the HUD has to be added to this list.
    cover.covers = {ui.pauseMenu, ui.missionSuccessMenu, ui.missionFailMenu};
    return {canvas, cover};
}

}  // namespace rg

/*
 * Flies the menu camera to the piece of the equipped rifle that belongs to the selected upgrade
 * type, makes a bought piece glow, and puts the camera back when the player leaves. followWindow
 * enters and leaves; SetCorrectPieceData picks the piece through focus, and update eases the
 * camera towards it and advances the glow each frame. The target in theObj and the cached pose in
 * framing are tied by framedFor_: clearing it forces a new pose. The camera's home must be
 * recorded before the first flight, since both the return and the viewing direction depend on it.
 */
#include "game/menu/arsenal/UpgradeShowcase.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderedBounds.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/arsenal/ArsenalRifles.h"
#include "game/menu/arsenal/GunVisualUpgrader.h"
#include "game/menu/arsenal/UpgradesMenuButtonsPanelUI.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/WindowShown.h"

namespace rg {

namespace {

// The piece the camera frames for one upgrade type.
struct Framing {
    const char* focused;  // the piece's path below the rifle's model part
    int focusNumber;      // the numbered piece that stands for a kind of piece; 0: not numbered
};

// By type index: Muzzle, Ammo, Body, Grip, Scope, Clip.
constexpr std::array<Framing, 6> kFramings = {{
    {"/muzzle_brakes/muzzle_brake", 1},
    {"/bullet_case", 0},
    {"/body", 0},
    {"/trigger", 0},
    {"/scopes/scope", 5},
    {"/magazines/magazine", 6},
}};

// The position vectors' spherical blend from `from` towards `to`: the direction turns and the
// length changes by the share t (0..1) of the way.
glm::vec3 slerpVector(glm::vec3 from, glm::vec3 to, float t) {
    // The clamp keeps a long frame from overshooting the target. Halfway from (2,0,0) to (0,4,0)
    // this gives a vector of length 3 at 45 degrees, about (2.12,2.12,0), where a straight mix
    // would give (1,2,0) and cut closer to the origin.
    t = glm::clamp(t, 0.0f, 1.0f);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A vector of almost no length has no direction to turn, so the blend falls back to a straight
    // line.
    if (fromLength < 1e-6f || toLength < 1e-6f) return glm::mix(from, to, t);
    const glm::vec3 a = from / fromLength;
    const glm::vec3 b = to / toLength;
    const float angle = std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f));
    glm::vec3 direction = a;
    // Directions this close need no turn, and their cross product would be too short to normalize.
    if (angle > 1e-5f) {
        glm::vec3 axis = glm::cross(a, b);
        if (glm::length(axis) < 1e-6f) {  // opposite: any axis across them
            // Crosses with the x axis unless `a` lies nearly along it, when the y axis is used, so
            // the result cannot vanish.
            axis = glm::cross(a, std::abs(a.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
        }
        direction = glm::angleAxis(angle * t, glm::normalize(axis)) * a;
    }
    return direction * glm::mix(fromLength, toLength, t);
}

}  // namespace

void UpgradeShowcase::onSingletonAwake() {
    if (GameObject* camera = GameObject::findWithTag("MainCamera")) cameraObj = camera;
    menuInfo = MainMenuUINavigator::Instance();
    // The stand's resting place, taken before anything here moves it; update puts it back there
    // when the status window is returned to.
    statusPlace_ = transform().localPosition();
    const MainMenuUINavigator* nav = menuInfo.get();
    if (!_firstButton && nav && nav->statusUpgrades) {
        if (const GameObject* button = nav->statusUpgrades->find(kFirstButton))
            _firstButton = button->getComponent<Button>();
    }
}

void UpgradeShowcase::start() {
    recordCameraPlace();
    upgradeMat = Resources::load<Material>(kUpgradeMaterial);
}

// Records the camera's home once. Later calls must not overwrite it, because the camera may by
// then be at a piece or on its way to one, and ResetCameraSettings would return it there. With no
// camera yet the flag stays unset and the next call tries again.
void UpgradeShowcase::recordCameraPlace() {
    const GameObject* camera = cameraObj.get();
    if (cameraRecorded_ || !camera) return;
    standardRotation = camera->transform().rotation();
    standardPosition = camera->transform().position();
    cameraRecorded_ = true;
}

// --- Entering and leaving

void UpgradeShowcase::followWindow(const WindowShown& shown) {
    const bool upgrades = shown.window == MainMenuUINavigator::kStatusUpgrades;
    // A forward step acts only for the upgrades window, where it also presses the first button. A
    // back step into that window enters without the press, and a back step to any other window
    // releases the camera.
    if (shown.step != WindowStep::Back) {
        if (!upgrades) return;
        EnteringThisMenu();
        if (Button* first = currentB.get()) first->press();
        return;
    }
    // Lets update seat the stand at its resting place once more.
    if (shown.window == MainMenuUINavigator::kStatusMenu) _alreadySet = false;
    if (upgrades) {
        EnteringThisMenu();
    } else {
        ResetCameraSettings();
    }
}

void UpgradeShowcase::EnteringThisMenu() {
    MainMenuUINavigator* nav = menuInfo.get();
    // Only the upgrades window takes the camera: asked from any other window (the arsenal, when a
    // mission's requirements send the player there) it would fly off behind that window.
    if (!nav || nav->currentWindowName() != MainMenuUINavigator::kStatusUpgrades) return;
    // Has to come before the camera is moved; start may not have run or found the camera yet.
    recordCameraPlace();
    stopTurning();
    currentB = _firstButton;
    const GlobalGameController& game = GlobalGameController::Instance();
    // Dresses the rifle in all its bought pieces first, so that the framing measures what is
    // really on show.
    if (GameObject* rifle = gameObject().find(equippedKey()); rifle && game.equippedWeaponState) {
        if (GunVisualUpgrader* pieces = rifle->getComponent<GunVisualUpgrader>())
            pieces->updateGunWithUpgrades(game.equippedWeaponState->myUpgradeStatus);
    }
    // The same piece the Muzzle entry of kFramings names, so the camera has a target before any
    // type is chosen.
    GameObject* firstBrake = piece(std::string(kFramings[0].focused) + "1");
    focus(firstBrake, firstBrake);
    if (theObj) log::debug("the upgrades camera frames {}", theObj->path());
    // The parts are detached so that any hanging under the camera do not fly along with it. A
    // second entry while the camera is still held must skip this: the parents would now be read as
    // null, and the real ones in carried_ would be lost.
    if (!holdsCamera_) {
        const std::array<Transform*, 3> parts = {
            &transform(), nav->statusBackground ? &nav->statusBackground->transform() : nullptr,
            nav->statusLight ? &nav->statusLight->transform() : nullptr};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            carried_[i] = {parts[i], parts[i] ? parts[i]->parent() : nullptr};
            if (parts[i]) parts[i]->setParent(nullptr, true);
        }
    }
    holdsCamera_ = true;
    _READY = true;
}

void UpgradeShowcase::ResetCameraSettings() {
    theObj.reset();
    _READY = false;
    // Forgetting the selection makes the next SetCorrectPieceData frame its piece even if the same
    // type is chosen again.
    currentUpgSelected = kNoneSelected;
    canRotateWeapon = true;
    // Only a camera this took is put back: otherwise every back step would pull the camera to
    // where it stood when the stand was first shown.
    if (!holdsCamera_) return;
    holdsCamera_ = false;
    if (GameObject* camera = cameraObj.get()) {
        // The camera goes home before the parts are attached again. In the other order, parts
        // under the camera would be swept along by its jump and end up displaced. A part without a
        // recorded parent is put under the camera.
        camera->transform().setPositionAndRotation(standardPosition, standardRotation);
        for (Carried& carried : carried_) {
            if (Transform* part = carried.part.get())
                part->setParent(carried.parent ? carried.parent.get() : &camera->transform(), true);
            carried = {};
        }
    }
}

// Turns the status rifle to one fixed facing and bars further turning, so each piece is framed
// from a known side.
void UpgradeShowcase::stopTurning() {
    canRotateWeapon = false;
    const MainMenuUINavigator* nav = menuInfo.get();
    if (GameObject* rifle = nav ? nav->_activeWStatus.get() : nullptr)
        rifle->transform().setEulerAngles(kFacing);
}

// --- Framing the selected type

void UpgradeShowcase::SetCorrectPieceData() {
    if (!upgradeMenu) return;
    const std::int32_t selected = selectedType();
    // Repeated calls for the same type end here and so do not reset the rifle or the framing.
    if (currentUpgSelected == selected) return;
    stopTurning();
    if (selected >= 0 && selected < static_cast<std::int32_t>(kFramings.size())) {
        const Framing& framing = kFramings[static_cast<std::size_t>(selected)];
        const std::string path = framing.focused;
        // For a numbered kind the camera's target and the glowing piece differ. For Scope with an
        // upgrade state of 2, the camera target is scope5 while the renderer comes from scope3,
        // the piece of the level bought.
        if (framing.focusNumber > 0) {
            focus(piece(path + std::to_string(framing.focusNumber)),
                  piece(path + std::to_string(UpgradeToBlendNumber())));
        } else {
            GameObject* part = piece(path);
            focus(part, part);
        }
        if (theObj) log::debug("the upgrades camera frames {}", theObj->path());
    } else {
        log::error("UPGRADE NAME NOT IMPLEMENTED");
    }
    _READY = true;
    // Recorded for an unknown type too, so the error is logged once per selection and not on every
    // call.
    currentUpgSelected = selected;
}

// Sets the camera's target and the renderer that will glow. Clearing framedFor_ makes followPiece
// work out a new pose, and normalMat keeps the renderer's material as endBlend's fallback when
// there is no standardMat.
void UpgradeShowcase::focus(GameObject* focused, GameObject* rendered) {
    theObj = focused;
    framedFor_ = {};
    sniperRend = rendered ? rendered->getComponent<MeshRenderer>() : nullptr;
    if (const MeshRenderer* renderer = sniperRend.get()) normalMat = renderer->material();
}

// Builds a path such as key + "/player_weapon/sniper3/scopes/scope5". Going through
// EquippedSniperID also reloads standardMat for the equipped rifle, so a lookup here keeps the
// glow's end material in step with the rifle.
GameObject* UpgradeShowcase::piece(const std::string& suffix) {
    const std::string key = equippedKey();
    const std::string path = key + "/player_weapon/sniper" + std::to_string(EquippedSniperID()) + suffix;
    return gameObject().find(path);
}

// --- A bought piece

void UpgradeShowcase::doAnUpgradeNinjaStyle() {
    const GlobalGameController& game = GlobalGameController::Instance();
    GameObject* rifle = gameObject().find(equippedKey());
    GunVisualUpgrader* pieces = rifle ? rifle->getComponent<GunVisualUpgrader>() : nullptr;
    if (!pieces || !game.equippedWeaponState) return;
    const std::int32_t selected = selectedType();
    // The level is read from the equipped weapon's state, so the purchase must already be written
    // there when this is called.
    pieces->updateGunWithUpgrade(selected, game.equippedWeaponState->myUpgradeStatus);
    framedFor_ = {};  // the piece of the new level may be larger
    // The piece now shown is the one that glows.
    if (selected >= 0 && selected < static_cast<std::int32_t>(kFramings.size())) {
        const Framing& framing = kFramings[static_cast<std::size_t>(selected)];
        // Only numbered kinds change object with the level; the others keep the renderer that
        // focus gave them.
        if (framing.focusNumber > 0) {
            GameObject* shown = piece(framing.focused + std::to_string(UpgradeToBlendNumber()));
            sniperRend = shown ? shown->getComponent<MeshRenderer>() : nullptr;
            if (const MeshRenderer* renderer = sniperRend.get()) normalMat = renderer->material();
        }
    }
}

// Times the glow: one second towards upgradeMat, half a second back, then the lasting material is
// restored. The two flags only tell blendStep which way to go; the blending itself happens there,
// frame by frame.
Routine UpgradeShowcase::DoBlendMaterial() {
    _doUpgradeBlend = true;
    _doRevertBlend = false;
    co_await seconds(1.0f);
    _doUpgradeBlend = false;
    _doRevertBlend = true;
    co_await seconds(0.5f);
    _doRevertBlend = false;
    endBlend();
}

// Each frame covers a share of the gap that is left, so the change is quick at first and then
// slows. blendDuration works as a rate: at 2 with a frame of 0.02 s, 4% of the remaining gap is
// covered.
void UpgradeShowcase::blendStep() {
    if (!_doUpgradeBlend && !_doRevertBlend) return;
    MeshRenderer* renderer = sniperRend.get();
    const MaterialPtr& toward = _doUpgradeBlend ? upgradeMat : standardMat;
    if (!renderer || !toward) return;
    // On the first frame, or when sniperRend has moved to another piece, the old glow is ended and
    // the new piece gets its own copy of its material. Blending the original in place would change
    // everything else that shares it.
    if (glowing_.get() != renderer) {
        endBlend();
        glow_ = std::make_shared<Material>(renderer->material() ? *renderer->material() : Material{});
        renderer->setMaterial(glow_);
        glowing_ = renderer;
    }
    *glow_ = Material::lerp(*glow_, *toward, blendDuration * Time::of(gameObject().engine()).deltaTime());
}

void UpgradeShowcase::endBlend() {
    MeshRenderer* renderer = glowing_.get();
    // Restores only a renderer that still wears the glow, so a material set on it in the meantime
    // is kept. With nothing glowing the call has no effect.
    if (renderer && renderer->material() == glow_)
        renderer->setMaterial(standardMat ? standardMat : normalMat);
    glowing_.reset();
}

// --- Frames

void UpgradeShowcase::update() {
    if (theObj && _READY) followPiece();
    MainMenuUINavigator* nav = menuInfo.get();
    const std::string_view window = nav ? std::string_view(nav->currentWindowName()) : std::string_view();
    // Done once per return and not every frame; followWindow clears the flag on a back step to the
    // status window.
    if (!_alreadySet && window == MainMenuUINavigator::kStatusMenu) {
        transform().setLocalPosition(statusPlace_);
        transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        _alreadySet = true;
    }
    // The kept button is selected only while it can be seen: an upgrade button selected from
    // another window would take the selection from that window's own buttons.
    EventSystem* events = EventSystem::current();
    if (const Button* kept = currentB.get(); kept && events && kept->gameObject().activeInHierarchy())
        events->setSelectedGameObject(&kept->gameObject());
    blendStep();
    // Repeated every frame, so whatever shows these two again while the missions window is up is
    // undone.
    if (nav && window == MainMenuUINavigator::kMissionsMenu) {
        if (GameObject* rifles = nav->statusWeapons.get()) rifles->setActive(false);
        if (GameObject* stand = nav->statusBackground.get()) stand->setActive(false);
    }
}

// Once disabled, update no longer advances the glow, so it is ended here and the piece does not
// stay half blended.
void UpgradeShowcase::onDisable() {
    _doUpgradeBlend = _doRevertBlend = false;
    endBlend();
}

void UpgradeShowcase::followPiece() {
    GameObject* camera = cameraObj.get();
    if (!camera) return;
    Transform& eye = camera->transform();
    const FramedFor now{theObj.get(), Screen::width(), Screen::height()};
    // Measuring the rifle is left out while the target and the screen size stay the same.
    // doAnUpgradeNinjaStyle clears framedFor_ because a new level changes the piece without
    // changing the target.
    if (!(now == framedFor_)) {
        framing = frameFocusedPiece();
        framedFor_ = now;
    }
    // Moves by a share of the remaining way, easing in: a speed of 3 and a frame of 0.02 s cover
    // 6%. The blend turns position vectors, so the path curves about the world's origin.
    eye.setPosition(slerpVector(eye.position(), framing.position,
                                repositionSpeed * Time::of(gameObject().engine()).deltaTime()));
    eye.setRotation(Transform::slerp(eye.rotation(), framing.rotation,
                                     Time::of(gameObject().engine()).deltaTime() * rotationSpeed));
}

std::optional<Bounds> UpgradeShowcase::framedBox() const {
    const GameObject* focused = theObj.get();
    if (!focused) return std::nullopt;
    // A numbered piece stands for its kind, and only the piece of the level bought is on show.
    const GameObject* kind = focused->parent();
    const bool numbered =
        kind && (kind->name() == "scopes" || kind->name() == "muzzle_brakes" || kind->name() == "magazines");
    // With scope5 as the target, the box is therefore measured on the `scopes` parent.
    return renderedBounds(numbered ? *kind : *focused);
}

CameraPose UpgradeShowcase::frameFocusedPiece() const {
    const glm::vec3 at = theObj->transform().position();
    // With nothing rendered to measure, a box of no size at the piece's position stands in, and
    // `least` then sets how much is shown.
    const Bounds box = framedBox().value_or(Bounds{at, at});
    // The whole rifle's size sets the least that is shown round a small piece, and the camera
    // stands outside the rifle (its box in its own axes hugs it however it is turned).
    float least = 0.0f;
    std::optional<KeepOutside> outside;
    const std::string key = equippedKey();
    // The path piece builds for an empty suffix, written out here because this method is const and
    // EquippedSniperID sets standardMat.
    if (const GameObject* rifle =
            gameObject().find(key + "/player_weapon/sniper" + std::to_string(arsenalRifleNumber(key)))) {
        const glm::mat4 toRifle = rifle->transform().worldToLocalMatrix();
        if (const std::optional<Bounds> own = renderedBounds(*rifle, toRifle))
            outside = KeepOutside{*own, toRifle};
        // Half the diagonal is the radius of a sphere round the rifle: a box of 1.2 by 0.3 by 0.4
        // has a diagonal of 1.3, so 0.65 is multiplied by the share.
        if (const std::optional<Bounds> whole = renderedBounds(*rifle))
            least = kLeastShareOfRifle * 0.5f * glm::length(whole->size());
    }
    FramingView view;
    if (const GameObject* camera = cameraObj.get()) {
        if (const Camera* lens = camera->getComponent<Camera>()) view.fieldOfView = lens->fieldOfView();
    }
    // At least 1, so that a window of no size cannot cause a division by zero here or in the
    // aspect.
    const float width = static_cast<float>(std::max(Screen::width(), 1));
    view.aspect = width / static_cast<float>(std::max(Screen::height(), 1));
    const MainMenuUINavigator* nav = menuInfo.get();
    if (GameObject* window = nav ? nav->statusUpgrades.get() : nullptr) {
        // The window's right edge as a share of the screen's width: an edge at 640 on a screen
        // 1920 wide gives a third.
        if (const RectTransform* rect = rectTransformOf(*window))
            view.windowShare = rect->windowRect().right() / width;
    }
    // The viewing direction runs from the box to the camera's recorded home, not to where it is
    // now, so the pose is the same wherever in its flight the camera is.
    return framePiece(box, least, standardPosition - box.centre(), view, outside ? &*outside : nullptr);
}

// --- Lookups

std::int32_t UpgradeShowcase::EquippedSniperID() {
    const int number = arsenalRifleNumber(equippedKey());
    // Also sets the material endBlend restores: rifle 1 loads "Materials/sniper8". A number of 0
    // or less leaves the previous material in place.
    if (number > 0) standardMat = Resources::load<Material>("Materials/sniper" + std::to_string(number + 7));
    return number;
}

std::string UpgradeShowcase::equippedKey() const {
    return GlobalDataHandler::Instance().getEquippedWeapnKey().value_or("");
}

std::int32_t UpgradeShowcase::selectedType() const {
    const UpgradesMenuButtonsPanelUI* panel = upgradeMenu.get();
    // Without a panel the answer is 0, which is the Muzzle type and not "none".
    return panel ? panel->currentSelectedUpgradeNumber : 0;
}

std::string UpgradeShowcase::UpgradeName() const {
    return GunVisualUpgrader::UpgradeName(selectedType());
}

std::int32_t UpgradeShowcase::UpgradeNumber() const {
    return selectedType() + 1;
}

std::int32_t UpgradeShowcase::UpgradeToBlendNumber() const {
    const UpgradesMenuButtonsPanelUI* panel = upgradeMenu.get();
    const WeaponState* weapon = panel ? panel->myCurrentWeaponState : nullptr;
    const std::int32_t selected = selectedType();
    // The range check guards the cast to UpgradeType. Otherwise pieces count from 1 while states
    // count from 0, so a state of 0 names piece 1.
    if (!weapon || selected < 0 || selected >= static_cast<std::int32_t>(kFramings.size())) return 0;
    return weapon->getCurrentUpgradeState(static_cast<UpgradeType>(selected)) + 1;
}

std::string UpgradeShowcase::describe() const {
    return fmt::format("focused=\"{}\" ready={} selected={} turning={} holdsCamera={}",
                       theObj ? theObj->name() : "", _READY, currentUpgSelected, canRotateWeapon,
                       holdsCamera_);
}

}  // namespace rg

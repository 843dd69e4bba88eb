/*
 * Plays a mission one step at a time by reading its state off the managers and answering through
 * the turn's hands. Each step works out the phase afresh; outside play the thumbs come off the
 * controls and the open menu is answered, while in play the controls are looked up and the last
 * shot is judged before walking, aiming, zooming and firing. The bot and human skills differ in
 * how they pick a target and move the aim, but share the zoom, the trigger, the miss count and the
 * walk to the end point. A shot spans several steps: a tap leaves it pending, and a later step
 * reads its result from the rifle's feedback.
 */
#include "game/autoplay/MissionPlay.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/DragPad.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualStick.h"
#include "game/autoplay/AutoplayHands.h"
#include "game/autoplay/HudReading.h"
#include "game/mission/ActionPoint.h"
#include "game/mission/GameManager.h"
#include "game/mission/GamePlayUIManager.h"
#include "game/mission/Level.h"
#include "game/mission/MessageUI.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/PlayerInput.h"
#include "kits/character/SniperRifle.h"

namespace rg {

namespace {

bool shown(const Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

// How much of the train's damage bar the dinosaurs took: the balance check reads it from the log.
float trainDamage(const GameManager* game) {
    if (!game || !game->DamageTakingSlider) return 0.0f;
    // The slider holds what is left of the train, so the damage is the full value less the
    // reading: 30 below kFullTrain gives 30. The clamp keeps a reading above full from giving a
    // negative figure.
    return std::max(0.0f, GameManager::kFullTrain - game->DamageTakingSlider->value());
}

const char* resultName(ShotResult result) {
    switch (result) {
        case ShotResult::None:
            return "no shot";
        case ShotResult::Miss:
            return "a miss";
        case ShotResult::Scenery:
            return "scenery";
        case ShotResult::Body:
            return "a body hit";
        case ShotResult::Head:
            return "a head shot";
    }
    // Reached only by a value outside the enumerators; with no default in the switch, a compiler
    // can still warn when a new result is left out.
    return "?";
}

}  // namespace

bool MissionPlay::plays(const Scene&) const {
    // The scene passed in is not looked at: a live GameManager is what marks a mission.
    return GameManager::instance() != nullptr;
}

MissionPlay::Phase MissionPlay::phase() const {
    const GameManager* game = GameManager::instance();
    const GamePlayUIManager* ui = GamePlayUIManager::instance();
    // Later phases rest on this check: any phase but Loading means both managers exist, and step()
    // dereferences the game on the strength of it.
    if (!game || !ui) return Phase::Loading;
    // Top first, as the overlays are drawn: the message over everything, then the rate request.
    if (shown(ui->messageUI)) return Phase::Message;
    if (shown(ui->rateUsPop)) return Phase::RateRequest;
    // The end menus come before the pause menu and the cut scene, so a finished mission is
    // reported as ended even if one of those is still active.
    if (shown(ui->missionSuccessMenu) || shown(ui->missionFailMenu)) return Phase::Ended;
    if (shown(ui->pauseMenu)) return Phase::Paused;
    // A mission with no current level yet counts as a cut scene even with the panel hidden, which
    // keeps play() from running before there is a level.
    if (shown(game->CutScenePanal) || !game->currentLevel) return Phase::CutScene;
    return Phase::Play;
}

const char* MissionPlay::phaseName(Phase phase) {
    switch (phase) {
        case Phase::Loading:
            return "loading";
        case Phase::CutScene:
            return "cut scene";
        case Phase::Message:
            return "message";
        case Phase::RateRequest:
            return "rate request";
        case Phase::Ended:
            return "end menu";
        case Phase::Paused:
            return "paused";
        case Phase::Play:
            return "play";
    }
    return "?";
}

ScreenProgress MissionPlay::progress() const {
    const Phase now = phase();
    const GameManager* game = GameManager::instance();
    const std::int64_t kills = game ? game->totalKills : 0;
    // Either a kill or a shot changes the number, so both count as headway: 2 kills and 7 shots
    // give 2007. In other phases it stays at 0 and only a change of phase name shows movement.
    return {phaseName(now), now == Phase::Play ? kills * 1000 + shots_ : 0};
}

double MissionPlay::patience(std::string_view where) const {
    // Compares the text of the names, so `where` has to be a name that progress() reported; an
    // unknown one falls through to the menu patience.
    if (where == phaseName(Phase::CutScene) || where == phaseName(Phase::Loading)) return kCutScenePatience;
    if (where == phaseName(Phase::Play)) return kPlayPatience;
    return kMenuPatience;
}

// ---------------------------------------------------------------------------------------------
// The turn

// Real seconds a player spends reading what has just come up before answering it.
double MissionPlay::readingTime(Phase phase) {
    switch (phase) {
        case Phase::Message:
            return 1.5;
        case Phase::Ended:
            return 3.0;
        case Phase::RateRequest:
            return 1.0;
        case Phase::Paused:
            return 0.5;
        case Phase::Loading:
        case Phase::CutScene:
        case Phase::Play:
            // These phases have nothing to answer, so they share the zero below and the hands are
            // free at once.
            break;
    }
    return 0.0;
}

void MissionPlay::step(AutoplayTurn& turn) {
    const Phase now = phase();
    GameManager* game = GameManager::instance();
    GamePlayUIManager* ui = GamePlayUIManager::instance();
    // The pause is set only on the step where the phase changes. Setting it on each step would
    // keep pushing the end of the reading time ahead, and the menu would never be answered.
    if (now != lastPhase_) {
        lastPhase_ = now;
        turn.hands.pause(turn.now, readingTime(now));
    }
    if (now != Phase::Play) {
        // Thumbs off the controls while something else holds the screen.
        turn.hands.releaseAll();
        // With no UI manager the phase is Loading, which has no menu to close.
        if (ui) closeMenus(turn, now, *ui);
        return;
    }
    // The controls may not be active yet when play begins; the lookup is then tried again on the
    // next step.
    if (!findControls()) return;
    play(turn, *game);
}

void MissionPlay::closeMenus(AutoplayTurn& turn, Phase now, GamePlayUIManager& ui) {
    switch (now) {
        case Phase::Message:
            // A tap may not land on the first try, so the decision is logged only once it has;
            // until then the same case runs again on the next step.
            if (turn.hands.tapChild(ui.messageUI.get(), "OK", turn.now) == TapResult::Tapped) {
                const Text* heading = ui.message ? ui.message->heading.get() : nullptr;
                turn.decide("dismiss the message \"{}\"", heading ? heading->text() : std::string());
            }
            return;
        case Phase::RateRequest:
            if (turn.hands.tapChild(ui.rateUsPop.get(), "Later", turn.now) == TapResult::Tapped)
                turn.decide("put off the request to rate the game");
            return;
        case Phase::Ended: {
            // Looked up before the tap, so the menu that is tapped and the outcome that is logged
            // come from the same reading. If both menus were up, success would win.
            const bool won = shown(ui.missionSuccessMenu);
            GameObject* menu = won ? ui.missionSuccessMenu.get() : ui.missionFailMenu.get();
            if (turn.hands.tapChild(menu, "Missions", turn.now) != TapResult::Tapped) return;
            const GameManager* game = GameManager::instance();
            turn.decide(
                "mission {} (kills {}, shots {}, damage {}, train damage {:.0f}, reward {}); back to the missions window",
                won ? "won" : "failed", game ? game->totalKills : 0, game ? game->totalBulletsFired : 0,
                game ? game->totalDamageTaken : 0, trainDamage(game), game ? game->totalMissionReward : 0);
            return;
        }
        case Phase::Paused: {
            // The pause menu serves two ends: leave() sets leaving_ before it taps Pause, so its
            // own pause ends in the missions window, while a pause that came from elsewhere is
            // resumed.
            const char* button = leaving_ ? "Missions" : "Resume";
            if (turn.hands.tapChild(ui.pauseMenu.get(), button, turn.now) == TapResult::Tapped)
                turn.decide("{}", leaving_ ? "leave the mission for the missions window" : "resume the mission");
            return;
        }
        case Phase::Loading:
        case Phase::CutScene:
        case Phase::Play:
            return;
    }
}

bool MissionPlay::findControls() {
    // Once everything is found the search is skipped, so the aim and hand objects keep their state
    // from step to step instead of being rebuilt.
    if (aim_.ready() && shootButton_ && zoomButton_) return true;
    const GameManager* game = GameManager::instance();
    const GamePlayUIManager* ui = GamePlayUIManager::instance();
    if (!game || !ui || !game->player) return false;
    GameObject* controls = AutoplayHands::findActive(&ui->gameObject(), "Controls");
    GameObject* pad = AutoplayHands::findActive(controls, "Aim Pad");
    GameObject* stick = AutoplayHands::findActive(controls, "Stick");
    SniperRifle* rifle = game->player->getComponentInChildren<SniperRifle>();
    PlayerInput* input = controls ? controls->getComponent<PlayerInput>() : nullptr;
    DragPad* drag = pad ? pad->getComponent<DragPad>() : nullptr;
    // Nothing is stored until the rifle, the input and the pad are all there, so a failed try
    // leaves the members as they were.
    if (!rifle || !input || !drag) return false;
    controls_ = controls;
    rifle_ = rifle;
    sight_ = RifleSight(*rifle);
    aim_ = AimControl(*rifle, *drag, *input);
    hand_ = HumanAim(aim_);
    VirtualStick* thumbStick = stick ? stick->getComponent<VirtualStick>() : nullptr;
    // The stick is optional: without it the mission is still played, but walkToTheEnd() returns
    // false for as long as walk_ is not ready.
    if (thumbStick && game->characterMotor) walk_ = StickWalk(*thumbStick, *game->characterMotor);
    shootButton_ = AutoplayHands::findActive(controls, "ButtonShoot");
    zoomButton_ = AutoplayHands::findActive(controls, "ButtonZoom");
    // A missing button fails here after the aim has been set up; the next step then repeats the
    // whole lookup.
    return aim_.ready() && shootButton_ && zoomButton_;
}

void MissionPlay::play(AutoplayTurn& turn, GameManager& game) {
    // Judging comes first because it may block the current target, and the choice made further
    // down in this same step has to take that into account.
    judgeLastShot(turn);
    // True only while on the way. Once the player stands at the end point this is false again, so
    // the scope may be used while waiting there.
    const bool walking = walkToTheEnd(turn, game);
    if (skill_ == AutoplaySkill::Human) {
        playAsAPerson(turn, walking);
        return;
    }
    const glm::vec3 eye = sight_.eye();
    GameObject* target = targets_.choose(game.gameObject().engine(), sight_, turn.now);
    if (!target) {
        aimedAt_ = nullptr;
        // A distance of 0 lies below both zoom limits, so this call can only put the scope down.
        if (rifle_->scoped()) zoomFor(turn, 0.0f, walking);
        return;
    }
    const glm::vec3 point = targets_.aimPoint(eye);
    distance_ = glm::distance(eye, point);
    // Tracking means the same target and the same part as on the last step. It has to be worked
    // out before aimedAt_ and aimedPart_ are overwritten below.
    const bool tracking = aimedAt_.get() == target && aimedPart_.get() == targets_.aimPart();
    if (aimedAt_.get() != target) {
        // Misses are counted per target, so a new one starts from zero. The decision is logged
        // here too, once per target rather than on each step.
        misses_ = 0;
        turn.decide("aim at {} ({:.0f} m{})", target->name(), distance_, targets_.inSight() ? "" : ", in cover");
    }
    aimedAt_ = target;
    aimedPart_ = targets_.aimPart();
    aim_.aimAt(point, turn.hands.padFinger, tracking);
    zoomFor(turn, distance_, walking);
    shoot(turn, *target, targets_.inSight(), point, targets_.partRadius());
}

// The human skill: only what shows on the screen, taken in after a reaction, aimed at by hand.
void MissionPlay::playAsAPerson(AutoplayTurn& turn, bool walking) {
    RandomStream& chance = Random::stream(kHumanChance);
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const glm::vec3 eye = sight_.eye();
    GameObject* target = eyes_.choose(sight_, *rifle_->camera(), screen, turn.now, chance);
    if (!target) {
        aimedAt_ = nullptr;
        if (rifle_->scoped()) zoomFor(turn, 0.0f, walking);
        // Something has just come into view: the hand waits while the eyes take it in.
        if (!eyes_.noticing()) search(turn, eye);
        return;
    }
    // Cleared so that the next search logs its direction again, even if it turns the same way as
    // the last one.
    searching_ = nullptr;
    const glm::vec3 point = eyes_.aimPoint(eye);
    distance_ = glm::distance(eye, point);
    const bool tracking = aimedAt_.get() == target && aimedPart_.get() == eyes_.aimPart();
    if (aimedAt_.get() != target) {
        misses_ = 0;
        turn.decide("see {} ({:.0f} m, {:.0f} ms after it showed); aim at it", target->name(), distance_,
                    (turn.now - eyes_.seenSince()) * 1000.0);
    }
    aimedAt_ = target;
    aimedPart_ = eyes_.aimPart();
    hand_.aimAt(*target, eye, point, turn.hands.padFinger, tracking, turn.now, chance);
    zoomFor(turn, distance_, walking);
    // shoot() returns nothing, so a change in the count is how this method learns that the trigger
    // was tapped; the hand and the eyes are told of a shot only then.
    const int shotsBefore = shots_;
    shoot(turn, *target, eyes_.inSight(), point, eyes_.partRadius());
    if (shots_ == shotsBefore) return;
    hand_.shotFired(chance);
    eyes_.firedAt();
}

// Nothing in sight: turn the way the HUD points (where a poacher's shot came from, then a threat
// off the screen, those biting the train first), else look round.
void MissionPlay::search(AutoplayTurn& turn, const glm::vec3& eye) {
    const Scene& scene = SceneManager::activeScene();
    const char* how = "round, looking";
    // The shot marker is asked first and hides the arrow: while it shows, a threat arrow is not
    // followed.
    if (const auto marker = HudReading::shotMarker(scene)) {
        hand_.turnTowards(marker->direction, eye, turn.hands.padFinger, turn.now);
        how = "to where the last shot came from";
    } else if (const auto arrow = HudReading::arrow(scene)) {
        hand_.turnTowards(arrow->direction, eye, turn.hands.padFinger, turn.now);
        how = arrow->danger ? "after the red arrow of a threat at the train" : "after a threat arrow";
    } else {
        hand_.lookRound(eye, turn.hands.padFinger, turn.now);
    }
    // This compares pointers, not text, and searching_ keeps the pointer after the call. `how`
    // must therefore stay one of the string literals above; text built at run time could log on
    // every step and would not outlive the call.
    if (how == searching_) return;
    searching_ = how;
    turn.decide("nothing in sight: turn {}", how);
}

// Whether the end point is open to the player. The bot knows the level's enemies are down; a
// person reads the HUD's objective line, or with none sees the pad's pointer come up.
bool MissionPlay::padOpen(const GameManager& game) const {
    const Level* level = game.currentLevel.get();
    if (!level || !level->endPoint) return false;
    if (skill_ == AutoplaySkill::Bot) return level->AreAllEnemiesDead();
    const HudObjective objective = HudReading::objective(SceneManager::activeScene());
    // An objective line that is present decides alone, even when it says something other than the
    // pad; the pointer is looked at only when there is no line.
    if (objective.kind != HudObjective::Kind::Absent) return objective.kind == HudObjective::Kind::StandOnThePad;
    const ActionPoint* pad = level->endPoint->gameObject().getComponent<ActionPoint>();
    return pad && pad->attentionImage && pad->attentionImage->activeInHierarchy();
}

// Once the end point opens the player walks there and stands in it until it completes, shooting
// the dinosaurs that still come meanwhile.
bool MissionPlay::walkToTheEnd(AutoplayTurn& turn, GameManager& game) {
    if (!padOpen(game) || !walk_.ready()) return false;
    const Level& level = *game.currentLevel;
    // The start of the walk is logged once; walking_ then stays set until retry() clears it.
    if (!walking_) {
        walking_ = true;
        atTheEnd_ = false;
        if (skill_ == AutoplaySkill::Bot) {
            turn.decide("the level's enemies are down: walk to the end point");
        } else {
            turn.decide("the pad is open: walk to the end point");
        }
    }
    const bool there = walk_.walkTo(level.endPoint->position(), kEndPointReach, turn.hands.stickFinger);
    if (there && !atTheEnd_) turn.decide("at the end point; waiting for it to fill");
    // Worked out anew on each step: a player who leaves the reach walks back, and arriving again
    // is logged again.
    atTheEnd_ = there;
    return !there;
}

void MissionPlay::zoomFor(AutoplayTurn& turn, float distance, bool walking) {
    const bool scoped = rifle_->scoped();
    // Walking is quicker with the rifle down; a far target is only hit through the scope.
    const bool want = !walking && (scoped ? distance >= kScopeOutWithin : distance > kScopeBeyond);
    if (want == scoped) return;
    if (turn.hands.tap(zoomButton_.get(), turn.now) != TapResult::Tapped) return;
    if (want) {
        turn.decide("look through the scope ({:.0f} m)", distance);
    } else {
        turn.decide("put the scope down{}", walking ? " to walk" : distance > 0.0f ? " for a near target" : "");
    }
}

void MissionPlay::shoot(AutoplayTurn& turn, GameObject& target, bool inSight, const glm::vec3& point, float radius) {
    // One shot at a time: while a tap waits to be judged no other is made, so each result can be
    // matched to its own tap.
    if (shotPending_ || !rifle_->canFire() || !inSight) return;
    // The crosshair must be well inside the part, not just on its edge: with a radius of 0.5 it
    // has to be within 0.4 of the point.
    if (!aim_.onTarget(point, radius * kOnTargetShare)) return;
    if (turn.hands.tap(shootButton_.get(), turn.now) != TapResult::Tapped) return;
    shotPending_ = true;
    // Kept as the mark to compare with: judgeLastShot() takes the shot as fired once the rifle's
    // time differs from this one.
    lastShotTime_ = rifle_->feedback().lastShotTime;
    // Counts taps on the button, not bullets: a tap that the rifle ignores is still counted.
    ++shots_;
    turn.decide("fire at {} ({:.0f} m{})", target.name(), distance_, rifle_->scoped() ? ", scoped" : "");
}

// Shots that keep striking something else (a wagon, a rock, a tree) mean the target cannot be
// reached from here: leave it for a while and take another.
void MissionPlay::judgeLastShot(AutoplayTurn& turn) {
    if (!shotPending_) return;
    const RifleFeedback& feedback = rifle_->feedback();
    if (feedback.lastShotTime == lastShotTime_) {
        // The tap has not fired yet, or fell on a rifle that could not fire: give it a moment.
        if (turn.hands.resting(turn.now)) shotPending_ = false;
        return;
    }
    shotPending_ = false;
    lastShotTime_ = feedback.lastShotTime;
    const bool struck = feedback.lastResult == ShotResult::Body || feedback.lastResult == ShotResult::Head;
    // Any result but a body or head hit adds one. With 2 misses so far, a shot into scenery makes
    // 3, which reaches the limit; a hit instead puts the count back to 0.
    misses_ = struck ? 0 : misses_ + 1;
    if (misses_ < kMissesBeforeLeaving) return;
    turn.decide("{} shots in a row at {} found {}; trying another target", misses_, targetName(),
                resultName(feedback.lastResult));
    misses_ = 0;
    // Forgetting the target makes the next choice count as new, even if it is the same one, so its
    // misses and its log line start over.
    aimedAt_ = nullptr;
    if (skill_ == AutoplaySkill::Human) {
        eyes_.blockCurrent(turn.now);
    } else {
        targets_.blockCurrent(turn.now);
    }
}

// ---------------------------------------------------------------------------------------------

void MissionPlay::retry() {
    shotPending_ = false;
    walking_ = false;
    atTheEnd_ = false;
    misses_ = 0;
    aimedAt_ = nullptr;
    searching_ = nullptr;
    targets_.forget();
    eyes_.forget();
    // With a GameManager still there this is a second try within the same mission, so the shot
    // count, the controls and leaving_ are kept; a leave already begun is carried on.
    if (!GameManager::instance()) {
        // A new mission: its controls and counts are its own.
        leaving_ = false;
        lastPhase_ = Phase::Loading;
        shots_ = 0;
        controls_ = nullptr;
        aim_ = AimControl();
        hand_ = HumanAim();
        eyes_ = HumanEyes();
        sight_ = RifleSight();
        walk_ = StickWalk();
    }
}

void MissionPlay::leave(AutoplayTurn& turn) {
    GamePlayUIManager* ui = GamePlayUIManager::instance();
    if (!ui) return;
    const Phase now = phase();
    // Calls from a pause that leave() did not begin press Resume first, since leaving_ is still
    // false; a later call, back in play, then sets it and pauses again. Nothing is tapped during
    // loading or a cut scene.
    if (now != Phase::Play) {
        closeMenus(turn, now, *ui);
        return;
    }
    // Set before the tap has landed, so the pause menu is read the right way as soon as it
    // appears.
    leaving_ = true;
    if (turn.hands.tapChild(&ui->gameObject(), "Pause", turn.now) == TapResult::Tapped)
        turn.decide("pause to leave a mission that makes no headway");
}

std::string MissionPlay::targetName() const {
    return skill_ == AutoplaySkill::Human ? eyes_.currentName() : targets_.currentName();
}

std::string MissionPlay::describe() const {
    // distance_ is the last one measured and is not cleared when the target is lost, so it can be
    // printed next to an empty sight.
    std::string text = fmt::format("phase={} target=\"{}\" distance={:.0f} scoped={} shots={} misses={} walking={}",
                                   phaseName(phase()), targetName(), distance_, rifle_ && rifle_->scoped(), shots_,
                                   misses_, walking_);
    if (skill_ == AutoplaySkill::Human) {
        const HudObjective objective = HudReading::objective(SceneManager::activeScene());
        text += fmt::format(" objective=\"{}\" searching=\"{}\"", objectiveName(objective.kind),
                            searching_ ? searching_ : "no");
    }
    return text;
}

}  // namespace rg

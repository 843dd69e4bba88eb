// MissionPlay: a mission, from the cut scene to the end menu. The player watches the cut scene,
// dismisses the briefing, and then plays with both thumbs: the right one drags the aim pad onto
// the nearest live dinosaur or poacher (scoping in with "ButtonZoom" for far ones) and taps
// "ButtonShoot" when the crosshair is on it; once the level's enemies are down the left one walks
// the player along the roofs to the end point. A message is dismissed, a pause it did not ask
// for is resumed, the request to rate is put off, and from the end menu it goes back to the
// missions window for the next mission.
//
// The human skill (AutoplaySkill.h) plays the same screens with its own eyes and hand: it shoots
// what it sees on the screen (HumanEyes), aims at a hand's pace (HumanAim), turns after the HUD's
// pointers when nothing shows, and walks to the pad when the HUD's objective line says so (with
// no objective line on the HUD, when the pad's pointer shows in the world).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/autoplay/AimControl.h"
#include "game/autoplay/AutoplaySkill.h"
#include "game/autoplay/HumanAim.h"
#include "game/autoplay/HumanEyes.h"
#include "game/autoplay/RifleSight.h"
#include "game/autoplay/ScreenPlay.h"
#include "game/autoplay/StickWalk.h"
#include "game/autoplay/TargetFinder.h"

namespace rg {

class Button;
class Collider;
class GameManager;
class GameObject;
class GamePlayUIManager;
class SniperRifle;

class MissionPlay : public ScreenPlay {
  public:
    // Beyond this the player looks through the scope; back out nearer than kScopeOutWithin.
    static constexpr float kScopeBeyond = 32.0f;
    static constexpr float kScopeOutWithin = 22.0f;
    static constexpr float kOnTargetShare = 0.8f;  // of the aimed part's half size, round its middle
    static constexpr int kMissesBeforeLeaving = 3;  // shots in a row that strike something else
    static constexpr float kEndPointReach = 0.3f;   // world units from the end point's middle
    static constexpr double kCutScenePatience = 45.0;
    static constexpr double kMenuPatience = 12.0;
    static constexpr double kPlayPatience = 60.0;  // without a shot or a kill
    static constexpr const char* kHumanChance = "autoplay-human";  // the random stream of its reactions

    explicit MissionPlay(AutoplaySkill skill = AutoplaySkill::Bot) : skill_(skill) {}

    const char* name() const override { return "mission"; }
    bool plays(const Scene& active) const override;
    ScreenProgress progress() const override;
    double patience(std::string_view where) const override;
    void step(AutoplayTurn& turn) override;
    void retry() override;
    // Out of the mission through the pause menu's way back to the missions window.
    void leave(AutoplayTurn& turn) override;
    // `phase=play target="Raptor" distance=31 scoped=true shots=12 misses=0 walking=false`, and for the
    // human skill ` objective="down the poachers" searching="a threat arrow"`
    std::string describe() const override;

    // --- What it has done in this mission
    int shots() const { return shots_; }

  private:
    enum class Phase { Loading, CutScene, Message, RateRequest, Ended, Paused, Play };
    Phase phase() const;
    static const char* phaseName(Phase phase);
    static double readingTime(Phase phase);

    bool findControls();
    void play(AutoplayTurn& turn, GameManager& game);
    void playAsAPerson(AutoplayTurn& turn, bool walking);
    void search(AutoplayTurn& turn, const glm::vec3& eye);
    bool padOpen(const GameManager& game) const;
    bool walkToTheEnd(AutoplayTurn& turn, GameManager& game);
    void shoot(AutoplayTurn& turn, GameObject& target, bool inSight, const glm::vec3& point, float radius);
    std::string targetName() const;
    void judgeLastShot(AutoplayTurn& turn);
    void zoomFor(AutoplayTurn& turn, float distance, bool walking);
    void closeMenus(AutoplayTurn& turn, Phase phase, GamePlayUIManager& ui);

    // The controls, found when the mission hands them over.
    AutoplaySkill skill_;
    Ref<GameObject> controls_;
    Ref<GameObject> shootButton_;
    Ref<GameObject> zoomButton_;
    Ref<SniperRifle> rifle_;
    RifleSight sight_;
    AimControl aim_;
    StickWalk walk_;
    TargetFinder targets_;  // the bot's
    HumanEyes eyes_;        // the human's
    HumanAim hand_;
    const char* searching_ = nullptr;  // how the human looks for a target, while it sees none

    Ref<GameObject> aimedAt_;    // the target aimed at last frame
    Ref<const Collider> aimedPart_;  // and the part of it
    double lastShotTime_ = -1.0;  // the rifle's feedback time of the last shot judged
    bool shotPending_ = false;    // a tap on the fire button whose shot has not been judged
    int shots_ = 0;
    int misses_ = 0;  // in a row, on the current target
    bool walking_ = false;
    bool atTheEnd_ = false;
    bool leaving_ = false;  // it paused to leave the mission
    Phase lastPhase_ = Phase::Loading;
    float distance_ = 0.0f;
};

}  // namespace rg

/*
 * Drives a raptor's animator by setting its boolean flags, lets simulated time pass, and checks
 * the state reached together with the stride, bite and fall values its DinoGait then holds. The
 * first two tests are tables of steps played in order by runSteps on a single raptor, so each row
 * starts from the state and flags the rows before it left. The last test samples the blend
 * part-way instead of waiting for it to settle.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "game/world/DinoGait.h"
#include "scenes/models/DinoAnimatorController.h"
#include "scenes/models/DinosaurModel.h"

namespace rg {
namespace {

struct Flag {
    const char* name;
    bool value;
};

// One step of a dinosaur's life: the flags its behaviour changes, then where the animator settles
// and how the gait is driven once the blend (and a fall) is over: the shares of the walking and
// running stride rates, the bite and the fall.
struct Step {
    const char* what;
    std::vector<Flag> flags;
    const char* state;
    float walk, run, attack, fall;
};

// A row names only the flags that change; the others keep their value. In the first table Attack
// goes on in the third row and stays on through the chase, so clearing Walk in the fifth is enough
// to return to Attack.
void runSteps(const std::vector<Step>& steps) {
    HeadlessRunner run;
    GameObject& raptor = buildRaptor("Raptor");
    Animator& animator = addDinoAnimator(raptor);
    const DinoGait& gait = *raptor.getComponent<DinoGait>();
    const DinoGait::Shape& shape = gait.shape();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        for (const Flag& flag : step.flags) animator.setBool(flag.name, flag.value);
        // Long enough for a blend and the whole fall to finish, which the exact comparisons of the
        // weights below depend on.
        run.advanceSeconds(1.5);
        EXPECT_EQ(animator.currentState(), step.state);
        EXPECT_FALSE(animator.isInTransition());
        EXPECT_NEAR(gait.strideRate(), step.walk * shape.walkStrideRate + step.run * shape.runStrideRate,
                    1e-4f);
        EXPECT_EQ(gait.attackWeight(), step.attack);
        EXPECT_EQ(gait.fallWeight(), step.fall);
    }
}

TEST(DinoAnimator, AWalkingDinosaurChasesAttacksChasesAgainAndStandsWhenTheTrainIsDown) {
    runSteps({
        {"spawned, no flag", {}, "Idle", 0, 0, 0, 0},
        {"chases", {{"Walk", true}}, "Walk", 1, 0, 0, 0},
        {"reaches its target", {{"Walk", false}, {"Attack", true}}, "Attack", 0, 0, 1, 0},
        {"the target moves off: Attack stays on", {{"Walk", true}}, "Walk", 1, 0, 0, 0},
        {"reaches it again", {{"Walk", false}}, "Attack", 0, 0, 1, 0},
        {"told to stop attacking", {{"Attack", false}, {"Idle", true}}, "Idle", 0, 0, 0, 0},
        {"chases with Idle still on", {{"Walk", true}}, "Walk", 1, 0, 0, 0},
    });
}

// In the last row Run is still on and Walk joins it while Die is cleared, yet the state stays Die
// and the fall weight stays 1.
TEST(DinoAnimator, ARunningDinosaurRunsAndDeathIsFinalFromAnyState) {
    runSteps({
        {"chases at a run", {{"Run", true}}, "Run", 0, 1, 0, 0},
        {"reaches its target", {{"Run", false}, {"Attack", true}}, "Attack", 0, 0, 1, 0},
        {"the target moves off", {{"Run", true}}, "Run", 0, 1, 0, 0},
        {"killed mid-run", {{"Die", true}}, "Die", 0, 0, 0, 1},
        {"flags that change after death",
         {{"Die", false}, {"Walk", true}, {"Attack", false}},
         "Die",
         0,
         0,
         0,
         1},
    });
}

TEST(DinoAnimator, TheFallPlaysOutOverTheDeathAndTheBiteFadesAsItBegins) {
    HeadlessRunner run;
    GameObject& raptor = buildRaptor("Raptor");
    Animator& animator = addDinoAnimator(raptor);
    const DinoGait& gait = *raptor.getComponent<DinoGait>();
    animator.setBool("Attack", true);
    run.advanceSeconds(1.0);
    // The bite must be at full weight first, or a value below 1 after Die would not show a fade.
    ASSERT_EQ(gait.attackWeight(), 1.0f);

    animator.setBool("Die", true);
    run.advanceSeconds(0.1);
    EXPECT_GT(gait.attackWeight(), 0.0f) << "the bite blends out rather than stopping dead";
    EXPECT_LT(gait.attackWeight(), 1.0f);
    // Now 0.6 s after Die: the bite is gone but the fall is still under way.
    run.advanceSeconds(0.5);
    EXPECT_EQ(gait.attackWeight(), 0.0f);
    EXPECT_GT(gait.fallWeight(), 0.0f);
    EXPECT_LT(gait.fallWeight(), 1.0f) << "the fall takes the Die state's time";
}

}  // namespace
}  // namespace rg

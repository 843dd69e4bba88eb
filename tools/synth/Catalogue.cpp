/*
 * Ties each resource path to the function that synthesises its clip and to the group that decides
 * its level, file extension and looping. Both lookups hand out views into one constant table, so
 * callers own nothing and the results stay valid for the whole run.
 */
#include "tools/synth/Catalogue.h"

#include <array>

#include "game/sounds/SoundPaths.h"
#include "tools/synth/CreatureSounds.h"
#include "tools/synth/ImpactSounds.h"
#include "tools/synth/InterfaceSounds.h"
#include "tools/synth/MenuTheme.h"
#include "tools/synth/MissionTheme.h"
#include "tools/synth/Stings.h"
#include "tools/synth/WeaponSounds.h"

namespace rg::synth {
namespace {

using namespace soundpaths;

// The size is written out: an extra row fails to compile, but a missing one leaves an empty path
// and a null `make` at the end.
constexpr std::array<Recipe, 21> kCatalogue = {{
    {kMenuMusic, Group::Music, menuTheme},
    {kMissionMusic, Group::Music, missionTheme},
    {kButtonClick, Group::Effect, buttonClick},
    {kCashRegister, Group::Effect, cashRegister},
    {kMenuStartJingle, Group::Effect, menuStartJingle},
    {kMissionStartJingle, Group::Effect, missionStartJingle},
    {kWinSting, Group::Effect, winSting},
    {kLoseSting, Group::Effect, loseSting},
    {kRifleShot, Group::Effect, rifleShot},
    {kEmptyClip, Group::Effect, emptyClip},
    {kReload, Group::Effect, reload},
    {kScopeZoom, Group::Effect, scopeZoom},
    {kFlyingBullet, Group::Effect, flyingBullet},
    {kBulletFleshHit, Group::Effect, fleshHit},
    {kHeadShotDing, Group::Effect, headShotDing},
    {kKillConfirm, Group::Effect, killConfirm},
    {kRaptorShriek, Group::Effect, raptorShriek},
    {kTriceratopsBellow, Group::Effect, triceratopsBellow},
    {kRexRoar, Group::Effect, rexRoar},
    {kBite, Group::Effect, bite},
    {kCarCrash, Group::Effect, carCrash},
}};

}  // namespace

std::span<const Recipe> catalogue() {
    return kCatalogue;
}

const Recipe* findRecipe(std::string_view path) {
    // The match is exact and without extension: "InGame Sounds/hit3" can match, "InGame
    // Sounds/hit3.wav" can't. With a duplicated path, the earlier row would hide the later.
    for (const Recipe& recipe : kCatalogue) {
        if (recipe.path == path) return &recipe;
    }
    return nullptr;
}

}  // namespace rg::synth

// LevelSetups: the level set-ups of a mission scene, all inactive until the GameManager picks the
// one that belongs to the mission's number. Each is a complete stage of the mission:
//
//   Level <n> (Level)/{_Start_Point, _End_Point, _Scenery_Start_Position,
//                      Cut Scene Camera, Cut Scene Path, Cut Scene Focus,
//                      EnemyManager (EnemyManager skins, SpawnManager waves)/Poachers/
//                      Poacher_Enemy <k>..., Spawn Points/...}
//
// The set-ups differ in their cut scene's flight over the valley, the side the dinosaurs come
// from, and which wagon the sniper starts on and must walk to. Every set-up carries the mission's
// wave plan and poachers.
#pragma once

#include <vector>

namespace rg {

class GameManager;
class GameObject;
class Level;
struct MissionChoice;
struct MissionLook;
struct TrainRig;

// At least four; the mission number picks one, round and round.
inline constexpr int kLevelSetupCount = 5;

std::vector<Level*> buildLevelSetups(const MissionChoice& mission, const MissionLook& look,
                                     const TrainRig& train, float scenerySpeed, GameManager& game);

}  // namespace rg

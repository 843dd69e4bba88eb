// MissionScene: the builder of every mission scene — "DinoIsland" and the scenes named by level
// keys ("1-standard-3", "2-driving-5", ...). They differ only by the mission they play (see
// MissionChoice): a night mission is played in the dark with the headlamp lit; a driving mission
// has the player's vehicle riding beside the train; in a support mission the train has stopped by
// a work site, and the land stands still.
//
//   Main objects: Game (GameManager), Canvas (MissionHud), Player, Player Camera, Train (TrainRig),
//   Level 1.. (LevelSetups), Scenery and its slices (SceneryPool), Base Ground, Navigation Area,
//   Impacts (ImpactEffects), Mission Sounds, Sun, Environment.
#pragma once

#include <string>
#include <vector>

namespace rg {

class Scene;

inline constexpr const char* kMissionSceneName = "DinoIsland";

void buildMissionScene(Scene& scene);

// Every scene name a mission is loaded by: "DinoIsland" first, then the level keys of the regions
// and mission types the game can select, "driving" and "support" missions up to number 19 (later
// numbers play those scenes again).
std::vector<std::string> missionSceneNames();

}  // namespace rg

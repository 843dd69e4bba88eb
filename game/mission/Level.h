// Level: one complete set-up of a mission in the mission scene — its cut-scene camera and path,
// its enemies, its start, end and scenery start points and the object that carries its
// dinosaur waves. It gathers the level's enemies, keeps at most three of them active at a time
// and reports each death to the GameManager.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;
class Transform;

class Level : public Component {
  public:
    static constexpr const char* startPointName = "_Start_Point";
    static constexpr const char* endPointName = "_End_Point";
    static constexpr const char* sceneryStartPointName = "_Scenery_Start_Position";
    static constexpr int maxNumberOfEnemies = 3;         // gathered enemies active at one time
    static constexpr const char* kEnemyMark = "_Enemy";  // in the names of the level's enemies
    static constexpr float kCleanUpDelay = 5.0f;         // game seconds before the dead are put away

    // --- Set in the scene
    float damageAmount = 5;          // off the train's damage bar per dinosaur contact
    Ref<GameObject> CutSceneCamara;  // the cut scene's camera
    // The cut scene's camera path: a spline path whose LinearCursorMover ends the cut scene when
    // it stops at the end of the path.
    Ref<GameObject> CutScenePath;
    // Carries the level's SpawnManager and other spawners; inactive until the cut scene ends.
    Ref<GameObject> EnemyManager;
    // The points, refreshed from the direct children "_Start_Point", "_End_Point" and
    // "_Scenery_Start_Position" when the cut scene ends; the scene must give them already (the
    // scenery and the player are placed before the look-up). A missing child keeps the value.
    Ref<Transform> starPoint;
    Ref<Transform> endPoint;  // carries the level's end ActionPoint
    Ref<Transform> sceneryStartPoint;

    // The level's enemies in gathering order: every descendant whose name contains "_Enemy",
    // each with the character kit's health.
    std::vector<Ref<GameObject>> allCurrentLevelEnemies;

    // The cut scene has ended: the level's enemies and spawners come in and the player is placed.
    void CutSceneEnd();
    // Listed enemies whose health is 0 (a destroyed one counts as dead).
    int HowManyEnemiesAreDead() const;
    // No listed enemy has any health left; true for a level without enemies.
    bool AreAllEnemiesDead() const;

    // First activation: the cut-scene camera and path come on, the spawners wait, and the path's
    // cursor mover, when it stops at the end of the path, ends the cut scene.
    void awake() override;
    // `enemies=6 dead=1 active=3`
    std::string describe() const override;

  private:
    void endTheCutSceneWithThePath();
    void gatherEnemies();
    void EnemyDied();
    void refill();
    void putAwayTheDead();
    void refreshPoint(Ref<Transform>& point, const char* childName);

    InvokeHandle cleanUp_;
};

}  // namespace rg

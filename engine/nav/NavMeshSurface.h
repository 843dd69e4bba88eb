// NavMeshSurface: bakes the navigation mesh for a fixed area round its object when the object is
// first active (the level is built), and hands it to the engine's NavWorld while enabled.
//
// The ground it bakes comes from the active NavMeshSource colliders of the loaded scenes: walkable
// ground and obstacles. Nothing is shipped or drawn by hand; a rebake (bake()) reads them again.
//
// How it meets the moving scenery. The train stands still and the world streams past it, so two
// kinds of ground take turns under a mission: the ground round the train, which never moves, and
// the scenery slices sliding backwards through it. Dinosaurs chase the train, so the area the
// surface covers is a fixed box round the standing train (its size is scene data), baked once from
// that still ground with the train, rocks and props on it as obstacles. The slices are visuals and
// trigger volumes ("Enter", "Mid", "Exit") only: they carry no NavMeshSource, never enter the bake
// and never change the mesh, so no rebake is ever needed while the scenery moves.
#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace rg {

class NavMeshSurface : public Component {
  public:
    NavMeshSurface() = default;
    explicit NavMeshSurface(glm::vec3 size, NavMeshBuildSettings settings = {})
        : size_(size), settings_(settings) {}

    // --- The area: a world-axis box `size` across, centred `center` from the object's position.
    // Its height range must take in the ground's highs and lows.
    glm::vec3 size() const { return size_; }
    void setSize(glm::vec3 size) { size_ = size; }
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center) { center_ = center; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    void setSettings(const NavMeshBuildSettings& settings) { settings_ = settings; }

    // --- Baking (done once when first active; the settings and area count from the next bake)
    // Bakes now from the sources as they stand; false, logged with the object's path, when there
    // is nothing walkable in the area (the previous mesh then stays). A layout baked before in
    // this run, the same corners, area and settings, takes that bake's mesh (NavMeshCache.h).
    bool bake();
    const NavMesh* navMesh() const { return mesh_.get(); }
    double bakeMilliseconds() const { return bakeMilliseconds_; }  // the last bake's, or its lookup's

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    std::string describe() const override;

  private:
    glm::vec3 size_{100.0f, 40.0f, 100.0f};
    glm::vec3 center_{0.0f};
    NavMeshBuildSettings settings_;
    std::shared_ptr<NavMesh> mesh_;
    double bakeMilliseconds_ = 0.0;
};

}  // namespace rg

// NavMeshSource: marks the colliders on its object and below it as ground to walk on or as
// obstacles, for the navigation bake. Colliders below another source belong to that one; triggers
// are never baked.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace rg {

enum class NavArea { Walkable, Obstacle };

class NavMeshSource : public Component {
  public:
    NavMeshSource() = default;
    explicit NavMeshSource(NavArea area) : area_(area) {}

    NavArea area() const { return area_; }
    void setArea(NavArea area) { area_ = area; }  // counts from the next bake

    std::string describe() const override {
        return area_ == NavArea::Walkable ? "area=walkable" : "area=obstacle";
    }

  private:
    NavArea area_ = NavArea::Walkable;
};

}  // namespace rg

// StreamingStartPoint: the level's "_Scenery_Start_Position", where the SceneryManager puts each
// new slice. The very first slice of a mission goes under the train, so the cut scene opens on
// land all round it; after that, slices go ahead of the train, where each meets the end of the
// one before. The point stands at the first place until the first frame's updates, after the
// level has come on and placed its first slice, and then moves ahead for good.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace rg {

class StreamingStartPoint : public Component {
  public:
    StreamingStartPoint(float firstZ, float streamZ) : firstZ_(firstZ), streamZ_(streamZ) {}

    void awake() override;
    void update() override;
    // `at=first` or `at=stream`
    std::string describe() const override;

  private:
    float firstZ_;
    float streamZ_;
    bool streaming_ = false;
};

}  // namespace rg

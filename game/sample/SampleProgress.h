// SampleProgress: the test bed's progress bar, filling over a few seconds, then starting again,
// with the percentage beside it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Image;
class Text;

class SampleProgress : public Component {
  public:
    SampleProgress(Image& fill, Text& label);
    void update() override;

  private:
    static constexpr float kSeconds = 4.0f;
    float elapsed_ = 0.0f;
    Ref<Image> fill_;
    Ref<Text> label_;
};

}  // namespace rg

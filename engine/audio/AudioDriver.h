// AudioDriver: the Audio system — keeps the audio backend in step with one engine's frames.
//
// Each frame it hands the listener's volume and pause to the backend and advances it by the
// frame's real seconds. Made on first use (by any source or listener) on a hidden persistent object.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace rg {

class AudioDriver final : public Component {
  public:
    static AudioDriver& of(Engine& engine);

    // One frame of the engine's clock (the phase hook calls it).
    void frame(float realSeconds);

    void awake() override;
    void onDestroy() override;

  private:
    PhaseHookHandle hook_;
};

}  // namespace rg

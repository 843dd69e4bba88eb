// AudioDriver: the Audio system — keeps the audio backend in step with one engine's frames.
//
// Each frame it hands the listener's volume and pause to the backend and advances it by the
// frame's real seconds. Made on first use (by any source or listener) and kept in the engine's
// context (EngineContext.h) until the engine goes.
#pragma once

#include "engine/core/Engine.h"

namespace rg {

class AudioDriver final {
  public:
    explicit AudioDriver(Engine& engine);  // joins the engine's frame as its Audio system
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

    static AudioDriver& of(Engine& engine);

    // One frame of the engine's clock (the Audio system calls it).
    void frame(float realSeconds);

  private:
    Engine& engine_;
};

}  // namespace rg

// AudioListener: the ears of the scene. Sound is heard only while an enabled listener exists.
//
// Volume and pause belong to all listeners of an engine at once (there is one pair of ears): they
// scale and hold every sound. Scenes usually carry one listener, on the camera or on a persistent
// manager. The statics are the current engine's.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace rg {

class AudioListener final : public Component {
  public:
    // --- Everything heard
    static float volume();
    static void setVolume(float volume);  // clamped to 0..1
    static bool paused();
    static void setPaused(bool paused);
    // Whether some listener is enabled on an active object; without one nothing is heard.
    static bool anyListening();
    // The volume that reaches the ears: volume() while a listener listens, else 0.
    static float heardVolume();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    std::string describe() const override;

  private:
    void stopListening();
};

}  // namespace rg

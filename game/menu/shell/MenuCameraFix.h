// MenuCameraFix: holds the main menu camera facing along the valley (Euler angles 0, 90, 0)
// while "Main Menu" or "Status Menu" is current, and once, half a second after the menu opens,
// whatever the window. Elsewhere the camera is left to the panoramic glide and the showcases.
#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace rg {

class GameObject;

class MenuCameraFix : public Component {
  public:
    static constexpr glm::vec3 kHeldAngles{0.0f, 90.0f, 0.0f};
    static constexpr float kFirstHoldSeconds = 0.5f;

    Ref<GameObject> cameraGO;  // set in the scene

    void start() override;
    void update() override;
    std::string describe() const override;

  private:
    Routine holdOnce();
    void hold();

    glm::vec3 startingPos{0.0f};  // the camera's world rotation when this started, Euler degrees
};

}  // namespace rg

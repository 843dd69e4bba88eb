// The main menu's backdrop as the player sees it: the train in the valley, whole and clear of the
// top bar and the window, however far the camera has drifted and on wide phones as on 16:9.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapObject.h"
#include "engine/ui/UiFactory.h"
#include "tests/scenes/BootFixture.h"

namespace rg {
namespace {

class MainMenuBackdrop : public BootFixture {
  protected:
    // The corners of the cars' bodies and wheels, in world space (the steam may drift where it likes).
    std::vector<glm::vec3> trainCorners() {
        std::vector<glm::vec3> corners;
        for (const char* car : {"locomotive", "wagon1", "wagon2"}) {
            for (const char* part : {"body", "wheels"}) {
                const MeshRenderer* drawn =
                    object(std::string("MainMenu/Train/") + car + "/" + part).getComponent<MeshRenderer>();
                const Bounds b = drawn->mesh()->bounds();
                const glm::mat4& toWorld = drawn->transform().localToWorldMatrix();
                for (int i = 0; i < 8; ++i) {
                    const glm::vec3 corner{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                                           i & 4 ? b.max.z : b.min.z};
                    corners.push_back(glm::vec3(toWorld * glm::vec4(corner, 1.0f)));
                }
            }
        }
        return corners;
    }

    static UiRect rectOf(GameObject& ui) { return rectTransformOf(ui)->windowRect(); }
};

TEST_F(MainMenuBackdrop, TheMainCameraShowsTheValleyWithTheTrainOnTheLine) {
    reachTheMainMenu();
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr) << "nothing would draw the 3D world";
    EXPECT_EQ(camera->gameObject().name(), "Main Camera");
    EXPECT_EQ(camera->clearFlags(), CameraClear::Sky);
    EXPECT_EQ(object("MainMenu/Train").tag(), "Train");
    for (const char* part : {"Valley/Track", "Valley/Trees", "Sun", "Environment"})
        EXPECT_NO_THROW(object(std::string("MainMenu/") + part)) << part;
    EXPECT_EQ(findObjectByPath("MainMenu/Canvas/Valley"), nullptr) << "a flat valley would hide the 3D one";
}

TEST_F(MainMenuBackdrop, TheWholeTrainStaysClearOfTheTopBarAndTheWindowThroughTheDrift) {
    struct ScreenCase {
        const char* name;
        int width, height;
    };
    const ScreenCase screens[] = {{"16:9", 1920, 1080}, {"20:9", 2400, 1080}, {"small 16:9", 1280, 720}};
    reachTheMainMenu();
    const std::vector<glm::vec3> corners = trainCorners();
    ASSERT_FALSE(corners.empty());

    const Camera& camera = *Camera::main();
    // Past one full swing of the camera, sampled every second.
    for (int second = 0; second <= 42; ++second) {
        for (const ScreenCase& screen : screens) {
            Screen::setSize(screen.width, screen.height);
            run().step();  // the canvas lays itself out for the new screen
            const glm::vec2 size(screen.width, screen.height);
            const UiRect bar = rectOf(object("MainMenu/Canvas/Top Bar"));
            const UiRect window = rectOf(object("MainMenu/Canvas/Main Menu"));
            for (const glm::vec3& corner : corners) {
                const glm::vec3 p = camera.worldToScreenPoint(corner, size);
                SCOPED_TRACE(::testing::Message()
                             << screen.name << " at " << second << " s, pixel " << p.x << "," << p.y);
                ASSERT_GT(p.z, 0.0f) << "behind the camera";
                ASSERT_GE(p.x, 0.0f) << "off the left edge";
                ASSERT_LE(p.y, size.y) << "off the bottom";
                ASSERT_GE(p.y, bar.bottom()) << "under the top bar";
                ASSERT_LT(p.x, window.x) << "behind the window";
            }
        }
        Screen::setSize(1920, 1080);
        advance(1.0);
    }
}

}  // namespace
}  // namespace rg

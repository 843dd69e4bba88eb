/*
 * Draws small scenes and UI lists into an offscreen window and checks the pixels read back, along
 * with draw counts and what was gathered. The window, the renderer and one engine are made once
 * per suite and shared through static members, while scene tests run their own HeadlessRunner. A
 * scene test registers and loads a scene, gathers it with collectSceneView and draws it through
 * draw; a UI test hands draw a one-command list over a plain background. Without an OpenGL context
 * the fixture's tests are skipped, but the picture file test at namespace level needs none and
 * still runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Folders.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneCollector.h"
#include "engine/render/ScenePass.h"
#include "engine/render/SkyRenderer.h"
#include "engine/render/Environment.h"
#include "engine/render/StagePicture.h"
#include "engine/render/UiPass.h"
#include "engine/ui/Texture.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

// Sample points and expected pixel counts below are worked out for this size, so changing it means
// working them out again.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// One small offscreen window for the whole suite: making a context is the slow part.
class RenderTest : public ::testing::Test {
  protected:
    // Runs once for RenderTest and again for ShadowsTest, which inherits it along with the same
    // static members. The order matters: the folders are set before anything draws text, and the
    // renderer is only created once a window is open. If either fails, error_ keeps the reason for
    // SetUp to show.
    static void SetUpTestSuite() {
        // Text is drawn in the faces the build ships, read through the suite's engine.
        saves_ = new testing::TempFolder;
        suiteRun_ = new HeadlessRunner;
        std::string folders;
        EXPECT_TRUE(Folders::configure(suiteRun_->engine(), RAILGUARD_BINARY_DIR "/content", saves_->path(),
                                       folders))
            << folders;
        window_ =
            GlWindow::open(WindowOptions{kWidth, kHeight, false, true, "render test"}, error_).release();
        if (window_ != nullptr) renderer_ = Renderer::create(error_).release();
    }
    // The renderer goes before the window it draws in, and the engine before the folder its saves
    // point to. The pointers are nulled because the next suite on this fixture fills them again,
    // and because SetUp takes a null renderer to mean there is nothing to draw with.
    static void TearDownTestSuite() {
        delete renderer_;
        delete window_;
        delete suiteRun_;
        delete saves_;
        renderer_ = nullptr;
        window_ = nullptr;
        suiteRun_ = nullptr;
        saves_ = nullptr;
    }
    void SetUp() override {
        if (renderer_ == nullptr) GTEST_SKIP() << "no offscreen OpenGL ES 3 context: " << error_;
    }

    static glm::ivec2 size() { return window_->drawableSize(); }
    // Either part of the frame may be null to leave it out. The pixels are read back right after
    // rendering, so the image belongs to this frame and not to a later one.
    static PixelImage draw(const SceneView* scene, const UiDrawList* ui) {
        renderer_->render(scene, ui, size());
        return renderer_->readPixels(size());
    }
    // The list's screen is as large as the drawable, so one UI unit is one pixel and the rects in
    // the tests can be compared with pixel positions directly.
    static UiDrawList uiList(UiDrawCommand command) {
        UiDrawList list;
        list.screenWidth = size().x;
        list.screenHeight = size().y;
        list.commands.push_back(std::move(command));
        return list;
    }
    // The scene's drawing camera, looking along +Z from `position`.
    static Camera& addMainCamera(Scene& scene, float fieldOfView, glm::vec3 position) {
        GameObject& cam = scene.createGameObject("Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition(position);
        Camera& camera = cam.addComponent<Camera>();
        camera.setFieldOfView(fieldOfView);
        return camera;
    }
    // A frame of the current engine's loaded scenes, gathered into `view`.
    static PixelImage drawScene(SceneView& view) {
        // The cast keeps the aspect at 1.33; dividing the two ints would give 1 and stretch the
        // picture.
        EXPECT_TRUE(collectSceneView(static_cast<float>(kWidth) / kHeight, view));
        return draw(&view, nullptr);
    }
    // Bold white text centred in `rect`.
    static UiTextCommand whiteLabel(std::string text, UiRect rect, float fontSize) {
        UiTextCommand command;
        command.rect = rect;
        command.runs = {UiTextRun{std::move(text), glm::vec4(1.0f)}};
        command.fontSize = fontSize;
        command.bold = true;
        command.alignment = TextAlignment::MiddleCenter;
        return command;
    }
    static SceneView flatBackground(glm::vec4 color) {
        SceneView view;
        view.background = color;
        return view;
    }

    // These own their objects as plain pointers, from SetUpTestSuite until TearDownTestSuite
    // deletes them.
    static inline GlWindow* window_ = nullptr;
    static inline testing::TempFolder* saves_ = nullptr;
    static inline HeadlessRunner* suiteRun_ = nullptr;
    static inline Renderer* renderer_ = nullptr;
    static inline std::string error_;
};

// The colour must arrive as given, with no gamma step in between: 0.2, 0.4 and 0.6 of 255 are 51,
// 102 and 153. One step either way is left for rounding.
TEST_F(RenderTest, ClearColourFillsTheFrame) {
    const SceneView view = flatBackground({0.2f, 0.4f, 0.6f, 1.0f});
    const PixelImage image = draw(&view, nullptr);
    ASSERT_EQ(image.width, size().x);
    ASSERT_EQ(image.height, size().y);
    for (const glm::ivec2 p :
         {glm::ivec2{0, 0}, {kWidth - 1, 0}, {kWidth / 2, kHeight / 2}, {0, kHeight - 1}}) {
        const glm::u8vec4 px = image.at(p.x, p.y);
        EXPECT_NEAR(px.r, 51, 1);
        EXPECT_NEAR(px.g, 102, 1);
        EXPECT_NEAR(px.b, 153, 1);
    }
}

// The sun's travel meets the left face head on and only grazes the front one, so direct light
// reaches just the left. The demanded gap of 40 is well under what full sun on a 0.7 grey can add,
// which leaves room for ambient and clamping.
TEST_F(RenderTest, LitBoxIsBrighterOnItsLitSide) {
    // A grey cube seen from its front-left corner, the sun coming from the left: the left face
    // (lit) must be brighter than the front face (in shade, ambient only).
    HeadlessRunner run;
    run.registerScene("Box", 0, [](Scene& scene) {
        addMainCamera(scene, 50.0f, {-3.0f, 2.0f, -3.0f}).transform().lookAt({0, 0, 0});
        GameObject& sun = scene.createGameObject("Sun");
        sun.addComponent<Light>().setColor(glm::vec4(1.0f));
        sun.transform().lookAt({1, 0, 0});  // shining towards +X: from the left
        GameObject& box = scene.createGameObject("Box");
        box.addComponent<MeshRenderer>(MeshBuilder().box({2, 2, 2}, glm::vec4(0.7f, 0.7f, 0.7f, 1)).share());
    });
    run.loadScene("Box");
    run.step();
    SceneView view;
    const PixelImage image = drawScene(view);
    ASSERT_EQ(view.items.size(), 1u);

    // The box's near vertical edge projects to the centre column; its -X face is left of it.
    const glm::u8vec4 litFace = image.at(kWidth / 2 - 12, kHeight / 2 + 6);
    const glm::u8vec4 shadedFace = image.at(kWidth / 2 + 12, kHeight / 2 + 6);
    const glm::u8vec4 background = image.at(2, 2);
    EXPECT_NE(litFace, background) << "the box is not drawn";
    EXPECT_GT(litFace.r, shadedFace.r + 40);
    EXPECT_GT(shadedFace.r, 40) << "ambient keeps the shaded side visible";
}

// The box goes up as eight shared corners with no normals; each face must still show the one
// flat colour its own normal gives, not a blend of its neighbours'.
TEST_F(RenderTest, SharedCornersStillShadeEachFaceByItsOwnNormal) {
    // The sun is slanted so that the three faces in view get clearly different direct light: about
    // 0.70 on the top, 0.60 on the left and 0.40 on the front. Normals blended across a shared
    // corner would therefore show up as a wrong colour.
    const glm::vec3 sunTravel = glm::normalize(glm::vec3(0.6f, -0.7f, 0.4f));
    const glm::vec3 grey(0.7f);
    HeadlessRunner run;
    run.registerScene("Box", 0, [&](Scene& scene) {
        addMainCamera(scene, 50.0f, {-3.0f, 3.0f, -3.0f}).transform().lookAt({0, 0, 0});
        GameObject& sun = scene.createGameObject("Sun");
        sun.addComponent<Light>().setColor(glm::vec4(1.0f));
        sun.transform().lookAt(sunTravel);
        scene.createGameObject("Box").addComponent<MeshRenderer>(
            MeshBuilder().box({2, 2, 2}, glm::vec4(grey, 1)).share());
    });
    run.loadScene("Box");
    run.step();
    SceneView view;
    const PixelImage image = drawScene(view);
    // lit.frag's lighting of a face with normal n, as a byte.
    const auto expected = [&](glm::vec3 n) {
        // Ambient depends on how far the face points up: the top (n.y = 1) takes 1.10 of it, the
        // sides (n.y = 0) 0.85. A face turned away from the sun gets no direct part, never a
        // negative one.
        const glm::vec3 light = view.ambient * (0.85f + 0.25f * n.y) + std::max(glm::dot(n, -sunTravel), 0.0f);
        return glm::clamp(grey * light, 0.0f, 1.0f) * 255.0f;
    };
    const glm::mat4 toClip = view.projection * view.view;
    for (const glm::vec3 n : {glm::vec3(0, 1, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, -1)}) {
        // Both halves of each face: the triangles either side of its diagonal.
        for (const glm::vec3 along : {glm::vec3(0.4f), glm::vec3(-0.4f)}) {
            // The box reaches 1 from the origin each way, so n is also the centre of its face. The
            // mask moves the point only within the face: for the top, 0.4 gives (0.4, 1, 0.4) and
            // -0.4 gives (-0.4, 1, -0.4).
            const glm::vec3 onFace = n + along * (glm::vec3(1.0f) - glm::abs(n));
            const glm::vec4 clip = toClip * glm::vec4(onFace, 1.0f);
            const glm::vec2 ndc = glm::vec2(clip) / clip.w;
            // Clip space runs from -1 to 1 with y up, while image rows count down from the top. So
            // x = 0 lands in column 80, and y = 1 lands in row 0.
            const int x = static_cast<int>((ndc.x * 0.5f + 0.5f) * kWidth);
            const int y = static_cast<int>((0.5f - ndc.y * 0.5f) * kHeight);
            const glm::u8vec4 px = image.at(x, y);
            const glm::vec3 want = expected(n);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(px[k], want[k], 2.0f) << "face " << n.x << "," << n.y << "," << n.z << " at " << x << "," << y;
        }
    }
}

// The shadows' fixture: a camera looking down at grey ground that only receives, the sun
// shining along (1, -1, 0), so a box hovering 2 up throws its shadow 2 along +x. One box is near
// the camera, inside what the map covers (15 along the sight); a second, otherwise the same, is
// 40 further on, in view but beyond it. A figure with a contact shadow, and no mesh of its own, stands on
// open ground.
class ShadowsTest : public RenderTest {
  protected:
    // The spots are where shadows should fall, not where the casters stand. Along the camera's
    // sight the near one is about 12.4 away and the far one about 49, on either side of the shadow
    // distance of 15.
    static constexpr glm::vec3 kNearShadow{0, 0, 0};
    static constexpr glm::vec3 kFarShadow{0, 0, 40};
    static constexpr glm::vec3 kFeet{-4, 0, 3};
    static constexpr glm::vec3 kOpenGround{4, 0, 3};
    static constexpr glm::vec3 kLookAt{0, 0, 8};

    // The skip in RenderTest::SetUp only returns from that function, so this one has to look for
    // itself before building a scene that will not be used.
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        run_.registerScene("Shadows", 0, [](Scene& scene) {
            Camera& camera = addMainCamera(scene, 50.0f, {0, 8, -10});
            camera.transform().lookAt(kLookAt);
            camera.setShadowDistance(15.0f);
            GameObject& sun = scene.createGameObject("Sun");
            sun.addComponent<Light>().setColor(glm::vec4(1.0f));
            sun.transform().lookAt({1, -1, 0});
            scene.createGameObject("Ground")
                .addComponent<MeshRenderer>(
                    MeshBuilder().plane({200, 200}, glm::vec4(0.6f, 0.6f, 0.6f, 1)).share())
                .setCastsShadows(false);
            const MeshPtr box = MeshBuilder().box({1.5f, 1.5f, 1.5f}, glm::vec4(0.8f, 0.3f, 0.3f, 1)).share();
            // Each box stands 2 back and 2 up from its spot. Light along (1, -1, 0) comes down
            // those 2 while moving 2 along +x, and so meets the ground exactly at the spot.
            for (const glm::vec3 shadow : {kNearShadow, kFarShadow}) {
                GameObject& caster = scene.createGameObject("Caster");
                caster.addComponent<MeshRenderer>(box);
                caster.transform().setPosition(shadow + glm::vec3(-2, 2, 0));
            }
            GameObject& figure = scene.createGameObject("Figure");
            figure.addComponent<ContactShadow>(1.0f);
            figure.transform().setPosition(kFeet);
        });
        run_.loadScene("Shadows");
        run_.step();
    }
    // The red of the ground's pixel at `world`.
    int redAt(const PixelImage& image, glm::vec3 world) {
        // Uses the main camera as it stands now, so call it before moving the camera away from
        // where the frame was drawn. The world point has to be in view, since the result is used
        // as a pixel position unchecked.
        const glm::vec3 p = Camera::main()->worldToScreenPoint(world, glm::vec2(size()));
        return image.at(static_cast<int>(p.x), static_cast<int>(p.y)).r;
    }
    HeadlessRunner run_;
};

// How much darker than open ground a shaded spot is; the sun gives this ground about 100 of its red.
constexpr int kShaded = 40;

// Each style must show its own kind of shadow and leave out the other: the box darkens the ground
// only with the map, the figure only with contact shadows. The setting takes effect when the view
// is gathered, so changing it needs no further engine step.
TEST_F(ShadowsTest, TheGraphicsSettingChoosesTheMapOrTheContactShadows) {
    struct Case {
        int graphics;
        ShadowStyle style;
        bool boxShadowNear, contactShadow;
    };
    for (const Case c :
         {Case{1, ShadowStyle::Map, true, false}, Case{0, ShadowStyle::Contact, false, true}}) {
        SCOPED_TRACE(c.graphics);
        Settings::instance().setInt(kGraphicsSettingKey, c.graphics);
        SceneView view;
        const PixelImage image = drawScene(view);
        EXPECT_EQ(view.shadows, c.style);
        // Open ground is measured in the same frame, so the comparison does not depend on the
        // exact brightness either style gives lit ground.
        const int open = redAt(image, kOpenGround);
        EXPECT_EQ(redAt(image, kNearShadow) < open - kShaded, c.boxShadowNear);
        EXPECT_EQ(redAt(image, kFeet) < open - kShaded, c.contactShadow);
        // Beyond the shadow distance a caster throws nothing, whichever the setting.
        EXPECT_NEAR(redAt(image, kFarShadow), open, 4);
        // The pixels alone would not reveal a map that was rendered but never used, so the draw
        // count checks that the contact style spends nothing on one.
        const int shadowDraws = renderer_->scenePass().shadowDrawCalls();
        EXPECT_EQ(shadowDraws > 0, c.style == ShadowStyle::Map);
    }
}

// The map goes with the camera: turned to look at the far box from as close, the map covers it
// and no longer the near one.
TEST_F(ShadowsTest, TheCoveredAreaFollowsTheCamera) {
    Settings::instance().setInt(kGraphicsSettingKey, 1);
    // This is the starting camera moved 40 along z, with the same offset and the same aim relative
    // to the far spot. That spot is now about 12.4 along the sight, inside the 15 that are
    // covered.
    Camera::main()->transform().setPosition(kFarShadow + glm::vec3(0, 8, -10));
    Camera::main()->transform().lookAt(kFarShadow + kLookAt);
    SceneView view;
    const PixelImage image = drawScene(view);
    EXPECT_LT(redAt(image, kFarShadow), redAt(image, kFarShadow + kOpenGround) - kShaded);
}

// The scene's main light casts, wherever it stands among the suns: here a brighter one comes after
// the first, shining along (-1, -1, 0), so the near box's shadow falls 2 along -x instead.
TEST_F(ShadowsTest, TheBrightestSunCastsThoughAnotherWasPlacedFirst) {
    Settings::instance().setInt(kGraphicsSettingKey, 1);
    // Dimming the first sun leaves the new one as the brightest, though it comes later in the
    // scene.
    run_.find("Sun")->getComponent<Light>()->setIntensity(0.2f);
    GameObject& main = run_.activeScene().createGameObject("Main light");
    main.addComponent<Light>().setColor(glm::vec4(1.0f));
    main.transform().lookAt({-1, -1, 0});
    SceneView view;
    const PixelImage image = drawScene(view);
    const int open = redAt(image, kOpenGround);
    // The near box hovers at (-2, 2, 0), so light along (-1, -1, 0) reaches the ground at (-4, 0,
    // 0). The old spot must be as bright as open ground, which shows that the first sun no longer
    // casts.
    EXPECT_LT(redAt(image, kNearShadow + glm::vec3(-4, 0, 0)), open - kShaded);
    EXPECT_NEAR(redAt(image, kNearShadow), open, 4);
}

TEST_F(RenderTest, CopiesOfOneMeshGoOutInOneDrawEachInItsOwnTint) {
    HeadlessRunner run;
    run.registerScene("Copies", 0, [](Scene& scene) {
        addMainCamera(scene, 60.0f, {0, 0, -6});
        const MeshPtr cube = MeshBuilder().box(glm::vec3(1.5f), glm::vec4(1.0f)).share();
        // Every call makes a Material of its own, so the boxes have only their mesh in common.
        // Sharing a draw must therefore work across different materials.
        const auto tinted = [](glm::vec4 color) {
            return std::make_shared<Material>(Material{"tint", color, glm::vec3(0.0f), true});
        };
        for (const auto& [x, color] :
             {std::pair{-2.0f, glm::vec4(1, 0, 0, 1)}, std::pair{2.0f, glm::vec4(0, 0, 1, 1)}}) {
            GameObject& box = scene.createGameObject("Box");
            box.transform().setPosition({x, 0, 0});
            box.addComponent<MeshRenderer>(cube, tinted(color));
        }
        GameObject& other = scene.createGameObject("Other");
        other.transform().setPosition({0, 2.2f, 0});
        other.addComponent<MeshRenderer>(MeshBuilder().sphere(0.5f, 8, 4, glm::vec4(1.0f)).share());
    });
    run.loadScene("Copies");
    SceneView view;
    const PixelImage image = drawScene(view);
    EXPECT_EQ(renderer_->scenePass().drawCalls(), 2) << "the two boxes share a draw, the sphere has its own";
    // The renderer outlives the single tests, so a count of 2 also shows that meshes drawn by
    // earlier tests are not included.
    EXPECT_EQ(renderer_->scenePass().meshCount(), 2u);
    // The front faces are 5.25 from the camera, where one unit is about 20 pixels. The boxes then
    // cover roughly 25 to 54 pixels either side of the centre, and 30 is inside both.
    EXPECT_EQ(image.at(kWidth / 2 - 30, kHeight / 2), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(image.at(kWidth / 2 + 30, kHeight / 2), glm::u8vec4(0, 0, 255, 255));
}

// A sky mesh far beyond the fog and the far plane, straight ahead of a camera standing well away
// from the origin, behind a near box: it travels with the camera, keeps its own colour, and the
// box covers it.
TEST_F(RenderTest, ASkyMeshFollowsTheEyeUnfoggedAndBehindTheScene) {
    const auto unlit = [](glm::vec4 color) {
        return std::make_shared<Material>(Material{"flat", color, glm::vec3(0.0f), true});
    };
    const glm::vec3 eye{40.0f, 5.0f, -6.0f};
    HeadlessRunner run;
    run.registerScene("Sky", 0, [&](Scene& scene) {
        // The far plane at 50 and the fog's end at 60 both lie well short of the sky mesh at 300.
        // Drawn like an ordinary mesh, it would be clipped or turn fog green.
        addMainCamera(scene, 60.0f, eye).setClipPlanes(0.2f, 50.0f);
        Environment& env = scene.createGameObject("Environment").addComponent<Environment>();
        env.setFog(true);
        env.setFogColor({0, 1, 0, 1});
        env.setFogDistances(20.0f, 60.0f);
        GameObject& box = scene.createGameObject("Box");
        box.transform().setPosition(eye + glm::vec3(0, 0, 6));
        box.addComponent<MeshRenderer>(MeshBuilder().box(glm::vec3(1.5f), glm::vec4(1.0f)).share(),
                                       unlit({1, 0, 0, 1}));
        GameObject& far = scene.createGameObject("Far sky");
        far.transform().setPosition({0, 0, 300});
        far.addComponent<SkyRenderer>(MeshBuilder().box({200, 200, 1}, glm::vec4(1.0f)).share(),
                                      unlit({0, 0, 1, 1}));
    });
    run.loadScene("Sky");
    SceneView view;
    const PixelImage image = drawScene(view);
    ASSERT_EQ(view.skyItems.size(), 1u);
    // The box is 6 ahead, nearer than the 20 where the fog begins, so its red arrives unmixed.
    EXPECT_EQ(image.at(kWidth / 2, kHeight / 2), glm::u8vec4(255, 0, 0, 255)) << "the box is over the sky";
    // This column tells whether the mesh travels with the eye. Centred on the eye it reaches about
    // 35 pixels to the right, past this point; left at its world position, with the eye at x = 40,
    // it would end at about 20. The box ends at about 15 and does not hide it.
    EXPECT_EQ(image.at(kWidth / 2 + 25, kHeight / 2), glm::u8vec4(0, 0, 255, 255))
        << "the sky mesh is there, whole and unfogged, though it lies beyond the fog and the far plane";
    EXPECT_NE(image.at(2, 2), glm::u8vec4(0, 0, 255, 255)) << "and only where it is";
}

// Counting one draw call pins down that outline and glyphs go out together and not as a second
// pass of the same text.
TEST_F(RenderTest, OutlinedTextIsOneDrawWithTheOutlineAroundItsGlyphs) {
    UiTextCommand text = whiteLabel("OK", {10, 30, 140, 60}, 40);
    text.effects.outlineWidth = 3.0f;
    text.effects.outlineColor = {1, 0, 0, 1};
    const SceneView black = flatBackground({0, 0, 0, 1});
    const UiDrawList list = uiList(text);
    const PixelImage image = draw(&black, &list);
    EXPECT_EQ(renderer_->uiPass().drawCalls(), 1);
    int white = 0, red = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const glm::u8vec4 px = image.at(x, y);
            // White needs green as well as red, and the outline must have hardly any green.
            // Blended pixels between the two fall in neither count.
            if (px.r > 200 && px.g > 200) ++white;
            if (px.r > 200 && px.g < 60) ++red;
        }
    }
    EXPECT_GT(white, 150) << "the glyphs are drawn";
    // A 3 px ring around two letters of this size covers several hundred pixels.
    EXPECT_GT(red, 300) << "the outline is drawn";
}

TEST_F(RenderTest, TextLabelPutsGlyphPixelsInsideItsRect) {
    const UiTextCommand text = whiteLabel("Coupé", {20, 40, 120, 30}, 22);
    const SceneView black = flatBackground({0, 0, 0, 1});
    const UiDrawList list = uiList(text);
    const PixelImage labelled = draw(&black, &list);
    int inside = 0, outside = 0;
    for (int y = 0; y < labelled.height; ++y) {
        for (int x = 0; x < labelled.width; ++x) {
            // Faint edge pixels under half brightness are ignored. The others are tested at their
            // centre, so pixel (20, 40) counts as (20.5, 40.5), just inside the rect's corner.
            if (labelled.at(x, y).r < 128) continue;
            (text.rect.contains({x + 0.5f, y + 0.5f}) ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 80) << "the label shows no glyphs";
    EXPECT_EQ(outside, 0);
}

// The disc has its centre at (80, 60) and a radius of 60, so it touches the top and bottom of the
// frame and the centre lines split it into equal quadrants.
TEST_F(RenderTest, RadialFillOfAQuarterCoversAQuarterOfTheCircle) {
    UiShapeCommand disc;
    disc.rect = {20, 0, 120, 120};
    disc.shape = ImageShape::Circle;
    disc.fillMethod = FillMethod::Radial;
    disc.fillAmount = 0.25f;
    disc.fillOrigin = FillOrigin::Top;
    disc.fillClockwise = true;
    const SceneView black = flatBackground({0, 0, 0, 1});
    const UiDrawList list = uiList(disc);
    const PixelImage image = draw(&black, &list);
    // Clockwise from twelve o'clock, a quarter is the top-right quadrant alone.
    int quadrants[2][2] = {};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).r < 128) continue;
            // The first index is the upper or lower half, the second the left or right one, so
            // [0][1] is the top right.
            quadrants[y < 60 ? 0 : 1][x < 80 ? 0 : 1]++;
        }
    }
    // This comes to about 2827 pixels. The 4 percent allowed, some 113, covers the softened edges,
    // while the other three quadrants must stay entirely empty.
    const double quarterDisc = 3.14159265 * 60 * 60 / 4;
    EXPECT_NEAR(quadrants[0][1], quarterDisc, quarterDisc * 0.04);
    EXPECT_EQ(quadrants[0][0] + quadrants[1][0] + quadrants[1][1], 0);
}

TEST_F(RenderTest, AnEllipseHoleFillsItsRectAllRoundAClearMiddle) {
    UiShapeCommand frame;
    frame.rect = {20, 0, 120, 120};
    frame.shape = ImageShape::EllipseHole;
    frame.color = {1, 1, 1, 1};
    const SceneView black = flatBackground({0, 0, 0, 1});
    const UiDrawList list = uiList(frame);
    const PixelImage image = draw(&black, &list);
    int lit = 0, litInTheMiddle = 0, darkInTheCorners = 0, litOutside = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Distance from the centre in units of the radius, taken at the pixel's middle: 1 is
            // the rim of the hole. The corner pixel (20, 0) gives about 1.40 and must be lit.
            // Pixels between 0.95 and 1.05, 3 either side of the rim, are left out of the strict
            // counts because the edge may be blended there.
            const float dx = (x + 0.5f - 80.0f) / 60.0f, dy = (y + 0.5f - 60.0f) / 60.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const bool inRect = x >= 20 && x < 140 && y < 120;
            const bool on = image.at(x, y).r >= 128;
            lit += on ? 1 : 0;
            litInTheMiddle += on && r < 0.95f ? 1 : 0;
            darkInTheCorners += !on && inRect && r > 1.05f ? 1 : 0;
            litOutside += on && !inRect ? 1 : 0;
        }
    }
    EXPECT_EQ(litInTheMiddle, 0);
    EXPECT_EQ(darkInTheCorners, 0);
    EXPECT_EQ(litOutside, 0);
    // The square less its disc, 14400 - 11310, is about 3090 pixels.
    const double corners = 120.0 * 120.0 - 3.14159265 * 60 * 60;
    EXPECT_NEAR(lit, corners, corners * 0.08);
}

TEST_F(RenderTest, ScreenshotIsAValidPngOfTheWindowSize) {
    const SceneView view = flatBackground({0.5f, 0.2f, 0.1f, 1.0f});
    const PixelImage image = draw(&view, nullptr);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "railguard_render_test.png";
    std::string error;
    ASSERT_TRUE(writePng(file, image, error)) << error;
    std::ifstream in(file, std::ios::binary);
    // A PNG opens with 8 signature bytes, then the first chunk's 4-byte length and its type IHDR
    // at offset 12. Width and height follow at 16 and 20, so 24 bytes hold all that is checked.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_EQ(in.gcount(), 24);
    EXPECT_EQ(std::memcmp(header, "\x89PNG\r\n\x1a\n", 8), 0);
    EXPECT_EQ(std::memcmp(header + 12, "IHDR", 4), 0);
    // PNG stores its numbers with the highest byte first, whatever the machine: 0, 0, 0, 160 reads
    // as 160.
    const auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(be32(16), size().x);
    EXPECT_EQ(be32(20), size().y);
    std::filesystem::remove(file);
}

// The two refusals have different causes: the first picture has no pixels, while the second is a
// valid single pixel bound for a folder that does not exist. Either way the message must name the
// file.
TEST(PixelImageFile, AnUnwritableOrEmptyPictureIsReportedNotWritten) {
    std::string error;
    EXPECT_FALSE(writePng("/tmp/railguard-empty.png", PixelImage{}, error));
    EXPECT_NE(error.find("railguard-empty.png"), std::string::npos);
    PixelImage one{1, 1, {255, 0, 0, 255}};
    EXPECT_FALSE(writePng("/nonexistent-folder/shot.png", one, error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos);
}

// A stage out of the frame: a green box before a red background, seen by the stage's own camera.
void buildStage(Scene& scene) {
    // The frame's camera clears to blue and the stage's to red, so a picture taken through the
    // wrong camera shows in its corner pixel.
    GameObject& frameCamera = scene.createGameObject("Camera");
    frameCamera.setTag("MainCamera");
    frameCamera.addComponent<Camera>().setBackgroundColor({0, 0, 1, 1});
    GameObject& stage = scene.createGameObject("Stage");
    // Being inactive is what keeps the stage, with its camera, sun and box, out of the ordinary
    // frame.
    stage.setActive(false);
    GameObject& eye = createGameObject("Eye", &stage.transform());
    Camera& camera = eye.addComponent<Camera>();
    camera.setBackgroundColor({1, 0, 0, 1});
    camera.setFieldOfView(40.0f);
    eye.transform().setPosition({0, 0, -6});
    GameObject& sun = createGameObject("Sun", &stage.transform());
    sun.addComponent<Light>().setColor(glm::vec4(1.0f));
    sun.transform().lookAt({0, 0, 1});
    createGameObject("Box", &stage.transform())
        .addComponent<MeshRenderer>(MeshBuilder().box({2, 2, 2}, glm::vec4(0, 0.8f, 0, 1)).share());
}

TEST_F(RenderTest, AStageIsDrawnOnceIntoItsTextureAndNeverIntoTheFrame) {
    HeadlessRunner run;
    run.registerScene("Stage", 0, buildStage);
    run.loadScene("Stage");
    GameObject& stage = *run.find("Stage");
    auto picture = std::make_shared<Texture>(64, 48);
    // This only files the request. The texture is filled when the renderer next runs
    // drawStagePictures.
    requestStagePicture(stage, *run.find("Stage/Eye")->getComponent<Camera>(), picture);

    SceneView frame;
    ASSERT_TRUE(collectSceneView(static_cast<float>(kWidth) / kHeight, frame));
    EXPECT_TRUE(frame.items.empty()) << "the stage is out of the frame";

    renderer_->drawStagePictures();
    ASSERT_TRUE(picture->ready());
    EXPECT_EQ(picture->version(), 1u);
    const auto at = [&](int x, int y) {
        // Four bytes per pixel, row after row: (32, 24) starts at (24 * 64 + 32) * 4 = 6272.
        const std::size_t i = (static_cast<std::size_t>(y) * 64 + x) * 4;
        return glm::u8vec4(picture->pixels()[i], picture->pixels()[i + 1], picture->pixels()[i + 2],
                           picture->pixels()[i + 3]);
    };
    EXPECT_GT(at(32, 24).g, 150) << "the box in the middle";
    EXPECT_LT(at(32, 24).r, 60);
    EXPECT_EQ(at(1, 1), glm::u8vec4(255, 0, 0, 255)) << "the stage camera's background in the corner";

    // The first call used up the request, so a second one must leave the texture alone; its
    // version would rise if the picture were drawn again.
    renderer_->drawStagePictures();
    EXPECT_EQ(picture->version(), 1u) << "drawn once";
}

TEST_F(RenderTest, APictureFillsItsShapeAndShowsTheCroppedPart) {
    auto picture = std::make_shared<Texture>(2, 1);
    ASSERT_TRUE(picture->setPixels({255, 0, 0, 255, 0, 0, 255, 255}));  // red | blue
    const SceneView black = flatBackground({0, 0, 0, 1});
    UiShapeCommand shape;
    shape.rect = {0, 0, float(kWidth), float(kHeight)};
    shape.texture = picture;
    const UiDrawList whole = uiList(shape);
    const PixelImage both = draw(&black, &whole);
    EXPECT_GT(both.at(10, kHeight / 2).r, 200);
    EXPECT_GT(both.at(kWidth - 10, kHeight / 2).b, 200);

    // Only the half of the picture from u = 0.5 to 1 is shown, stretched over the same rect. The
    // sample 30 left of the centre was red in the whole picture, so blue there proves the crop.
    shape.uv = {0.5f, 0.0f, 1.0f, 1.0f};
    shape.shape = ImageShape::Circle;
    const UiDrawList right = uiList(shape);
    const PixelImage cropped = draw(&black, &right);
    EXPECT_GT(cropped.at(kWidth / 2 - 30, kHeight / 2).b, 200) << "the right half across the whole rect";
    EXPECT_EQ(cropped.at(1, 1), glm::u8vec4(0, 0, 0, 255)) << "outside the circle nothing";
}

}  // namespace
}  // namespace rg

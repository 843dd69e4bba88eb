// bench_render: what drawing costs, offscreen at 1280x720, in one run:
//   - a clear-only frame and SampleScene, frames per second (the reference the mission is held to);
//   - a mission-sized scene (the train, 50 walking raptors, two scenery slices of trees and rocks
//     moving past, a HUD of 200 bars, labels and icons): draw calls of the scene and of the UI, heap
//     allocations per steady frame in each part of the frame, the vertices and triangles the scene
//     pass submits, the renderer's CPU time per frame (submitting, without waiting for the GPU)
//     and frames per second, without and with the scope's overlay up;
//   - the same mission frame with the shadow map (the high graphics setting, as in the figures
//     above), with the contact shadows of the low setting, and with no shadows at all, taking turns,
//     and the shadow map pass's draw calls and vertices.
//
//   build/bench/bench_render [frames]   (default 300 of each)
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "AllocationCounter.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneCollector.h"
#include "engine/render/ScenePass.h"
#include "engine/render/SceneryGrid.h"
#include "engine/render/UiPass.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFactory.h"
#include "game/world/DinoGait.h"
#include "game/world/Palette.h"
#include "kits/character/ScopeOverlay.h"
#include "kits/character/SniperRifle.h"
#include "scenes/SampleScene.h"
#include "scenes/models/DinosaurModel.h"
#include "scenes/models/SceneryModels.h"
#include "scenes/models/ScenerySlice.h"
#include "scenes/models/TrainModel.h"

namespace {

using Clock = std::chrono::steady_clock;

// Converts to floating-point seconds, so the per-frame divisions made from it keep their fractions
// instead of truncating to whole clock ticks.
double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// --- The mission-sized scene

constexpr int kRaptors = 50;
// A forest and a river crossing, with their pines, rocks, ferns and reeds, one behind the other.
constexpr rg::SliceKind kSlices[] = {rg::SliceKind::Forest, rg::SliceKind::RiverBridge};
constexpr float kSliceSpeed = 9.0f;  // units per second, as the world streams past the train
constexpr int kHudCards = 38;        // five elements each, and ten in the top bar: 200

// A raptor running beside the train, looping back behind it when it gets too far ahead.
class RunAlong : public rg::Component {
  public:
    // The speed is in units per second along +z. Scaling it by the frame's delta time in update
    // keeps the pace the same whatever the frame length.
    explicit RunAlong(float speed) : speed_(speed) {}
    void update() override {
        glm::vec3 p = transform().position();
        p.z += speed_ * rg::Time::deltaTime();
        // The wrap sets a fixed z instead of subtracting a length, so raptors of different speeds
        // all re-enter at -30, behind the camera at z -24. They are placed between -25 and 65, so
        // none wraps on its first frame.
        if (p.z > 70.0f) p.z = -30.0f;
        transform().setPosition(p);
    }

  private:
    float speed_;
};

// A slice of valley moving back past the train, put in front again once it is behind.
class SliceMover : public rg::Component {
  public:
    void update() override {
        glm::vec3 p = transform().position();
        p.z -= kSliceSpeed * rg::Time::deltaTime();
        // Adding the length of the whole row, rather than assigning a position, keeps the slices
        // exactly one length apart. With two slices, one that passes -1.5 lengths jumps to just
        // under 0.5, while the other is then at about -0.5. Adding a kind to kSlices lengthens the
        // jump with it.
        if (p.z < -1.5f * rg::kSliceLength) p.z += rg::kSliceLength * static_cast<float>(std::size(kSlices));
        transform().setPosition(p);
    }
};

// A HUD card's health bar and value, the way mission code keeps a label: the text changes only
// when the number shown changes.
class CardGauge : public rg::Component {
  public:
    // The gauge keeps plain pointers to the image and the text and owns neither, so both must live
    // as long as it is updated. The phase is in radians and sets where in the swing this gauge
    // starts.
    CardGauge(rg::Image& fill, rg::Text& value, float phase) : fill_(&fill), value_(&value), phase_(phase) {}
    void update() override {
        // At 0.2 radians per second a full swing takes about 31 seconds of game time, so a number
        // changes at most about ten times a second and most short frames leave the label alone.
        phase_ += rg::Time::deltaTime() * 0.2f;
        // Maps the sine's -1 to 1 onto a fill of 0 to 1: phase 0 gives 0.5, a half-full bar
        // labelled 50.
        const float amount = 0.5f + 0.5f * std::sin(phase_);
        fill_->setFillAmount(amount);
        // The cast truncates, so a fill of 0.999 shows 99 and 100 appears only when the fill
        // reaches 1.
        const int shown = static_cast<int>(amount * 100.0f);
        if (shown != shown_) {
            shown_ = shown;
            value_->setText(fmt::format("{}", shown));
        }
    }

  private:
    rg::Image* fill_;
    rg::Text* value_;
    float phase_;
    // No fill can produce -1, so the first update replaces the label's initial text whatever the
    // number is.
    int shown_ = -1;
};

// Creates a child of the given parent and passes the one anchor for all three leading arguments of
// place, so a caller names a single reference point. The offset then runs from that point, which
// is why elements hung from the top have a negative y.
rg::GameObject& uiObject(rg::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                         glm::vec2 size) {
    rg::GameObject& object = rg::createUiObject(std::move(name), parent);
    rg::rectTransformOf(object)->place(anchor, anchor, anchor, position, size);
    return object;
}

void buildSlice(std::size_t index) {
    using namespace rg;
    // The seed depends on the index alone, 31 and then 32, so the two slices are scattered
    // differently but each comes out the same in every run.
    GameObject& slice = buildScenerySlice(kSlices[index], 31u + static_cast<std::uint32_t>(index));
    // The train stands a third of the way into the first slice.
    slice.transform().setPosition({0.0f, 0.0f, kSliceLength * (static_cast<float>(index) - 0.35f)});
    // The starting positions, -0.35 and 0.65 lengths, are one slice length apart. SliceMover
    // preserves that spacing but does not create it, so a change to the placement above must keep
    // it.
    slice.addComponent<SliceMover>();
    slice.addComponent<SceneryGrid>();
}

void buildWorld() {
    using namespace rg;
    GameObject& cameraObject = createGameObject("Main Camera");
    cameraObject.setTag("MainCamera");
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.setFieldOfView(55.0f);
    camera.setClipPlanes(0.3f, 250.0f);
    camera.setSky(palette::skyDayTop, palette::skyDayHorizon);
    // The camera stands behind and above the train and looks along +z, the way the raptors run and
    // against the movement of the slices.
    cameraObject.transform().setPosition({2.5f, 6.5f, -24.0f});
    cameraObject.transform().lookAt({0.0f, 1.0f, 30.0f});

    GameObject& sun = createGameObject("Sun");
    Light& light = sun.addComponent<Light>();
    light.setColor(rgb(0xFFF1D6));
    light.setIntensity(0.95f);
    sun.transform().setEulerAngles({48.0f, -40.0f, 0.0f});
    Environment& environment = createGameObject("Environment").addComponent<Environment>();
    environment.setAmbientColor(rgb(0x7F8FA6));
    environment.setFog(true);
    environment.setFogColor(palette::skyDayHorizon);
    // The fog ends at 220, short of the camera's far plane at 250, and has the colour of the sky's
    // horizon, so distant scenery fades into the sky before it is clipped.
    environment.setFogDistances(60.0f, 220.0f);

    buildTrain();
    for (std::size_t i = 0; i < std::size(kSlices); ++i) buildSlice(i);
    // A fixed seed gives every run the same crowd. The draws are taken in sequence, so an extra
    // call to random inside the loop would shift the position and pace of every later raptor, and
    // with them the figures.
    SceneryRandom random(5u);
    for (int i = 0; i < kRaptors; ++i) {
        GameObject& raptor = buildRaptor(fmt::format("Raptor {}", i + 1));
        // Even indices go to one side of the track and odd ones to the other, at least 4 units
        // out, which leaves the middle to the train.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // Both random draws sit in a braced list, which C++ evaluates from left to right. As
        // ordinary function arguments their order would be unspecified, and the layout could
        // differ between compilers.
        raptor.transform().setPosition({side * random.range(4.0f, 22.0f), 0.0f, random.range(-25.0f, 65.0f)});
        const float pace = random.range(1.2f, 2.6f);
        // This relies on buildRaptor having attached a DinoGait, since the result of getComponent
        // is used without a check.
        raptor.getComponent<DinoGait>()->setStrideRate(pace);
        // One pace drives both the stride and the ground speed, so faster legs go with faster
        // travel: paces of 1.2 to 2.6 give about 2.3 to 4.9 units per second.
        raptor.addComponent<RunAlong>(pace * 1.9f);
    }
}

void buildHud() {
    using namespace rg;
    GameObject& canvas = createCanvas("HUD");
    // The scope's overlay lies under the HUD, as in a mission; the rifle is scoped for a while.
    addScopeOverlay(canvas, createGameObject("Rifle").addComponent<SniperRifle>());
    // Top bar: the train's damage bar and the counters.
    GameObject& bar = uiObject(canvas, "Damage", {0.5f, 1.0f}, {0, -40}, {700, 36});
    bar.addComponent<Image>(palette::slate, ImageShape::RoundedRectangle, 18.0f);
    GameObject& fill = uiObject(bar, "Fill", {0.5f, 0.5f}, {0, 0}, {700, 36});
    Image& fillImage = fill.addComponent<Image>(palette::dangerRed, ImageShape::RoundedRectangle, 18.0f);
    fillImage.setFillMethod(FillMethod::Horizontal);
    GameObject& title = uiObject(canvas, "Title", {0.5f, 1.0f}, {0, -90}, {700, 50});
    title.addComponent<Text>("TRAIN", 40, palette::gold).setBold(true);
    title.addComponent<Outline>(glm::vec4(0, 0, 0, 0.8f), 2.0f);
    Text& damage = uiObject(bar, "Value", {0.5f, 0.5f}, {0, 0}, {700, 36})
                       .addComponent<Text>("100", 26, glm::vec4(1.0f), TextAlignment::MiddleCenter);
    canvas.addComponent<CardGauge>(fillImage, damage, 0.0f);
    const ImageShape counters[] = {ImageShape::Star, ImageShape::EnergyBolt, ImageShape::Coin};
    for (int i = 0; i < 3; ++i) {
        const float x = 1360.0f + 170.0f * static_cast<float>(i);
        uiObject(canvas, fmt::format("Counter {}", i + 1), {0.0f, 1.0f}, {x, -50}, {48, 48})
            .addComponent<Image>(palette::gold, counters[i]);
        uiObject(canvas, fmt::format("Count {}", i + 1), {0.0f, 1.0f}, {x + 80.0f, -50}, {100, 48})
            .addComponent<Text>(fmt::format("{}", 12 * (i + 1)), 32, glm::vec4(1.0f),
                                TextAlignment::MiddleLeft)
            .setBold(true);
    }
    // Cards down both sides: one per dinosaur on the radar, each with a bar and a number.
    const ImageShape icons[] = {ImageShape::Star, ImageShape::Lock, ImageShape::Gear, ImageShape::Tick};
    for (int i = 0; i < kHudCards; ++i) {
        const bool left = i % 2 == 0;
        const int row = i / 2;
        const glm::vec2 anchor{left ? 0.0f : 1.0f, 1.0f};
        const glm::vec2 at{left ? 24.0f : -24.0f, -150.0f - 48.0f * static_cast<float>(row)};
        GameObject& card = uiObject(canvas, fmt::format("Card {}", i + 1), anchor, at, {260, 42});
        card.addComponent<Image>(palette::panel, ImageShape::RoundedRectangle, 10.0f);
        uiObject(card, "Icon", {0.0f, 0.5f}, {22, 0}, {30, 30})
            .addComponent<Image>(palette::gold, icons[i % 4]);
        uiObject(card, "Bar", {0.0f, 0.5f}, {130, 0}, {130, 14})
            .addComponent<Image>(palette::slate, ImageShape::RoundedRectangle, 7.0f);
        Image& health = uiObject(card, "Health", {0.0f, 0.5f}, {130, 0}, {130, 14})
                            .addComponent<Image>(palette::moneyGreen, ImageShape::RoundedRectangle, 7.0f);
        health.setFillMethod(FillMethod::Horizontal);
        Text& value = uiObject(card, "Value", {1.0f, 0.5f}, {-30, 0}, {50, 36})
                          .addComponent<Text>("0", 24, glm::vec4(1.0f), TextAlignment::MiddleRight);
        card.addComponent<CardGauge>(health, value, static_cast<float>(i));
    }
}

void buildMissionScene(rg::Scene&) {
    buildWorld();
    buildHud();
}

// --- Measuring

struct Counted {
    // Both members are running totals over many frames. Division by the frame count is left to the
    // printing code.
    long long allocations = 0;
    Clock::duration time{};
};

// Runs `part` and adds what it allocated and the time it took.
template <class Part>
void count(Counted& into, Part part) {
    // The clock starts after the allocation counter is read and stops before it is read again, so
    // the reads stay out of the measured time. Results are added, which lets one Counted gather
    // the same part over a whole run.
    const long long before = bench::allocationsCounted();
    const auto start = Clock::now();
    part();
    into.time += Clock::now() - start;
    into.allocations += bench::allocationsCounted() - before;
}

struct FrameRate {
    double framesPerSecond;
    double cpuMillisecondsPerFrame;  // everything before the wait for the GPU
};

// `frame` draws one frame; glFinish makes each frame's GPU (here: llvmpipe) work count.
template <class Frame>
FrameRate measure(int frames, rg::GlWindow& window, Frame frame) {
    // Two times are kept: this one sums only the calls to frame, while start covers the whole loop
    // with glFinish and present. Frames per second therefore include the GPU's work and the CPU
    // figure leaves out the wait. The frame count must be at least 1, because both results divide
    // by it or by the time it took.
    Clock::duration cpu{};
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        const auto before = Clock::now();
        frame();
        cpu += Clock::now() - before;
        glFinish();
        window.present();
    }
    const double total = seconds(Clock::now() - start);
    return {frames / total, seconds(cpu) * 1000.0 / frames};
}

struct Passes {
    std::unique_ptr<rg::ScenePass> scene;
    std::unique_ptr<rg::UiPass> ui;
};

// llvmpipe runs the vertex stage on the thread that issues a draw, so the submission time holds
// the software GPU's vertex work as well as ours. With the draw calls made no-ops for a while
// (everything else, buffer uploads included, still happens) what is left is the renderer's own.
class SkippedDraws {
  public:
    // libepoxy calls each GL function through a global function pointer, so swapping the pointers
    // reaches the draws issued inside the render passes too. The originals are saved in the
    // initialisers, before the body overwrites them. A draw made through any other GL entry point
    // would still run, so a pass that starts using one needs it added here.
    SkippedDraws()
        : arrays_(epoxy_glDrawArrays),
          elements_(epoxy_glDrawElements),
          instanced_(epoxy_glDrawElementsInstanced) {
        epoxy_glDrawArrays = [](GLenum, GLint, GLsizei) {};
        epoxy_glDrawElements = [](GLenum, GLsizei, GLenum, const void*) {};
        epoxy_glDrawElementsInstanced = [](GLenum, GLsizei, GLenum, const void*, GLsizei) {};
    }
    // Restoring in the destructor ties the skipping to a scope, so real drawing resumes on every
    // way out of it.
    ~SkippedDraws() {
        epoxy_glDrawArrays = arrays_;
        epoxy_glDrawElements = elements_;
        epoxy_glDrawElementsInstanced = instanced_;
    }
    // A copy would put the real functions back when it was destroyed, ending the skipping while
    // the first object was still in scope.
    SkippedDraws(const SkippedDraws&) = delete;
    SkippedDraws& operator=(const SkippedDraws&) = delete;

  private:
    decltype(epoxy_glDrawArrays) arrays_;
    decltype(epoxy_glDrawElements) elements_;
    decltype(epoxy_glDrawElementsInstanced) instanced_;
};

struct MissionFigures {
    Counted step, collect, uiBuild, scenePass, uiPass;
    Counted ownScenePass, ownUiPass;  // with the draw calls skipped
    int sceneDraws = 0, uiDraws = 0, itemsDrawn = 0, uiCommands = 0;
    std::size_t items = 0, triangles = 0;
    std::size_t submittedVertices = 0, submittedTriangles = 0;  // over the counted frames
    int shadowDraws = 0;
    std::size_t shadowVertices = 0;
    FrameRate rate{}, scopedRate{}, highRate{}, lowRate{}, unshadowedRate{};
};

MissionFigures measureMission(int frames, rg::GlWindow& window, Passes& passes, glm::ivec2 size) {
    rg::HeadlessRunner run;
    rg::Screen::setSize(size.x, size.y);
    run.registerScene("Mission", 0, buildMissionScene);
    run.loadScene("Mission");
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    MissionFigures f;
    rg::SceneView view;
    bool unshadowed = false;  // the frame drawn with no shadows at all
    const auto frame = [&](bool counted, Counted& scenePass, Counted& uiPass) {
        MissionFigures& into = f;
        Counted ignored;
        const rg::UiDrawList* ui = nullptr;
        bench::countAllocationsOnThisThread(counted);
        count(counted ? into.step : ignored, [&] { run.step(); });
        count(counted ? into.collect : ignored, [&] { rg::collectSceneView(aspect, view); });
        if (unshadowed) view.shadows = rg::ShadowStyle::None;
        count(counted ? into.uiBuild : ignored, [&] { ui = &rg::buildUiDrawList(); });
        count(counted ? scenePass : ignored, [&] { passes.scene->draw(view, size); });
        count(counted ? uiPass : ignored, [&] { passes.ui->draw(*ui, size); });
        bench::countAllocationsOnThisThread(false);
        into.items = view.items.size();
        into.triangles = 0;
        for (const rg::DrawItem& item : view.items) into.triangles += item.mesh->triangleCount();
        into.uiCommands = static_cast<int>(ui->commands.size());
        into.sceneDraws = passes.scene->drawCalls();
        into.itemsDrawn = passes.scene->drawnItems();
        if (counted) {
            into.submittedVertices += passes.scene->submittedVertices();
            into.submittedTriangles += passes.scene->submittedTriangles();
        }
        into.uiDraws = passes.ui->drawCalls();
        if (view.shadows == rg::ShadowStyle::Map) {
            into.shadowDraws = passes.scene->shadowDrawCalls();
            into.shadowVertices = passes.scene->shadowVertices();
        }
    };
    // Warm up: meshes uploaded, glyphs rasterised, every buffer at its steady size.
    Counted unused;
    for (int i = 0; i < 120; ++i) {
        frame(false, unused, unused);
        glFinish();
        window.present();
    }
    f.rate = measure(frames, window, [&] { frame(true, f.scenePass, f.uiPass); });
    rg::SniperRifle& rifle = *run.find("Rifle")->getComponent<rg::SniperRifle>();
    rifle.setScoped(true);
    f.scopedRate = measure(frames, window, [&] { frame(false, unused, unused); });
    rifle.setScoped(false);
    // The three kinds of shadow take turns in short runs, so that a change in the machine's load
    // weighs on each alike; the high setting's figure is measured again this way.
    constexpr int kRounds = 10;
    const int roundFrames = std::max(frames / kRounds, 1);
    double highTime = 0.0, lowTime = 0.0, unshadowedTime = 0.0;
    const auto timed = [&] {
        return roundFrames /
               measure(roundFrames, window, [&] { frame(false, unused, unused); }).framesPerSecond;
    };
    for (int round = 0; round < kRounds; ++round) {
        highTime += timed();
        rg::Settings::instance().setInt(rg::kGraphicsSettingKey, 0);
        lowTime += timed();
        rg::Settings::instance().setInt(rg::kGraphicsSettingKey, 1);
        unshadowed = true;
        unshadowedTime += timed();
        unshadowed = false;
    }
    const double measured = static_cast<double>(roundFrames * kRounds);
    f.highRate = {measured / highTime, 0.0};
    f.lowRate = {measured / lowTime, 0.0};
    f.unshadowedRate = {measured / unshadowedTime, 0.0};
    MissionFigures counted = f;
    {
        SkippedDraws skipped;
        for (int i = 0; i < frames; ++i) {
            frame(false, unused, unused);
            count(f.ownScenePass, [&] { passes.scene->draw(view, size); });
            count(f.ownUiPass, [&] { passes.ui->draw(rg::buildUiDrawList(), size); });
            glFinish();
        }
    }
    counted.ownScenePass = f.ownScenePass;
    counted.ownUiPass = f.ownUiPass;
    return counted;
}

// The total is printed beside the average because rare allocations vanish in rounding: one in 300
// frames shows as 0.00 per frame, but as 1 in all.
void printPart(const char* name, const Counted& c, int frames) {
    std::printf("    %-18s %9.2f allocations/frame (%lld in all)   %7.3f ms/frame\n", name,
                static_cast<double>(c.allocations) / frames, c.allocations,
                seconds(c.time) * 1000.0 / frames);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 300;
    std::string error;
    auto window = rg::GlWindow::open(rg::WindowOptions{1280, 720, false, true, "bench"}, error);
    if (!window) {
        std::fprintf(stderr, "bench_render: no offscreen OpenGL ES 3 context: %s\n", error.c_str());
        return 1;
    }
    auto renderer = rg::Renderer::create(error);
    Passes passes{rg::ScenePass::create(error), rg::UiPass::create(error)};
    if (!renderer || !passes.scene || !passes.ui) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        return 1;
    }
    const glm::ivec2 size = window->drawableSize();
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);

    const rg::SceneView empty;
    const FrameRate clear = measure(frames, *window, [&] { renderer->render(&empty, nullptr, size); });

    FrameRate sample{};
    std::size_t sampleItems = 0;
    int sampleDrawn = 0;
    {
        rg::HeadlessRunner run;
        rg::Screen::setSize(size.x, size.y);
        run.registerScene("SampleScene", 99, rg::buildSampleScene);
        run.loadScene("SampleScene");
        run.step();
        rg::SceneView view;
        sample = measure(frames, *window, [&] {
            run.step();
            rg::collectSceneView(aspect, view);
            sampleItems = view.items.size();
            renderer->render(&view, &rg::buildUiDrawList(), size);
            sampleDrawn = renderer->scenePass().drawnItems();
        });
    }

    const MissionFigures mission = measureMission(frames, *window, passes, size);
    const double renderMs = seconds(mission.scenePass.time + mission.uiPass.time) * 1000.0 / frames;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("bench_render: %d frames each at %dx%d (%s)\n", frames, size.x, size.y,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("  clear-only frame   %8.1f fps   cpu %6.3f ms/frame\n", clear.framesPerSecond,
                clear.cpuMillisecondsPerFrame);
    std::printf(
        "  SampleScene frame  %8.1f fps   cpu %6.3f ms/frame (game step, %d of %zu meshes in view, UI)\n",
        sample.framesPerSecond, sample.cpuMillisecondsPerFrame, sampleDrawn, sampleItems);
    std::printf("  mission frame      %8.1f fps   cpu %6.3f ms/frame (%.0f%% of SampleScene's rate)\n",
                mission.rate.framesPerSecond, mission.rate.cpuMillisecondsPerFrame,
                100.0 * mission.rate.framesPerSecond / sample.framesPerSecond);
    std::printf("  scoped mission frame %6.1f fps   %6.2f ms/frame with the GPU's work (%.2f unscoped)\n",
                mission.scopedRate.framesPerSecond, 1000.0 / mission.scopedRate.framesPerSecond,
                1000.0 / mission.rate.framesPerSecond);
    std::printf("    scene              %5d draw calls for %d of %zu meshes in view (%zu triangles in all)\n",
                mission.sceneDraws, mission.itemsDrawn, mission.items, mission.triangles);
    std::printf("    submitted          %7zu vertices, %zu triangles per frame (every copy drawn)\n",
                mission.submittedVertices / static_cast<std::size_t>(frames),
                mission.submittedTriangles / static_cast<std::size_t>(frames));
    std::printf("    shadow map pass    %5d draw calls, %zu vertices per frame (the high graphics setting)\n",
                mission.shadowDraws, mission.shadowVertices);
    const double unshadowedMs = 1000.0 / mission.unshadowedRate.framesPerSecond;
    std::printf(
        "  shadows: high (map) %6.2f ms/frame, low (contact) %6.2f, none %6.2f: high costs %.2fx none, "
        "low %.2fx\n",
        1000.0 / mission.highRate.framesPerSecond, 1000.0 / mission.lowRate.framesPerSecond, unshadowedMs,
        mission.unshadowedRate.framesPerSecond / mission.highRate.framesPerSecond,
        mission.unshadowedRate.framesPerSecond / mission.lowRate.framesPerSecond);
    std::printf("    UI                 %5d draw calls for %d commands\n", mission.uiDraws,
                mission.uiCommands);
    std::printf("    renderer submission %6.3f ms/frame (scene and UI passes, without waiting for the GPU)\n",
                renderMs);
    std::printf(
        "      of which its own  %6.3f ms/frame (the same with the GL draw calls skipped: scene %.3f, UI "
        "%.3f)\n",
        seconds(mission.ownScenePass.time + mission.ownUiPass.time) * 1000.0 / frames,
        seconds(mission.ownScenePass.time) * 1000.0 / frames,
        seconds(mission.ownUiPass.time) * 1000.0 / frames);
    printPart("engine step", mission.step, frames);
    printPart("scene collection", mission.collect, frames);
    printPart("UI build", mission.uiBuild, frames);
    printPart("scene pass", mission.scenePass, frames);
    printPart("UI pass", mission.uiPass, frames);
    std::printf("  peak memory        %8.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}

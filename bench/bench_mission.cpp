// bench_mission: the mission scene at its busiest — the largest wave of the shipped data all out
// at once (running in and biting the train), the level's poachers, the HUD and the scenery
// streaming past — measured headless: the simulation's time per frame without rendering, then
// frames per second rendered offscreen at 1280x720 against clear-only frames in the same run,
// and the peak memory. The simulation's heap allocations are counted too (dinosaurs coming on
// and poachers firing allocate; a steady frame should not).
//
//   build/bench/bench_mission [frames]   (default 600 of each)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Folders.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneCollector.h"
#include "engine/render/ScenePass.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "game/mission/DinoAI.h"
#include "game/mission/GameManager.h"
#include "game/mission/Level.h"
#include "game/mission/MessageUI.h"
#include "game/mission/SpawnManager.h"
#include "kits/character/EnemyRifle.h"
#include "scenes/mission/MissionScene.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The mission with the largest wave in the shipped data.
constexpr const char* kBusiestMission = "1-standard-22";

struct Timing {
    double meanMs, worstMs, framesPerSecond;
};

template <class Frame>
Timing measure(int frames, Frame frame) {
    std::vector<double> each;
    each.reserve(static_cast<std::size_t>(frames));
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        const auto before = Clock::now();
        frame();
        each.push_back(seconds(Clock::now() - before) * 1000.0);
    }
    const double total = seconds(Clock::now() - start);
    double sum = 0.0;
    for (double ms : each) sum += ms;
    return {sum / frames, *std::max_element(each.begin(), each.end()), frames / total};
}

// Past the cut scene and the briefing, with every dinosaur of the largest wave brought out at its
// spawn point the way the spawner brings them, and a few seconds for them to run in.
int makeItBusy(rg::HeadlessRunner& run) {
    run.advanceSeconds(20.0, rg::TimeBase::Real);
    if (rg::MessageUI* message = rg::findObjectOfType<rg::MessageUI>()) message->OkPressed();
    rg::GameManager* game = rg::GameManager::instance();
    rg::SpawnManager* spawner = game && game->currentLevel && game->currentLevel->EnemyManager
                                    ? game->currentLevel->EnemyManager->getComponent<rg::SpawnManager>()
                                    : nullptr;
    if (!spawner || spawner->Waves.empty()) return 0;
    // The train holds out, so the mission never ends (and saves) while it is measured.
    game->currentLevel->damageAmount = 0.0f;
    const auto largest = std::max_element(
        spawner->Waves.begin(), spawner->Waves.end(),
        [](const rg::Wave& a, const rg::Wave& b) { return a.EnemiesPerWave < b.EnemiesPerWave; });
    for (int i = 0; i < largest->EnemiesPerWave; ++i) {
        const rg::Transform& at = *largest->SpawnPoints[static_cast<std::size_t>(i)];
        rg::GameObject& dino =
            rg::instantiate(largest->Enemy[static_cast<std::size_t>(i)], at.position(), at.rotation());
        if (rg::DinoAI* ai = dino.getComponent<rg::DinoAI>())
            ai->target.reset(
                &spawner->target[static_cast<std::size_t>(i) % spawner->target.size()]->transform());
    }
    run.advanceSeconds(8.0);
    return largest->EnemiesPerWave;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 600;
    std::string error;
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "railguard-bench-mission";
    std::filesystem::create_directories(saves);
    // The assembled shipped data, with the sounds, beside the build's executables.
    const std::filesystem::path built =
        std::filesystem::path(argv[0]).parent_path().parent_path() / "content";
    const std::string data = std::filesystem::is_directory(built)
                                 ? built.string()
                                 : std::string(RAILGUARD_SOURCE_DIR) + "/content";
    rg::HeadlessRunner run;
    if (!rg::Folders::configure(run.engine(), data, saves, error)) {
        std::fprintf(stderr, "bench_mission: %s\n", error.c_str());
        return 1;
    }
    auto window = rg::GlWindow::open(rg::WindowOptions{1280, 720, false, true, "bench"}, error);
    if (!window) {
        std::fprintf(stderr, "bench_mission: no offscreen OpenGL ES 3 context: %s\n", error.c_str());
        return 1;
    }
    auto renderer = rg::Renderer::create(error);
    if (!renderer) {
        std::fprintf(stderr, "bench_mission: %s\n", error.c_str());
        return 1;
    }
    const glm::ivec2 size = window->drawableSize();
    rg::Screen::setSize(size.x, size.y);
    rg::installUi(run.engine());

    const rg::SceneView empty;
    const Timing clear = measure(frames, [&] {
        renderer->render(&empty, nullptr, size);
        glFinish();
        window->present();
    });

    run.registerScene(kBusiestMission, 2, rg::buildMissionScene);
    const auto loadStart = Clock::now();
    run.loadScene(kBusiestMission);
    run.step();
    const double loadMs = seconds(Clock::now() - loadStart) * 1000.0;
    const int dinosaurs = makeItBusy(run);
    const std::size_t alive = rg::findObjectsOfType<rg::DinoAI>().size();
    const std::size_t poachers = rg::findObjectsOfType<rg::EnemyRifle>().size();

    bench::countAllocationsOnThisThread(true);
    const long long allocationsBefore = bench::allocationsCounted();
    int framesAllocating = 0;
    const Timing simulation = measure(frames, [&] {
        const long long before = bench::allocationsCounted();
        run.step();
        framesAllocating += bench::allocationsCounted() != before ? 1 : 0;
    });
    const double allocationsPerFrame =
        static_cast<double>(bench::allocationsCounted() - allocationsBefore) / static_cast<double>(frames);
    bench::countAllocationsOnThisThread(false);

    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    std::size_t items = 0;
    int drawn = 0;
    rg::SceneView view;
    const Timing rendered = measure(frames, [&] {
        run.step();
        const bool any = rg::collectSceneView(aspect, view);
        items = any ? view.items.size() : 0;
        renderer->render(any ? &view : nullptr, &rg::buildUiDrawList(), size);
        drawn = renderer->scenePass().drawnItems();
        glFinish();
        window->present();
    });

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("bench_mission: %s at its busiest, %d frames each, %dx%d (%s)\n", kBusiestMission, frames,
                size.x, size.y, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf(
        "  on the field         %zu dinosaurs (largest wave %d), %zu poachers active, scene built in %.0f "
        "ms\n",
        alive, dinosaurs, poachers, loadMs);
    std::printf("  simulation           %8.3f ms/frame mean   %8.3f ms worst (no rendering)\n",
                simulation.meanMs, simulation.worstMs);
    std::printf(
        "  allocations          %8.2f a frame, in %d of %d frames (dinosaurs coming on, bites, shots)\n",
        allocationsPerFrame, framesAllocating, frames);
    std::printf("  clear-only frame     %8.1f fps\n", clear.framesPerSecond);
    std::printf(
        "  mission frame        %8.1f fps   %8.3f ms/frame mean   %8.3f ms worst (%d of %zu meshes drawn)\n",
        rendered.framesPerSecond, rendered.meanMs, rendered.worstMs, drawn, items);
    std::printf("  peak memory          %8.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}

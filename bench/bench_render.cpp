// bench_render: frames per second of SampleScene at 1280x720 offscreen against empty clear-only
// frames in the same run, the renderer's CPU time per frame, and the peak memory.
//
//   build/bench_render [frames]   (default 300 of each)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <epoxy/gl.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Screen.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneCollector.h"
#include "engine/render/ScenePass.h"
#include "engine/ui/UiDrawList.h"
#include "scenes/SampleScene.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

struct Result {
    double framesPerSecond;
    double cpuMillisecondsPerFrame;  // gathering the scene and issuing GL calls, without waiting for the GPU
};

// `frame` draws one frame; glFinish makes each frame's GPU (here: llvmpipe) work count.
template <class Frame>
Result measure(int frames, rg::GlWindow& window, Frame frame) {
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
    if (!renderer) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        return 1;
    }
    const glm::ivec2 size = window->drawableSize();
    rg::HeadlessRunner run;  // the screen size is the engine's
    rg::Screen::setSize(size.x, size.y);

    const rg::SceneView empty;
    const Result clear = measure(frames, *window, [&] { renderer->render(&empty, nullptr, size); });

    run.registerScene("SampleScene", 99, rg::buildSampleScene);
    run.loadScene("SampleScene");
    run.step();
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    std::size_t items = 0;
    int drawn = 0;
    const Result sample = measure(frames, *window, [&] {
        run.step();
        const auto view = rg::collectSceneView(aspect);
        items = view ? view->items.size() : 0;
        renderer->render(view ? &*view : nullptr, &rg::buildUiDrawList(), size);
        drawn = renderer->scenePass().drawnItems();
    });

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("bench_render: %d frames each at %dx%d (%s)\n", frames, size.x, size.y,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("  clear-only frame   %8.1f fps   cpu %6.3f ms/frame\n", clear.framesPerSecond,
                clear.cpuMillisecondsPerFrame);
    std::printf(
        "  SampleScene frame  %8.1f fps   cpu %6.3f ms/frame (game step, %d of %zu meshes in view, UI)\n",
        sample.framesPerSecond, sample.cpuMillisecondsPerFrame, drawn, items);
    std::printf("  peak memory        %8.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}

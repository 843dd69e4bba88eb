/*
 * Runs an engine synchronously for a caller that has no main loop. A load is requested and applied
 * within one call, while the runner moves time only through frame(), which step() and
 * advanceSeconds() share. Scenes have to be registered before they are loaded.
 */
#include "engine/core/HeadlessRunner.h"

#include <stdexcept>
#include <string>

#include "engine/core/BackgroundFileWriter.h"
#include "engine/core/SceneDump.h"

namespace rg {

void HeadlessRunner::registerScene(std::string name, int buildIndex, SceneBuilder builder) {
    engine_.registerScene(std::move(name), buildIndex, std::move(builder));
}

Scene& HeadlessRunner::loadScene(std::string_view name) {
    if (!engine_.requestLoad(name))
        throw std::invalid_argument("no scene named \"" + std::string(name) + "\"");
    // Applied here instead of in a frame, so the reference returned below is already the new
    // scene.
    engine_.applyPendingLoad();
    return engine_.activeScene();
}

Scene& HeadlessRunner::loadScene(int buildIndex) {
    if (!engine_.requestLoad(buildIndex))
        throw std::invalid_argument("no scene at build position " + std::to_string(buildIndex));
    engine_.applyPendingLoad();
    return engine_.activeScene();
}

void HeadlessRunner::step(int frames) {
    for (int i = 0; i < frames; ++i) frame();
}

void HeadlessRunner::frame() {
    engine_.frame(frameSeconds);
    engine_.fileWriter().flush();
}

std::uint64_t HeadlessRunner::advanceSeconds(double seconds, TimeBase base) {
    const TimeState& t = engine_.time();
    auto now = [&] { return base == TimeBase::Game ? t.time : t.unscaledTime; };
    const double target = now() + seconds;
    std::uint64_t frames = 0;
    // The tolerance absorbs rounding in the summed frame times, which could otherwise cost an
    // extra frame. Half a second at time scale 1 takes about 30 frames; zero or negative seconds
    // run none.
    while (now() < target - 1e-9) {
        // Tested before each frame, because a frame may itself set the scale to 0 and the loop
        // would then never end.
        if (base == TimeBase::Game && t.timeScale <= 0)
            throw std::logic_error("advanceSeconds: the time scale is 0, game time cannot advance");
        frame();
        ++frames;
    }
    return frames;
}

GameObject* HeadlessRunner::find(std::string_view path) {
    for (Scene* scene : engine_.loadedScenes()) {
        if (GameObject* found = scene->find(path)) return found;
    }
    return nullptr;
}

void HeadlessRunner::dump(std::ostream& out) {
    dumpScenes(out, engine_);
}

}  // namespace rg

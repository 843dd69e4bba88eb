// HeadlessRunner: drives an Engine without a window, frame by frame, for tests. Its engine is
// Engine::current() while it lives (a runner made later takes over until it goes; a test that
// reaches the older one meanwhile opens an Engine::CurrentScope or passes its engine).
//
//   HeadlessRunner run;
//   run.registerScene("Menu", 0, buildMenu);
//   run.loadScene("Menu");             // built now; start/update run on the first step
//   run.step();                        // one 1/60 s frame
//   run.advanceSeconds(2.5);           // game time, whatever the time scale
//   run.find("Canvas/Play")->...
//
// After each frame it waits for the engine's file writer (BackgroundFileWriter.h), so what a frame
// saved is on disk, and its result delivered, when step() returns; a test that saves outside a
// frame flushes the writer itself before it looks at the file.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace rg {

// Which clock advanceSeconds counts.
enum class TimeBase { Game, Real };

class HeadlessRunner {
  public:
    static constexpr float frameSeconds = 1.0f / 60.0f;

    HeadlessRunner() = default;

    Engine& engine() { return engine_; }

    // --- Scenes
    void registerScene(std::string name, int buildIndex, SceneBuilder builder);
    // Loads at once (no frame is run); throws std::invalid_argument for an unknown scene.
    Scene& loadScene(std::string_view name);
    Scene& loadScene(int buildIndex);
    Scene& activeScene() { return engine_.activeScene(); }

    // --- Time
    void step(int frames = 1);  // frames of frameSeconds unscaled
    // Runs frames until that much game (or real) time has passed; returns the frames run. Throws
    // std::logic_error when game time cannot advance (time scale 0).
    std::uint64_t advanceSeconds(double seconds, TimeBase base = TimeBase::Game);
    double gameTime() const { return engine_.time().time; }
    double realTime() const { return engine_.time().unscaledTime; }

    // --- Looking
    // Object by path from a root of any loaded scene (inactive included); null if none.
    GameObject* find(std::string_view path);
    void dump(std::ostream& out);

  private:
    void frame();  // one frame of frameSeconds, then the writer flushed

    Engine engine_;
    Engine::CurrentScope current_{engine_};
};

}  // namespace rg

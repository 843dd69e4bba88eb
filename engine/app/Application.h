// Application: sets up folders and logging, owns the Engine and runs the frame loop until quit.
//
//   int main(int argc, char** argv) {
//       auto parsed = CommandLine::parse(argc, argv, std::cout, std::cerr);
//       if (parsed.exitCode) return *parsed.exitCode;
//       Application app(parsed.options, argv[0]);
//       registerGameScenes();
//       return app.run();
//   }
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"

namespace rg {

class Application {
  public:
    // Its engine is Engine::current() while it lives; the platform defaults to makePlatform(options). Sets up the log,
    // seeds the engine's random numbers (--seed, else the clock) and logs the seed, sets up the
    // folders, and removes the temp files that interrupted saves of earlier runs left in
    // the save folder. A save folder that cannot be created marks the run failed; one that is the
    // shipped-data folder is refused.
    Application(AppOptions options, std::string argv0, std::unique_ptr<Platform> platform = nullptr);
    ~Application();

    Engine& engine() { return engine_; }
    const AppOptions& options() const { return options_; }

    // Loads the start scene (--scene or build position 0) and runs frames until the platform or
    // the game asks to quit, SIGINT or SIGTERM arrives, or --seconds of game time have passed;
    // then tells the game it pauses (unless it already is), waits for its saves, and writes the
    // --record file. On the way, the platform's pause and resume reach the audio and every
    // component once per change (a pause while paused is no news), a pause waits for the saves it
    // caused to be on disk, and low memory drops what the engine's MemoryRelease can. Scene
    // dumps go to out, each headed by the game time, the frame and the random seed.
    // Returns the process exit code: 0; 1 when the start scene is missing, the platform fails, the
    // input script had problems, the recording could not be written or the run was marked failed
    // (Engine::markRunFailed); 2 when the folders were refused.
    int run(std::ostream& out);
    int run();  // dumps to std::cout

  private:
    AppOptions options_;
    std::string argv0_;
    std::unique_ptr<Platform> platform_;
    Engine engine_;
    Engine::CurrentScope current_{engine_};
    std::string refusal_;  // why the folders were refused; empty when they were not
};

}  // namespace rg

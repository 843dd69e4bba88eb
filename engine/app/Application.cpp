#include "engine/app/Application.h"

#include <algorithm>
#include <iostream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Folders.h"
#include "engine/core/Log.h"
#include "engine/core/SceneDump.h"
#include "engine/ui/InputScriptPlayer.h"
#include "engine/ui/UiSystem.h"

namespace rg {

namespace {
constexpr double kTimeSlack = 1e-9;
}  // namespace

Application::Application(AppOptions options, std::string argv0, std::unique_ptr<Platform> platform)
    : options_(std::move(options)),
      argv0_(std::move(argv0)),
      platform_(platform ? std::move(platform) : makePlatform(options_)) {
    log::init(options_.logFile);
    const std::string dataDir =
        options_.dataDir ? options_.dataDir->string() : Folders::defaultDataDir(argv0_.c_str()).string();
    std::string error;
    if (!Folders::configure(dataDir, options_.saveDir.value_or(Folders::defaultSaveDir()), &error)) {
        log::error("{}", error);
    }
}

Application::~Application() = default;

int Application::run() {
    return run(std::cout);
}

int Application::run(std::ostream& out) {
    if (options_.scene) {
        if (!engine_.requestLoad(*options_.scene)) return 1;
    } else if (!engine_.requestLoad(0)) {
        log::error("no start scene: register a scene at build position 0 or pass --scene NAME");
        return 1;
    }
    // Input first in the frame, so every later Input-phase hook reads this frame's touches and keys.
    installUi(engine_);
    std::shared_ptr<InputScriptPlayer> script;
    if (options_.inputScript) {
        script = InputScriptPlayer::load(*options_.inputScript);
        script->attach(engine_);
    }
    if (!platform_->open(options_, engine_)) return 1;
    // Headless runs keep the simulated sound, which tests and scene dumps can ask about.
    if (!options_.headless) audio::openDevice();
    engine_.applyPendingLoad();

    std::vector<double> dumps = options_.dumpSceneAt;
    std::sort(dumps.begin(), dumps.end());
    std::size_t nextDump = 0;
    const TimeState& time = engine_.time();
    auto printDueDumps = [&] {
        for (; nextDump < dumps.size() && time.time + kTimeSlack >= dumps[nextDump]; ++nextDump) {
            out << "--- scene dump at " << time.time << " s (asked for " << dumps[nextDump] << " s, frame "
                << time.frameCount << ")\n";
            dumpScenes(out, engine_);
        }
        out.flush();
    };
    printDueDumps();

    while (!engine_.quitRequested()) {
        if (options_.seconds && time.time + kTimeSlack >= *options_.seconds) break;
        const PlatformEvents events = platform_->pollEvents();
        if (events.quit) break;
        if (events.paused) {
            AudioListener::setPaused(*events.paused);
            engine_.broadcastApplicationPause(*events.paused);
        }
        engine_.frame(platform_->nextFrameSeconds());
        platform_->present();
        printDueDumps();
    }
    audio::closeDevice();
    platform_->close();
    if (script && script->failed()) {
        log::error("the input script had {} problem(s); exiting with failure", script->errors().size());
        return 1;
    }
    return platform_->failed() ? 1 : 0;
}

}  // namespace rg

#include "engine/app/Application.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include <fmt/format.h>

#include "engine/app/QuitSignals.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/AtomicFileWriter.h"
#include "engine/core/BackgroundFileWriter.h"
#include "engine/core/Folders.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryRelease.h"
#include "engine/core/OutputTarget.h"
#include "engine/core/PrintableText.h"
#include "engine/core/Random.h"
#include "engine/core/SceneDump.h"
#include "engine/input/InputRecorder.h"
#include "engine/ui/InputScriptPlayer.h"
#include "engine/ui/UiSystem.h"

namespace rg {

namespace {
// Game time is a sum of rounded steps, so sixty frames of 1/60 s can end just under 1. Without the
// slack, a dump or the end of the run asked for at 1 could come a frame late.
constexpr double kTimeSlack = 1e-9;
// A recording is also written this often (real time) while the run goes on, so a run that is
// killed, or hangs, still leaves most of its input behind.
constexpr auto kRecordingCheckpoint = std::chrono::seconds(5);

// What a recording's first lines say: where it was made and the command that replays it.
std::string recordingHeader(const AppOptions& options, Engine& engine, const std::string& startScene) {
    std::string replay = "railguard --headless --seed " + std::to_string(Random::seed(engine));
    if (!startScene.empty()) replay += " --scene " + startScene;
    const double seconds = options.seconds.value_or(engine.time().time);
    replay += " --seconds " + fmt::format("{}", seconds) + " --input-script FILE";
    return "railguard input recording: seed " + std::to_string(Random::seed(engine)) + ", start scene \"" +
           startScene + "\"\nreplay: " + replay;
}
// Why one of the files or folders the run is told to write cannot take it, or empty. Looked at
// before anything runs: a device, FIFO or folder in a file's place is never replaced or opened.
std::string refusedOutput(const AppOptions& options) {
    std::vector<std::pair<std::string, std::string>> problems;  // option, reason
    if (options.record) problems.emplace_back("--record", unusableFileTarget(*options.record));
    if (options.logFile) problems.emplace_back("--log-file", unusableFileTarget(*options.logFile));
    for (const auto& shot : options.screenshots)
        problems.emplace_back("--screenshot", unusableFileTarget(shot.file));
    if (options.framesDir) problems.emplace_back("--frames-dir", unusableFolderTarget(*options.framesDir));
    for (const auto& [option, reason] : problems) {
        if (!reason.empty()) return option + " " + reason + "; nothing was run and nothing was written";
    }
    return "";
}
}  // namespace

Application::Application(AppOptions options, std::string argv0, std::unique_ptr<Platform> platform)
    : options_(std::move(options)),
      argv0_(std::move(argv0)),
      platform_(platform ? std::move(platform) : makePlatform(options_)) {
    refusal_ = refusedOutput(options_);
    if (!refusal_.empty()) {
        log::init(std::nullopt);
        return;
    }
    log::init(options_.logFile);
    if (options_.seed) Random::setSeed(engine_, *options_.seed);
    log::info("random seed {} ({}; --seed {} replays it)", Random::seed(engine_),
              options_.seed ? "from --seed" : "from the clock", Random::seed(engine_));
    const std::string dataDir =
        options_.dataDir ? options_.dataDir->string() : Folders::defaultDataDir(argv0_.c_str()).string();
    const std::filesystem::path saveDir = options_.saveDir.value_or(Folders::defaultSaveDir());
    // Saving there would write the player's progress over the shipped template of the same name.
    if (!isUrl(dataDir) && isSameFolder(dataDir, saveDir)) {
        refusal_ = "the save folder " + printable(saveDir.string()) +
                   " is the shipped-data folder; give the game a folder of its own with --save-dir";
        return;
    }
    std::string error;
    if (!Folders::configure(engine_, dataDir, saveDir, error)) {
        log::error("{}", error);
        engine_.markRunFailed();
        return;
    }
    for (const auto& leftover : removeStaleTempFiles(Folders::persistentDataPath(engine_))) {
        log::info("removed {}, left by a save that was interrupted", printable(leftover.filename().string()));
    }
}

Application::~Application() = default;

int Application::run() {
    return run(std::cout);
}

int Application::run(std::ostream& out) {
    if (!refusal_.empty()) {
        log::error("{}", refusal_);
        return 2;
    }
    if (options_.scene) {
        if (!engine_.requestLoad(*options_.scene)) return 1;
    } else if (!engine_.requestLoad(0)) {
        log::error("no start scene: register a scene at build position 0 or pass --scene NAME");
        return 1;
    }
    installUi(engine_);
    if (options_.stats) engine_.enableFrameStats();
    std::shared_ptr<InputScriptPlayer> script;
    if (options_.inputScript) {
        script = InputScriptPlayer::load(*options_.inputScript);
        script->attach(engine_);
    }
    std::shared_ptr<InputRecorder> recorder;
    if (options_.record) {
        recorder = InputRecorder::create();
        recorder->attach(engine_);
    }
    // Before the platform opens, so its libraries see our handlers and leave them be.
    const QuitSignals quitSignals;
    if (!platform_->open(options_, engine_)) return 1;
    // Headless runs keep the simulated sound, which tests and scene dumps can ask about.
    if (!options_.headless) audio::openDevice(engine_);
    engine_.applyPendingLoad();
    const std::string startScene = engine_.activeScene().name();
    auto nextCheckpoint = std::chrono::steady_clock::now() + kRecordingCheckpoint;
    std::size_t checkpointed = 0;
    bool recordingFailed = false;  // any write of it, checkpoints included
    const auto writeRecording = [&] {
        checkpointed = recorder->actionCount();
        std::string error;
        if (!writeFileAtomically(*options_.record,
                                 recorder->script(recordingHeader(options_, engine_, startScene)), error)) {
            log::error("cannot write the input recording: {}", error);
            recordingFailed = true;
        }
    };

    std::vector<double> dumps = options_.dumpSceneAt;
    std::sort(dumps.begin(), dumps.end());
    std::size_t nextDump = 0;
    const TimeState& time = engine_.time();
    auto printDueDumps = [&] {
        for (; nextDump < dumps.size() && time.time + kTimeSlack >= dumps[nextDump]; ++nextDump) {
            out << "--- scene dump at " << time.time << " s (asked for " << dumps[nextDump] << " s, frame "
                << time.frameCount << ", seed " << Random::seed(engine_) << ")\n";
            dumpScenes(out, engine_);
        }
        out.flush();
    };
    printDueDumps();

    bool paused = false;
    while (!engine_.quitRequested() && !quitSignals.received()) {
        if (options_.seconds && time.time + kTimeSlack >= *options_.seconds) break;
        const PlatformEvents events = platform_->pollEvents();
        if (events.lowMemory) MemoryRelease::of(engine_).releaseAll();
        // Focus lost and entering the background both come for one trip to the home screen: the
        // game hears one pause, and one resume.
        if (events.paused && *events.paused != paused) {
            paused = *events.paused;
            AudioListener::setPaused(paused);
            engine_.broadcastApplicationPause(paused);
            // A paused app may be ended without another word: what the pause saved is on disk
            // (written whole and synced) before the next frame.
            if (paused) engine_.fileWriter().flush();
        }
        if (events.quit) break;
        engine_.frame(platform_->nextFrameSeconds());
        platform_->present();
        if (FrameStats* stats = engine_.frameStats()) {
            stats->lap(FrameStats::kPresent);
            stats->endFrame();
        }
        printDueDumps();
        if (recorder && recorder->actionCount() != checkpointed &&
            std::chrono::steady_clock::now() >= nextCheckpoint) {
            writeRecording();
            nextCheckpoint = std::chrono::steady_clock::now() + kRecordingCheckpoint;
        }
    }
    // However the run ends, the game hears what a pause would tell it, so what it keeps on
    // pausing (the moment energy starts refilling from) is kept on quitting too.
    if (FrameStats* stats = engine_.frameStats()) stats->report(out);
    if (!paused) engine_.broadcastApplicationPause(true);
    engine_.fileWriter().flush();  // every save handed over is on disk before the process ends
    audio::closeDevice(engine_);
    platform_->close();
    if (recorder) writeRecording();
    int code = platform_->failed() || recordingFailed ? 1 : 0;
    if (script && script->failed()) {
        log::error("the input script had {} problem(s); exiting with failure", script->errors().size());
        code = 1;
    } else if (engine_.runFailed()) {
        log::error("the game could not run as it should (see the errors above); exiting with failure");
        code = 1;
    }
    std::string logError;
    if (!log::finishFile(logError)) {
        log::error("the log file is incomplete: {}", logError);
        code = 1;
    }
    return code;
}

}  // namespace rg

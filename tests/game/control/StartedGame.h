// StartedGame: the start-up scene's services on the shipped data, with a temp save folder, a
// fake wall clock and fixed device memory, so tests run the real loading and the real saves.
#pragma once

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "../../engine/core/TempFolder.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SimulatedAudioBackend.h"
#include "engine/core/BackgroundFileWriter.h"
#include "engine/core/Clock.h"
#include "engine/core/Folders.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Settings.h"
#include "engine/core/SystemInfo.h"
#include "engine/plist/PlistReader.h"
#include "game/control/GlobalEnergyHandler.h"
#include "game/control/GlobalGameController.h"
#include "game/control/IntroSceneUIController.h"
#include "game/data/GlobalDataHandler.h"
#include "tests/engine/plist/PlistTrees.h"

namespace rg::testing {

// 2024-03-01T12:00:00Z: an ordinary day with no time-zone change near it.
inline const std::chrono::system_clock::time_point kTestNow{std::chrono::seconds(1'709'294'400)};

// Counts the rewrites of one file: every save renames a finished temp file onto the name (and a
// plain write would close the name after writing), which the folder's watch reports once each.
class RewriteCounter {
  public:
    explicit RewriteCounter(const std::filesystem::path& file)
        : name_(file.filename().string()), fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Saves handed to the file writer before the counter was made are not its to count.
        if (Engine* engine = Engine::currentOrNull()) engine->fileWriter().flush();
        if (fd_ >= 0) inotify_add_watch(fd_, file.parent_path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~RewriteCounter() {
        if (fd_ >= 0) ::close(fd_);
    }
    RewriteCounter(const RewriteCounter&) = delete;
    RewriteCounter& operator=(const RewriteCounter&) = delete;

    bool watching() const { return fd_ >= 0; }
    // Rewrites seen since the counter was made (saves handed to the file writer included).
    int count() {
        if (Engine* engine = Engine::currentOrNull()) engine->fileWriter().flush();
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && name_ == event->name) ++count_;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count_;
    }

  private:
    std::string name_;
    int fd_;
    int count_ = 0;
};

class StartedGame : public ::testing::Test {
  protected:
    void SetUp() override {
        newRun();
    }
    void TearDown() override { runner.reset(); }

    // A fresh engine with the start-up scene, as when the game starts again; the folders, the
    // clock and the settings (which each engine opens in the save folder) stay.
    void newRun() {
        runner.reset();
        runner.emplace();
        std::string error;
        EXPECT_TRUE(Folders::configure(runner->engine(), data, saves, error)) << error;
        Clock::install(runner->engine(), &clock);
        SystemInfo::setMemorySource([this] { return memory; }, runner->engine());
        runner->registerScene("IntroScene", 0, [](Scene& scene) {
            scene.createGameObject("GlobalDataHandler").addComponent<GlobalDataHandler>();
            scene.createGameObject("GlobalGameController").addComponent<GlobalGameController>();
            scene.createGameObject("GlobalEnergyHandler").addComponent<GlobalEnergyHandler>();
            scene.createGameObject("Progress").addComponent<IntroSceneUIController>();
        });
        int buildIndex = 2;  // 1 is the main menu's place
        for (const char* mission : {"1-standard-1", "1-support-19", "2-driving-1", "2-driving-5",
                                    "2-support-1", "2-standard-25", "1-tutorial-2", "1-Tutorial-1"}) {
            runner->registerScene(mission, buildIndex++, [](Scene&) {});
        }
    }

    // The shipped data as the build leaves it, sounds included, heard by a simulated device (in
    // this run and the next ones).
    void hearTheBuiltSounds() {
        data = (std::filesystem::path(RAILGUARD_BINARY_DIR) / "content").string();
        std::string error;
        EXPECT_TRUE(Folders::configure(runner->engine(), data, saves, error)) << error;
        audio::useBackend(std::make_unique<SimulatedAudioBackend>());
    }

    // The start-up scene, run until the data is announced.
    GlobalGameController& loaded() {
        runner->loadScene("IntroScene");
        runner->advanceSeconds(6.0);
        EXPECT_FLOAT_EQ(GlobalDataHandler::Instance().loadingBarValue, 1.0f);
        return GlobalGameController::Instance();
    }

    std::filesystem::path livePath() const { return saves / "GameStateData.plist"; }
    // The saved state on disk, once every save handed to the file writer is written.
    plist::TablePtr liveOnDisk() const {
        Engine::current().fileWriter().flush();
        return plist::testing::readTree(TempFolder::read(livePath()));
    }
    std::optional<int32_t> savedInteger(const std::string& key) const {
        const plist::TablePtr root = liveOnDisk();
        if (!root || !root->contains(key)) return std::nullopt;
        const int32_t* value = root->at(key).integer();
        return value ? std::optional<int32_t>(*value) : std::nullopt;
    }

    TempFolder folder;
    std::filesystem::path saves = folder / "saves";
    std::string data = RAILGUARD_SOURCE_DIR "/content";
    FakeClock clock{kTestNow};
    MemoryFigures memory{2048, 0};  // the device each new run reports
    std::optional<HeadlessRunner> runner;
};

}  // namespace rg::testing

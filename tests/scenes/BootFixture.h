// BootFixture: the game started headless from its first scene, on a save folder of its own, with
// the UI hooked in so tests tap buttons as the player does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/HeadlessRunner.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {

class Text;

class BootFixture : public ::testing::Test {
  protected:
    BootFixture();
    ~BootFixture() override;

    // A fresh run of the game (as after closing and reopening it) on the same folders; the
    // previous run, if any, ends first.
    HeadlessRunner& startGame();
    HeadlessRunner& run() { return *run_; }

    // A copy of the shipped data to damage; the next startGame() reads it instead.
    std::filesystem::path useContentCopy();
    // A copy whose StaticData.plist `edit` has changed (as text); the next startGame() reads it.
    void editStaticData(const std::function<void(std::string& xml)>& edit);
    // A copy whose StaticData.plist lacks the first "reloadTime" (the M24's), so loading stops
    // with an error naming that record and key.
    void useBrokenStaticData();

    void advance(double seconds) { run_->advanceSeconds(seconds); }
    // A fresh run, consent agreed, run until the main menu is up and its window has slid in.
    void reachTheMainMenu();
    // Taps the object at `path` (scene name first) and runs the frames the tap takes.
    void tap(const std::string& path);
    std::string activeSceneName() { return run_->activeScene().name(); }
    GameObject& object(const std::string& path);
    std::string textAt(const std::string& path);

    testing::TempFolder root_;  // removed with everything in it when the test ends
    std::filesystem::path saveDir_;
    std::filesystem::path dataDir_;

  private:
    std::unique_ptr<HeadlessRunner> run_;
};

}  // namespace rg

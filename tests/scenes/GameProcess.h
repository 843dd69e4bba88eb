// GameProcess: the real railguard executable run as a separate process, the way a player or a
// script starts it, with its console output (stdout and stderr together) kept for the test.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rg::testing {

class GameProcess {
  public:
    // Starts the game with these arguments; its output goes to `outputFile`.
    GameProcess(const std::vector<std::string>& args, std::filesystem::path outputFile);
    ~GameProcess();  // a game still running is killed
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The timeouts are in the build machine's time: a build run under an emulator waits
    // RAILGUARD_TEST_TIME_SCALE times longer (cmake/RailguardModules.cmake).
    // Waits until the output holds the text; false when the game ended or the time ran out first.
    bool waitForOutput(std::string_view text, std::chrono::seconds timeout = std::chrono::seconds(60));
    void signal(int number);
    // Waits for the end and returns the exit code; -1 when the game had to be killed after the
    // timeout, or ended by a signal.
    int wait(std::chrono::seconds timeout = std::chrono::seconds(60));
    std::string output() const;
    // The game's process id while it runs (until wait() or waitForOutput() sees it end); -1 after.
    pid_t pid() const { return pid_; }

  private:
    bool reaped();  // the game has ended (its exit code is kept), without waiting for it

    pid_t pid_ = -1;
    int exitCode_ = -1;
    std::filesystem::path outputFile_;
};

// What one whole run gave.
struct GameRun {
    int exitCode = -1;
    std::string output;
};
// Runs the game to its end with these arguments (output kept in a file beside `scratch`).
GameRun runGame(const std::vector<std::string>& args, const std::filesystem::path& scratch);

}  // namespace rg::testing

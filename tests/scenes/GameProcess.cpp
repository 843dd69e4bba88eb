/*
 * Runs the game executable as a child process whose output goes to a file, so a test can poll that
 * file, send signals and collect the exit code. The state that matters is pid_: positive while the
 * child has yet to be reaped, -1 afterwards, when exitCode_ holds the result.
 */
#include "tests/scenes/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "tests/engine/core/TempFolder.h"

extern char** environ;

namespace rg::testing {

namespace {

constexpr auto kPoll = std::chrono::milliseconds(20);

// A wait is given in the build machine's time; under an emulator the game runs that much slower.
std::chrono::steady_clock::time_point deadline(std::chrono::seconds timeout) {
    return std::chrono::steady_clock::now() + timeout * RAILGUARD_TEST_TIME_SCALE;
}

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& args, std::filesystem::path outputFile)
    : outputFile_(std::move(outputFile)) {
    std::vector<std::string> all = {RAILGUARD_EXECUTABLE};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of all, so the list must be complete before they are
    // taken: growing it later could move them.
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Comes after stdout is opened, so stderr follows it into the file; both share one file offset
    // and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int failed = posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) throw std::runtime_error("cannot start " + all[0]);
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

// Checks without blocking. Once the child is collected its pid is forgotten, as the system may
// give the number to another process. An end by signal counts as -1, so a crash never reads as
// exit code 0.
bool GameProcess::reaped() {
    int status = 0;
    if (pid_ <= 0) return true;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    pid_ = -1;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

bool GameProcess::waitForOutput(std::string_view text, std::chrono::seconds timeout) {
    const auto end = deadline(timeout);
    while (std::chrono::steady_clock::now() < end) {
        if (output().find(text) != std::string::npos) return true;
        // Reads the file once more, since the text may have been written between the read above
        // and the exit.
        if (reaped()) return output().find(text) != std::string::npos;
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

void GameProcess::signal(int number) {
    if (pid_ > 0) ::kill(pid_, number);
}

// A child still running at the deadline is killed and reaped, and the result is -1.
int GameProcess::wait(std::chrono::seconds timeout) {
    const auto end = deadline(timeout);
    while (!reaped()) {
        if (std::chrono::steady_clock::now() >= end) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
            exitCode_ = -1;
            break;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return exitCode_;
}

std::string GameProcess::output() const {
    return TempFolder::read(outputFile_);
}

GameRun runGame(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
    GameProcess game(args, scratch.string() + ".out");
    GameRun run;
    // Waiting first means the output is read only after the game has ended.
    run.exitCode = game.wait();
    run.output = game.output();
    return run;
}

}  // namespace rg::testing

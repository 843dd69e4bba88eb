// BackgroundFileWriter: writes files off the frame. The frame hands over the bytes and goes on;
// one worker thread writes them, in the order they were handed over, each through
// writeFileAtomically (whole or not at all, synced to the disk). The frame never waits on a sync:
// a save that took 4 ms on a quick disk, and 80 ms on a busy one, now costs the frame a copy of
// its bytes.
//
// How each write ended comes back on the frame's thread: the engine delivers finished results at
// the start of every frame (Engine::frame), and flush() delivers them too. A write still queued
// when the run ends is written all the same: a quit flushes, and the destructor writes what is
// left (without telling anyone: who asked may be gone).
//
// One per engine (Engine::fileWriter); the thread starts with the first write.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rg {

class BackgroundFileWriter {
  public:
    struct Result {
        bool written = false;   // the file now holds the bytes
        std::string error;      // why not (writeFileAtomically's message); empty when written
        std::string copyError;  // why the copy was not written; empty when it was or none was asked
    };
    using Done = std::function<void(const Result&)>;

    BackgroundFileWriter() = default;
    ~BackgroundFileWriter();  // writes what is still queued, then stops; undelivered results are dropped
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    // Queues `bytes` for `path` and returns at once. When `copyPath` is given, the same bytes go
    // there next, and only if `path` was written (a last good copy). `done` hears how it ended.
    void write(std::filesystem::path path, std::string bytes, Done done = {},
               std::filesystem::path copyPath = {});
    // Calls `done` of the writes that have ended since the last call, in the order they were queued.
    void deliver();
    // Waits until every write queued so far has ended, then delivers.
    void flush();
    // Writes queued and not yet delivered (being written, waiting, or ended and undelivered).
    std::size_t pending() const;

  private:
    struct Job {
        std::filesystem::path path, copyPath;
        std::string bytes;
        Done done;
        Result result;
    };
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;      // the worker: a job came, or stop
    std::condition_variable finished_;  // flush(): a job ended
    std::deque<Job> queue_;             // waiting; the front is being written
    std::vector<Job> ended_;            // written or failed, not yet delivered
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace rg

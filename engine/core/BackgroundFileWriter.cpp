#include "engine/core/BackgroundFileWriter.h"

#include <utility>

#include "engine/core/AtomicFileWriter.h"

namespace rg {

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) worker_.join();
}

void BackgroundFileWriter::write(std::filesystem::path path, std::string bytes, Done done,
                                 std::filesystem::path copyPath) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(Job{std::move(path), std::move(copyPath), std::move(bytes), std::move(done), {}});
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

// The worker: one job at a time, the lock let go while the disk works. It stops only once the
// queue is empty, so nothing handed over is ever left unwritten.
void BackgroundFileWriter::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        Job& job = queue_.front();
        lock.unlock();
        job.result.written = writeFileAtomically(job.path, job.bytes, job.result.error);
        if (job.result.written && !job.copyPath.empty())
            writeFileAtomically(job.copyPath, job.bytes, job.result.copyError);
        job.bytes = std::string();  // the memory goes back now, not at delivery
        lock.lock();
        ended_.push_back(std::move(queue_.front()));
        queue_.pop_front();
        finished_.notify_all();
    }
}

void BackgroundFileWriter::deliver() {
    std::vector<Job> ended;
    {
        std::lock_guard lock(mutex_);
        if (ended_.empty()) return;
        ended.swap(ended_);
    }
    for (const Job& job : ended) {
        if (job.done) job.done(job.result);
    }
}

void BackgroundFileWriter::flush() {
    {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return queue_.empty(); });
    }
    deliver();
}

std::size_t BackgroundFileWriter::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + ended_.size();
}

}  // namespace rg

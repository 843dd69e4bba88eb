// bench_save_rewrite: what one rewrite of the saved state costs, against the bare disk write.
//
// The game rewrites the whole saved state after every change, through writeFile (serialise, temp
// file, fsync, rename, folder fsync). Side by side: that full save, the serialisation alone, and a
// plain write + fsync of the same bytes over the file, which is the least any durable save costs;
// and what the frame pays now that saves are handed to the background writer.
// Uses content/GameStateData.plist when present, else a state of the same shape.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/BackgroundFileWriter.h"
#include "engine/plist/PlistReader.h"
#include "engine/plist/PlistWriter.h"

namespace {

using rg::plist::TablePtr;

TablePtr generatedState() {
    TablePtr state = rg::plist::makeTable();
    state->emplace("gold", 120);
    state->emplace("money", 25000);
    state->emplace("xp", 3400);
    state->emplace("energy", 18);
    state->emplace("energyTimer", "0");
    state->emplace("equippedGun", "M24");
    state->emplace("equippedCar", "sedan");
    TablePtr bought = rg::plist::makeTable();
    for (const char* key : {"M24", "SV-98 Tactical", "QBU-88", "sedan", "suv"}) bought->emplace(key, key);
    state->emplace("isBought", bought);
    TablePtr upgraded = rg::plist::makeTable();
    for (const char* gun : {"M24", "SV-98 Tactical", "QBU-88"}) {
        TablePtr codes = rg::plist::makeTable();
        for (const char* code : {"cu", "nv", "sp", "su", "bu", "sc", "au", "pu"}) codes->emplace(code, "2");
        upgraded->emplace(gun, codes);
    }
    state->emplace("upgradedWeapons", upgraded);
    return state;
}

TablePtr savedState() {
    std::ifstream in(std::filesystem::path(RAILGUARD_SOURCE_DIR) / "content" / "GameStateData.plist",
                     std::ios::binary);
    if (in) {
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::string error;
        if (TablePtr parsed = rg::plist::parseDocument(bytes.str(), error)) return parsed;
    }
    return generatedState();
}

// A private folder for the run, removed at exit.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "railguard-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        m_path = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path& path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

const TablePtr& state() {
    static const TablePtr table = savedState();
    return table;
}

const ScratchFolder& scratch() {
    static const ScratchFolder folder;
    return folder;
}

void BM_SaveThroughWriteFile(benchmark::State& run) {
    const std::filesystem::path path = scratch().path() / "GameStateData.plist";
    for (auto _ : run) {
        std::string error;
        if (!rg::plist::writeFile(path, *state(), error)) run.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_SaveThroughWriteFile)->Unit(benchmark::kMicrosecond);

void BM_SerialiseOnly(benchmark::State& run) {
    std::string error;
    for (auto _ : run) benchmark::DoNotOptimize(rg::plist::writeDocument(*state(), error));
}
BENCHMARK(BM_SerialiseOnly)->Unit(benchmark::kMicrosecond);

void BM_BareWriteAndFsync(benchmark::State& run) {
    std::string error;
    const std::string bytes = rg::plist::writeDocument(*state(), error).value();
    const std::string path = (scratch().path() / "bare.plist").string();
    for (auto _ : run) {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool ok = fd >= 0 &&
                        write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                        fsync(fd) == 0;
        if (fd >= 0) close(fd);
        if (!ok) run.SkipWithError("bare write failed");
    }
    run.SetBytesProcessed(static_cast<int64_t>(run.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_BareWriteAndFsync)->Unit(benchmark::kMicrosecond);

// What the frame pays for a save now: the bytes made and handed to the background writer, which
// writes them (temp file, fsync, rename) on its own thread. Every tenth save waits for the writer,
// so the queue stays as short as the game's, and that wait is left out of the figure.
void BM_SaveHandedToTheWriter(benchmark::State& run) {
    const std::filesystem::path path = scratch().path() / "handed.plist";
    rg::BackgroundFileWriter writer;
    int handed = 0;
    for (auto _ : run) {
        std::string error;
        std::optional<std::string> bytes = rg::plist::writeDocument(*state(), error);
        if (!bytes) run.SkipWithError(error.c_str());
        writer.write(path, std::move(*bytes));
        if (++handed % 10 == 0) {
            run.PauseTiming();
            writer.flush();
            run.ResumeTiming();
        }
    }
    writer.flush();
}
BENCHMARK(BM_SaveHandedToTheWriter)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace

BENCHMARK_MAIN();

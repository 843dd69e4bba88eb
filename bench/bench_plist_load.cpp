// bench_plist_load: how fast we load property lists, side by side with what else could load them.
//
// For the shipped static data and for a generated document of about 5 MB shaped like game data,
// prints the median time of our parseDocument, of pugixml's bare parse of the same bytes (the
// floor our reader sits on), of libplist's plist_from_xml (when built with it) and of CPython's
// plistlib (timed inside python3, given the same bytes in a temp file), with each one's ratio to
// ours. Usage: bench_plist_load [--data DIR] [--repeat N]
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/plist/PlistReader.h"
#include "engine/plist/PlistWriter.h"

#ifdef RAILGUARD_HAVE_LIBPLIST
#include <plist/plist.h>
#endif

namespace {

using rg::plist::List;
using rg::plist::ListPtr;
using rg::plist::Table;
using rg::plist::TablePtr;
using rg::plist::Value;

// Same flags as our reader, so the difference between the two rows is our conversion alone.
constexpr unsigned kPugiFlags = pugi::parse_eol | pugi::parse_cdata | pugi::parse_ws_pcdata_single;

// A small deterministic generator, so every run and every machine loads the same document.
class Sequence {
  public:
    uint32_t next(uint32_t bound) {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(m_state >> 33) % bound;
    }
    std::string decimal() { return std::to_string(next(5000)) + "." + std::to_string(next(100)); }

  private:
    uint64_t m_state = 1988;
};

TablePtr statistics(Sequence& random) {
    static const char* const kStats[] = {"damage",   "fireRate",  "range",   "stability", "reloadTime",
                                         "clipSize", "kickPower", "maxZoom", "silencer"};
    TablePtr stats = rg::plist::makeTable();
    for (const char* name : kStats) stats->emplace(name, random.decimal());
    return stats;
}

TablePtr rifle(Sequence& random, int index) {
    static const char* const kLists[] = {"AmmoUpgrade",        "ClipUpgrade",   "SilencerUpgrade",
                                         "StockUpgrade",       "BarrelUpgrade", "ScopeUpgrades",
                                         "NightVisionUpgrade", "PistolGrip"};
    TablePtr upgrades = rg::plist::makeTable();
    for (const char* listName : kLists) {
        ListPtr steps = rg::plist::makeList();
        for (int step = 1; step <= 6; ++step) {
            TablePtr upgrade = rg::plist::makeTable();
            upgrade->emplace("name", std::string(listName) + " step " + std::to_string(step));
            upgrade->emplace("key", std::string(listName).substr(0, 2) + std::to_string(step));
            upgrade->emplace("price", random.decimal());
            upgrade->emplace("priceGold", static_cast<int32_t>(random.next(500)));
            upgrade->emplace("stats", statistics(random));
            steps->push_back(upgrade);
        }
        upgrades->emplace(listName, steps);
    }
    TablePtr gun = statistics(random);
    gun->emplace("name", "Rifle " + std::to_string(index));
    gun->emplace("gunKey", "rifle-" + std::to_string(index));
    gun->emplace("price", static_cast<int32_t>(random.next(100000)));
    gun->emplace("isSniper", random.next(2) == 0);
    gun->emplace("Upgrades", upgrades);
    return gun;
}

TablePtr missions(Sequence& random) {
    static const char* const kTypes[] = {"standard", "boss", "driving", "support", "mayor"};
    TablePtr region = rg::plist::makeTable();
    for (const char* type : kTypes) {
        ListPtr list = rg::plist::makeList();
        for (int number = 1; number <= 20; ++number) {
            TablePtr mission = rg::plist::makeTable();
            mission->emplace("levelKey", "1-" + std::string(type) + "-" + std::to_string(number));
            mission->emplace("reward", static_cast<int32_t>(random.next(20000)));
            mission->emplace("energy", static_cast<int32_t>(random.next(10)));
            mission->emplace("description",
                             "Keep the train alive \xE2\x80\x94 wave & <boss> " + random.decimal());
            mission->emplace("enemies", ListPtr(std::make_shared<List>(List{"raptor", "trex", "ptero"})));
            list->push_back(mission);
        }
        region->emplace(type, list);
    }
    return region;
}

// About 5 MB once written: many rifles with their upgrade steps, and regions of missions.
std::string syntheticDocument() {
    Sequence random;
    ListPtr rifles = rg::plist::makeList();
    for (int index = 0; index < 105; ++index) rifles->push_back(rifle(random, index));
    ListPtr regions = rg::plist::makeList();
    for (int index = 0; index < 18; ++index) regions->push_back(missions(random));

    Table root;
    root.emplace("Weapons", TablePtr(std::make_shared<Table>(Table{{"allWeapons", rifles}})));
    root.emplace("Levels", TablePtr(std::make_shared<Table>(Table{{"allLevels", regions}})));
    std::string error;
    return rg::plist::writeDocument(root, error).value();
}

// Median wall time of `run` in milliseconds, after one warm-up call.
double medianMilliseconds(int repeat, const std::function<void()>& run) {
    run();
    std::vector<double> times;
    for (int i = 0; i < repeat; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void mustSucceed(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "bench_plist_load: %s failed on the benchmark document\n", what);
    std::exit(1);
}

double timeOurs(const std::string& bytes, int repeat) {
    std::string error;
    return medianMilliseconds(
        repeat, [&] { mustSucceed(rg::plist::parseDocument(bytes, error) != nullptr, "parseDocument"); });
}

// pugixml parses in place, so each run needs fresh bytes, but the buffer itself is made once: taking
// a new 5 MB block each time would time the kernel's page faults too, and by how much depended on
// what had run before.
double timePugixml(const std::string& bytes, int repeat) {
    const auto buffer = std::make_unique_for_overwrite<char[]>(bytes.size());
    return medianMilliseconds(repeat, [&] {
        std::memcpy(buffer.get(), bytes.data(), bytes.size());
        pugi::xml_document document;
        mustSucceed(
            bool(document.load_buffer_inplace(buffer.get(), bytes.size(), kPugiFlags, pugi::encoding_utf8)),
            "pugixml");
    });
}

std::optional<double> timeLibplist([[maybe_unused]] const std::string& bytes, [[maybe_unused]] int repeat) {
#ifdef RAILGUARD_HAVE_LIBPLIST
    return medianMilliseconds(repeat, [&] {
        plist_t root = nullptr;
        plist_from_xml(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
        mustSucceed(root != nullptr, "libplist");
        plist_free(root);
    });
#else
    return std::nullopt;
#endif
}

// Runs python3 on our timing script without a shell: the arguments go straight to execvp.
std::optional<double> timePlistlib(const std::string& bytes, int repeat) {
    char path[] = "/tmp/railguard-bench-XXXXXX.plist";
    const int fd = mkstemps(path, 6);
    if (fd < 0) return std::nullopt;
    const bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    close(fd);

    std::optional<double> result;
    int pipeEnds[2];
    if (written && pipe(pipeEnds) == 0) {
        const std::string script = std::string(RAILGUARD_SOURCE_DIR) + "/bench/plistlib_load.py";
        const std::string count = std::to_string(repeat);
        const pid_t child = fork();
        if (child == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            const char* argv[] = {"python3", script.c_str(), path, count.c_str(), nullptr};
            execvp(argv[0], const_cast<char* const*>(argv));
            _exit(127);
        }
        close(pipeEnds[1]);
        std::string output;
        char chunk[256];
        for (ssize_t n; (n = read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
            output.append(chunk, static_cast<size_t>(n));
        close(pipeEnds[0]);
        int status = 0;
        if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
            WEXITSTATUS(status) == 0) {
            result = std::strtod(output.c_str(), nullptr);
        }
    }
    unlink(path);
    return result;
}

void printRow(const char* name, std::optional<double> ms, double ours) {
    if (!ms) {
        std::printf("  %-28s %12s\n", name, "unavailable");
        return;
    }
    std::printf("  %-28s %9.2f ms   %6.2fx ours\n", name, *ms, *ms / ours);
}

void compare(const char* title, const std::string& bytes, int repeat) {
    std::printf("%s (%.2f MB)\n", title, static_cast<double>(bytes.size()) / (1024.0 * 1024.0));
    const double ours = timeOurs(bytes, repeat);
    const double pugixml = timePugixml(bytes, repeat);
    printRow("rg::plist::parseDocument", ours, ours);
    printRow("pugixml bare parse", pugixml, ours);
    printRow("libplist plist_from_xml", timeLibplist(bytes, repeat), ours);
    printRow("python3 plistlib", timePlistlib(bytes, std::max(3, repeat / 4)), ours);
    std::printf("  ours / pugixml: %.2f (aim: at most 1.30)\n\n", ours / pugixml);
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

int main(int argc, char** argv) {
    // glibc tunes when it hands freed memory back to the kernel by the largest blocks freed so far,
    // so each row's time depended on what ran before it: after a run that freed only small blocks,
    // every later parse paid to fault its memory in afresh (pugixml's tripled). Fixed limits keep
    // the freed memory in the process, so every row is timed against the same warm heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    std::filesystem::path data = std::filesystem::path(RAILGUARD_SOURCE_DIR) / "content";
    int repeat = 21;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--data") == 0) data = argv[i + 1];
        if (std::strcmp(argv[i], "--repeat") == 0) repeat = std::max(1, std::atoi(argv[i + 1]));
    }

    if (const auto shipped = readFile(data / "StaticData.plist")) {
        compare("StaticData.plist", *shipped, repeat * 10);
    } else {
        std::printf("StaticData.plist: not found in %s, skipped\n\n", data.string().c_str());
    }
    compare("synthetic game data", syntheticDocument(), repeat);
    return 0;
}

// railguard_synth: makes every sound of the game into a resources folder, and says how loud each is.
//
//   railguard_synth --out build/content/Resources           # every clip
//   railguard_synth --out /tmp/try --only "InGame Sounds/hit3"
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AtomicFileWriter.h"
#include "tools/synth/Catalogue.h"
#include "tools/synth/Clip.h"

// Exits with 0 when every chosen clip is written, 2 for an unknown --only path and 1 at the first
// failed write; clips written before that failure stay in place.
int main(int argc, char** argv) {
    using namespace rg::synth;
    CLI::App app{"Synthesises the game's sounds into a resources folder"};
    std::filesystem::path out;
    std::vector<std::string> only;
    bool quiet = false;
    app.add_option("--out", out, "The resources folder to write into (created if missing)")->required();
    app.add_option("--only", only, "Make only this resource path (repeatable)");
    app.add_flag("--quiet", quiet, "Print nothing but errors");
    CLI11_PARSE(app, argc, argv);

    // These point at recipes owned elsewhere, so the catalogue has to outlive the loop that makes
    // the clips.
    std::vector<const Recipe*> chosen;
    // Every path is looked up before any clip is made, so a misspelt one stops the run with
    // nothing written. A path given twice is made twice.
    for (const std::string& path : only) {
        const Recipe* recipe = findRecipe(path);
        if (!recipe) {
            std::fprintf(stderr, "railguard_synth: no sound has the path \"%s\"\n", path.c_str());
            return 2;
        }
        chosen.push_back(recipe);
    }
    if (only.empty()) {
        for (const Recipe& recipe : catalogue()) chosen.push_back(&recipe);
    }

    if (!quiet) std::printf("%-40s %8s %9s %9s %9s\n", "clip", "seconds", "level dB", "peak dB", "limited");
    for (const Recipe* recipe : chosen) {
        const Clip clip = makeClip(*recipe);
        const std::filesystem::path file = out / clip.file;
        std::error_code made;
        // A folder that already exists is not an error here.
        std::filesystem::create_directories(file.parent_path(), made);
        std::string error;
        // If the folder could not be made, the write is skipped and `error` stays empty, which is
        // why the message below picks its text by `made`.
        if (made || !rg::writeFileAtomically(file, clip.bytes, error)) {
            std::fprintf(stderr, "railguard_synth: cannot write %s: %s\n", file.c_str(),
                         made ? made.message().c_str() : error.c_str());
            return 1;
        }
        if (!quiet) {
            std::printf("%-40s %8.2f %9.1f %9.1f %9.1f\n", clip.file.c_str(), clip.seconds, clip.level.rmsDb,
                        clip.level.peakDb, clip.limitedDb);
        }
    }
    return 0;
}

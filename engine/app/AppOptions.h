// AppOptions: everything the command line sets. Modules add their own fields here and their flags
// in CommandLine.cpp (addOptions), next to each other.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"

namespace rg {

struct AppOptions {
    bool headless = false;                         // --headless: no window, fixed 1/60 s frames
    std::optional<double> seconds;                 // --seconds: quit after this much game time
    std::optional<std::filesystem::path> dataDir;  // --data: the shipped-data folder
    std::optional<std::filesystem::path> saveDir;  // --save-dir: the persistent-data folder
    std::optional<std::filesystem::path> logFile;  // --log-file: also log to this file
    std::optional<std::string> scene;              // --scene: start here instead of build position 0
    std::vector<double> dumpSceneAt;               // --dump-scene-at: game times to print the scene dump
    bool checkData = false;                        // --check-data: check the shipped data and quit
    // --input-script FILE: timed taps, drags, keys and holds to play (engine/input/InputScript.h).
    std::optional<std::filesystem::path> inputScript;
    // --record FILE: every input of the run written there as an input script (InputRecorder.h).
    std::optional<std::filesystem::path> record;
    // --seed N: the seed of every random choice (engine/core/Random.h); the clock's without it.
    std::optional<std::uint64_t> seed;
    // --autoplay: the game plays itself through injected input (the executable installs the player).
    bool autoplay = false;
    // --autoplay-skill bot|human: who plays (game/autoplay/AutoplaySkill.h).
    std::string autoplaySkill = "bot";
    // --stats: frame times, the worst frames and their phases, and the peak memory printed at exit.
    bool stats = false;

    // Window and rendering.
    int windowWidth = 1280;  // --window WxH: the window's client size in pixels
    int windowHeight = 720;
    bool fullscreen = false;  // --fullscreen
    // --safe-insets L,T,R,B: window pixels of each side the UI keeps clear (a simulated notch).
    ScreenInsets safeInsets;
    // --dpi N: the display's density in dots per inch instead of what the display reports.
    std::optional<float> dpi;
    bool noRender = false;    // --no-render: no window and no drawing at all
    // --screenshot FILE --at SECONDS (repeatable pairs): the frame at that game time as a PNG.
    struct Screenshot {
        std::filesystem::path file;
        double at = 0.0;
    };
    std::vector<Screenshot> screenshots;
    std::optional<std::filesystem::path> framesDir;  // --frames-dir: a numbered PNG sequence here
    double frameEvery = 1.0;                         // --every: game seconds between sequence frames
    // --lose-gl-context-at SECONDS (repeatable): the OpenGL ES context is taken away at that game
    // time and a new one put in its place, as Android may do to an app, and the renderer rebuilds.
    std::vector<double> loseContextAt;
};

}  // namespace rg

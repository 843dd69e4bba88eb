// railguard: the game's executable.
#include <iostream>

// On Android this renames main to SDL_main, which SDL's activity calls on its own thread; on the
// desktop it changes nothing.
#include <SDL2/SDL_main.h>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Folders.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/data/DataCheck.h"
#include "scenes/SceneCatalog.h"

int main(int argc, char** argv) {
    rg::ParsedCommandLine parsed = rg::CommandLine::parse(argc, argv, std::cout, std::cerr);
    if (parsed.exitCode) return *parsed.exitCode;
    if (parsed.options.checkData) {
        return rg::runDataCheck(parsed.options.dataDir.value_or(rg::Folders::defaultDataDir(argv[0])), std::cout,
                                std::cerr);
    }
    rg::Application app(std::move(parsed.options), argv[0]);
    rg::registerGameScenes();
    if (app.options().autoplay) {
        // The command line accepts only the skills there are.
        rg::installAutoplay(app.engine(), rg::skillNamed(app.options().autoplaySkill).value_or(rg::AutoplaySkill::Bot));
    }
    return app.run();
}

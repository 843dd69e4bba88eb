// The real executable against the save folders a crash-happy phone or a curious player leaves
// behind: what start-up keeps, what it restores and what it tells; energy for time away credited
// once across starts and quits; and the command lines it refuses.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "engine/plist/PlistReader.h"
#include "engine/plist/PlistWriter.h"
#include "game/control/EnergyDateCode.h"
#include "game/data/DataDocument.h"
#include "tests/engine/core/EndedProcess.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/engine/plist/PlistTrees.h"
#include "tests/scenes/GameProcess.h"

namespace rg {
namespace {

using namespace std::chrono_literals;
using testing::TempFolder;

const std::filesystem::path kContent = std::filesystem::path(RAILGUARD_SOURCE_DIR) / "content";

// The first line after `objectLine` that starts with `field`, within that object's block.
std::string fieldOf(const std::string& dump, const std::string& objectLine, const std::string& field) {
    // A miss returns a text such as "(no Canvas/Status )" instead of failing here, so the caller's
    // expectation fails and prints what was not found.
    const std::size_t at = dump.find(objectLine);
    if (at == std::string::npos) return "(no " + objectLine + ")";
    const std::size_t from = dump.find(field, at);
    if (from == std::string::npos) return "(no " + field + ")";
    // The rest of the line after the field is returned. For the line `- Text text="Hi"` and the
    // field `- Text text="` that is `Hi"`, with the closing quote still on it.
    return dump.substr(from + field.size(), dump.find('\n', from) - from - field.size());
}

// Each test lays out files in the save folder, runs the game as a separate process and then judges
// it by its exit code, its scene dump and the files it left. The fixture does not create the save
// folder itself: tests that put files there make it first.
class SaveFolder : public ::testing::Test {
  protected:
    // One start of the game, left to run past the announcement of its data (5 s after loading).
    testing::GameRun start(std::vector<std::string> extra = {}) {
        // The dump comes a tenth of a second before the end, so it shows the state after loading
        // while the process is still running normally.
        std::vector<std::string> args = {"--headless", "--no-render", "--save-dir",      saves.string(),
                                         "--seconds",  "7",           "--dump-scene-at", "6.9"};
        args.insert(args.end(), extra.begin(), extra.end());
        // The counter gives each run a folder of its own, run1, run2 and so on, so that runs
        // within one test do not share their output.
        return testing::runGame(args, folder / ("run" + std::to_string(++runs)));
    }

    // What the start-up screen tells about the save ("" while its notice is hidden).
    static std::string saveNotice(const std::string& dump) {
        if (dump.find("Canvas/Save Notice [active]") == std::string::npos) return "";
        const std::string text = fieldOf(dump, "Canvas/Save Notice ", "- Text text=\"");
        // Cuts at the last quote, which drops the closing one that fieldOf leaves and keeps quotes
        // inside the notice itself.
        return text.substr(0, text.rfind('"'));
    }
    // A number the game controller shows in the dump ("money", "energy").
    static std::optional<int> shown(const std::string& dump, const std::string& what) {
        std::smatch match;
        // The leading space makes the name match as a whole word's start, so "money" is not found
        // at the end of a longer name. Without a match the result is empty, which equals no number
        // and fails the comparison.
        const std::regex pattern(" " + what + "=(-?[0-9]+)");
        if (!std::regex_search(dump, match, pattern)) return std::nullopt;
        return std::stoi(match[1]);
    }

    // The shipped template with some values changed.
    static std::string stateWith(const std::function<void(plist::Table&)>& change) {
        // The template is read anew for each call, so changes made for one save do not carry over
        // into the next.
        plist::TablePtr root = readDataDocument((kContent / "GameStateData.plist").string());
        change(*root);
        return plist::testing::writtenText(*root);
    }
    static std::string stateWithMoney(int money) {
        return stateWith([money](plist::Table& root) { root.insert_or_assign("money", money); });
    }
    plist::TablePtr liveOnDisk() const {
        return plist::testing::readTree(TempFolder::read(saves / "GameStateData.plist"));
    }
    // The one file whose name starts with `prefix`, or an empty path.
    std::filesystem::path onlyFileStartingWith(const std::string& prefix) const {
        // Iterating throws if the save folder does not exist. Two matches give an empty path just
        // as none does, so a check for kept bytes also fails when the file was set aside twice.
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(saves)) {
            if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
        }
        return found.size() == 1 ? found.front() : std::filesystem::path();
    }

    TempFolder folder;
    // Built from the folder above, so it must stay declared after it. It is not const because the
    // last test points it elsewhere before calling start().
    std::filesystem::path saves = folder / "saves";
    int runs = 0;
};

TEST_F(SaveFolder, StartUpKeepsEveryDamagedFileRestoresTheLastGoodSaveAndSaysSo) {
    const std::string garbage = "<plist version=\"1.0\"><dict><key>gold";
    // The number after "tmp-" is the id of the process that was writing. One belongs to a process
    // that has ended and must be cleared away; the other names a living process, whose file must
    // be left alone.
    const std::string stale = ".GameStateData.plist.tmp-" + std::to_string(testing::endedProcess()) + "-0";
    const std::string running = ".GameStateData.plist.tmp-1-0";  // pid 1 always runs
    const std::string damagedNew =
        "Your saved game was damaged and could not be restored: a new game begins.";
    // A damaged save is expected to be moved aside with its contents intact, not deleted, so each
    // case states both what the player sees and what remains of the live file and of its copy.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> leave;  // into the save folder
        int money;                                                // what the game then shows
        std::string notice;
        // Checked in the folder afterwards: the damaged live file and the damaged copy kept aside.
        std::function<void(const std::filesystem::path& liveAside)> liveKept;
        std::function<void(const std::filesystem::path& copyAside)> copyKept;
    };
    const auto none = [](const std::filesystem::path& aside) { EXPECT_TRUE(aside.empty()) << aside; };
    // Holds the expected text by value, because the returned check runs long after this call has
    // ended.
    const auto bytes = [](std::string expected) {
        return [expected](const std::filesystem::path& aside) {
            ASSERT_FALSE(aside.empty());
            EXPECT_EQ(TempFolder::read(aside), expected);
        };
    };
    // The money tells which file was loaded: 1000 is what a new game shows, while 4321 and 777
    // occur only in the saves written here. The notice is empty where nothing was lost.
    const Case cases[] = {
        {"missing: the first run", [](const auto&) {}, 1000, "", none, none},
        {"damaged, with no copy",
         [&](const auto& d) { TempFolder::write(d / "GameStateData.plist", garbage); }, 1000, damagedNew,
         bytes(garbage), none},
        {"damaged, with a damaged copy",
         [&](const auto& d) {
             TempFolder::write(d / "GameStateData.plist", garbage);
             TempFolder::write(d / "GameStateData.plist.bak", "half a copy");
         },
         1000, damagedNew, bytes(garbage), bytes("half a copy")},
        {"missing, with a good copy",
         [](const auto& d) { TempFolder::write(d / "GameStateData.plist.bak", stateWithMoney(4321)); }, 4321,
         "Your saved game was missing, so your last good save was restored.", none, none},
        {"damaged, with a good copy",
         [&](const auto& d) {
             TempFolder::write(d / "GameStateData.plist", garbage);
             TempFolder::write(d / "GameStateData.plist.bak", stateWithMoney(4321));
         },
         4321, "Your saved game was damaged, so your last good save was restored.", bytes(garbage), none},
        {"a FIFO in the save's place",
         [](const auto& d) { ASSERT_EQ(::mkfifo((d / "GameStateData.plist").c_str(), 0600), 0); }, 1000,
         damagedNew, [](const auto& aside) { EXPECT_TRUE(std::filesystem::is_fifo(aside)) << aside; }, none},
        {"a folder in the save's place",
         [](const auto& d) {
             std::filesystem::create_directory(d / "GameStateData.plist");
             // The note inside shows that the folder is moved aside together with its contents.
             TempFolder::write(d / "GameStateData.plist" / "note", "mine");
         },
         1000, damagedNew, [](const auto& aside) { EXPECT_EQ(TempFolder::read(aside / "note"), "mine"); },
         none},
        {"the leftovers of a killed write",
         [&](const auto& d) {
             // The live save is sound here, so nothing may be restored or set aside, and the
             // leftovers must not be mistaken for a save.
             TempFolder::write(d / "GameStateData.plist", stateWithMoney(777));
             TempFolder::write(d / stale, "half a save");
             TempFolder::write(d / running, "being written");
         },
         777, "", none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, since files kept aside by the previous one would match the
        // prefixes searched for below.
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        c.leave(saves);

        const testing::GameRun run = start();

        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(shown(run.output, "money"), c.money);
        EXPECT_EQ(saveNotice(run.output), c.notice);
        // The two prefixes cannot match each other's files, as the copy's name has ".bak" before
        // ".damaged-".
        c.liveKept(onlyFileStartingWith("GameStateData.plist.damaged-"));
        c.copyKept(onlyFileStartingWith("GameStateData.plist.bak.damaged-"));
        // The live save and its copy are whole regular files again, holding what was shown.
        ASSERT_TRUE(std::filesystem::is_regular_file(saves / "GameStateData.plist"));
        EXPECT_EQ(*liveOnDisk()->at("money").integer(), c.money);
        // Start-up must also renew the copy, even where the case left none, so that the next
        // damage again finds a good save to restore.
        EXPECT_EQ(TempFolder::read(saves / "GameStateData.plist.bak"),
                  TempFolder::read(saves / "GameStateData.plist"));
        EXPECT_FALSE(std::filesystem::exists(saves / stale));
        // Only this case wrote the file of the running process, so only here can its contents be
        // read back.
        if (std::string(c.what) == "the leftovers of a killed write") {
            EXPECT_EQ(TempFolder::read(saves / running), "being written") << "its writer still runs";
        }
    }
}

TEST_F(SaveFolder, EnergyOutsideItsRangeIsShownAndSavedWithinIt) {
    std::filesystem::create_directories(saves);
    TempFolder::write(saves / "GameStateData.plist",
                      stateWith([](plist::Table& root) { root.insert_or_assign("energy", 99); }));
    const testing::GameRun run = start();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The stored 99 is cut to the maximum of 10 both in the running game and in the file, so it
    // does not return at the next start.
    EXPECT_EQ(shown(run.output, "energy"), 10);
    EXPECT_EQ(*liveOnDisk()->at("energy").integer(), 10);
}

TEST_F(SaveFolder, TimeAwayIsCreditedOnceAndEveryQuitStoresTheMoment) {
    const SystemClock clock;  // the game's, in the process it runs in
    // Reads the file again at each call. A code of "0" means that no moment is stored, which comes
    // back empty and fails the checks that follow.
    const auto storedMoment = [this] {
        const std::string code = *liveOnDisk()->at("energyTimer").text();
        return code == "0" ? std::optional<energycode::TickTime>()
                           : std::optional<energycode::TickTime>(energycode::decode(std::stoll(code)));
    };
    // Paused five minutes ago with 3 points: five refills are due, once.
    std::filesystem::create_directories(saves);
    // Five refills in 300 seconds means one a minute, so 3 points become 8 at the first start.
    const std::int64_t fiveMinutesAgo = energycode::encodeMoment(energycode::utcNow(clock) - 300s, clock);
    TempFolder::write(saves / "GameStateData.plist", stateWith([&](plist::Table& root) {
                          root.insert_or_assign("energy", 3);
                          root.insert_or_assign("energyTimer", std::to_string(fiveMinutesAgo));
                      }));

    // The second start finds the moment stored by the first quit and has nothing more to credit.
    // Had the old moment stayed in the file, five more refills would have taken 8 up to the limit
    // of 10. The loop variable hides the fixture's start(), hence this->start() below.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const auto before = energycode::utcNow(clock);
        const testing::GameRun run = this->start();
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(shown(run.output, "energy"), 8);
        // The end of --seconds stored the quitting moment, less the second or so gathered since.
        const auto moment = storedMoment();
        ASSERT_TRUE(moment);
        // The time was taken before the process was launched, so five seconds leave room for the
        // seconds gathered towards the next refill.
        EXPECT_GE(*moment, before - 5s);
        EXPECT_LE(*moment, energycode::utcNow(clock));
    }

    // Ended by the system while running: the moment is stored just the same, less at most one
    // refill's seconds gathered (headless, game time runs as fast as the machine allows).
    TempFolder::write(saves / "GameStateData.plist",
                      stateWith([](plist::Table& root) { root.insert_or_assign("energy", 0); }));
    // The save is written once before the loop, so the second signal meets the save that the first
    // run left.
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const auto before = energycode::utcNow(clock);
        // No --seconds here: the process runs until the signal ends it.
        testing::GameProcess game({"--headless", "--no-render", "--save-dir", saves.string()},
                                  folder / ("signalled" + std::to_string(signal)));
        // Waiting for this line makes sure the save is loaded before the signal arrives; a signal
        // during start-up would test something else.
        ASSERT_TRUE(game.waitForOutput("1988: the game's data and the saved game are loaded"))
            << game.output();
        game.signal(signal);
        // Being ended by either signal counts as an ordinary quit, with exit code 0.
        EXPECT_EQ(game.wait(), 0) << game.output();
        const auto moment = storedMoment();
        ASSERT_TRUE(moment) << game.output();
        // One refill takes 60 seconds, and one more second allows for rounding.
        EXPECT_GE(*moment, before - 61s);
        EXPECT_LE(*moment, energycode::utcNow(clock));
    }
}

// The run ends three frames after the consent and a purchase were saved: a quit waits for the
// writes handed over, so the next start finds both.
TEST_F(SaveFolder, AQuitRightAfterASaveFindsItOnDisk) {
    std::filesystem::create_directories(saves);
    // Enough money for the rifle: the purchase takes 6000 and must leave 4000. A lost write would
    // show up as the original 10000.
    TempFolder::write(saves / "GameStateData.plist", stateWithMoney(10000));
    const std::filesystem::path script = folder / "buy.txt";
    TempFolder::write(script,
                      "6 tap \"IntroScene/Canvas/Consent Panel/Agree\"\n"
                      "20 tap \"MainMenu/Canvas/Main Menu/Actions/Play\"\n"
                      "21 tap \"MainMenu/Canvas/Status Menu/Actions/Arsenal\"\n"
                      "22 tap \"MainMenu/Canvas/Status Menu - Arsenal/Body/Rifle List/Weapons/SV-98 Tactical Button\"\n"
                      "23 tap \"MainMenu/Canvas/Status Menu - Arsenal/Actions/Buy With Money\"\n"
                      "24 tap \"MainMenu/Canvas/Confirm Pop-up/Panel/Yes\"\n");
    const testing::GameRun run =
        testing::runGame({"--headless", "--no-render", "--save-dir", saves.string(), "--seconds", "24.05",
                          "--input-script", script.string()},
                         folder / "quick-quit");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(*liveOnDisk()->at("money").integer(), 4000) << run.output;
    // The consent is kept in the settings file, apart from the saved game, so the quit has to wait
    // for the writes of both files.
    EXPECT_TRUE(Settings::open(saves / Settings::kFileName).hasKey("GDPRShown"));
}

TEST_F(SaveFolder, CommandLinesThatCannotWorkAreRefusedWith2) {
    // Each entry has at least an option and its value, as the trace below uses the first two.
    const std::string nowhere = (folder / "nowhere").string();
    const std::vector<std::vector<std::string>> refused = {
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--dump-scene-at", "nan"},
        {"--screenshot", "a.png", "--at", "inf"},
        {"--frames-dir", nowhere, "--every", "nan"},
        {"--save-dir", ""},
        {"--data", ""},
        {"--data", kContent.string(), "--save-dir", kContent.string()},
        {"--window", "16384x16384"},
    };
    for (const auto& args : refused) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        std::vector<std::string> all = {"--headless", "--no-render", "--seconds", "1"};
        all.insert(all.end(), args.begin(), args.end());
        // Cases that test --save-dir itself, and those with four arguments, run as they stand; one
        // of the latter names its own save folder, which must not be overridden.
        if (args[0] != "--save-dir" && args.size() < 4) all.insert(all.end(), {"--save-dir", saves.string()});
        const testing::GameRun run = testing::runGame(all, folder / ("refused" + std::to_string(++runs)));
        // Code 2 marks a command line turned down before the game starts, unlike the 1 of a run
        // that could not load its data. The limit of 400 characters keeps the refusal to a short
        // message.
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_LT(run.output.size(), 400u) << run.output;
    }
    // One refused case names the shipped data as the save folder. A backup appearing there would
    // mean the game had started to save into it.
    EXPECT_FALSE(std::filesystem::exists(kContent / "GameStateData.plist.bak")) << "the template stays alone";
}

TEST_F(SaveFolder, ARunWhoseDataNeverLoadedShowsWhyAndExitsWith1) {
    const std::filesystem::path broken = folder / "broken";
    std::filesystem::create_directories(broken);
    // The saved-game template is copied whole, so that the cut-off StaticData.plist is the one
    // thing wrong in this folder.
    std::filesystem::copy_file(kContent / "GameStateData.plist", broken / "GameStateData.plist");
    TempFolder::write(broken / "StaticData.plist", "<plist version=\"1.0\"><dict>");
    // An ordinary file stands where the third case needs a parent folder, so nothing can be
    // created beneath it.
    TempFolder::write(folder / "a file", "");
    struct Case {
        const char* what;
        std::filesystem::path data, save;
        const char* told;
    };
    // The paths are copied into the cases here, so the first two keep the fixture's save folder
    // even though the loop later assigns to it.
    const Case cases[] = {
        {"no shipped-data folder", folder / "nowhere", saves, "could not be read"},
        {"damaged static data", broken, saves, "StaticData.plist"},
        {"a save folder that cannot be made", kContent, folder / "a file" / "saves",
         "Cannot create the save folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // start() takes its --save-dir from this member, so it has to be set before the call.
        saves = c.save;
        // The game is expected to stay up after the failed load, as the dump at 6.9 seconds must
        // still show the start-up screen with the reason.
        const testing::GameRun run = start({"--data", c.data.string()});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.told), std::string::npos) << run.output;
        // If the status text is missing, fieldOf returns its "(no ...)" text, which does not
        // contain "could not", so the check fails as well.
        EXPECT_NE(fieldOf(run.output, "Canvas/Status ", "- Text text=\"").find("could not"),
                  std::string::npos)
            << "the start-up screen shows it";
    }
}

}  // namespace
}  // namespace rg

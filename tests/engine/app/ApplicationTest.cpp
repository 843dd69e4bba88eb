// The command line and a headless run of the application.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EndedProcess.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

// Runs the parser as main would, with string streams in place of the console. `out` and `err`
// receive what was printed; leave them null when the text does not matter.
ParsedCommandLine parse(std::vector<const char*> args, std::string* out = nullptr,
                        std::string* err = nullptr) {
    // Element 0 of an argument list is the program's name, so the arguments under test must start
    // at 1.
    args.insert(args.begin(), "railguard");
    std::ostringstream o, e;
    ParsedCommandLine parsed = CommandLine::parse(static_cast<int>(args.size()), args.data(), o, e);
    if (out) *out = o.str();
    if (err) *err = e.str();
    return parsed;
}

TEST(CommandLineTest, ExitCodesForHelpVersionAndBadArguments) {
    struct Case {
        std::vector<const char*> args;
        // Empty means the command line asks for a normal run rather than for the program to end at
        // once.
        std::optional<int> exitCode;
        const char* printed;  // expected in stdout (exit 0) or stderr (exit 2)
    };
    const Case cases[] = {
        {{"--help"}, 0, "--dump-scene-at"},
        {{"--version"}, 0, "railguard 0.1.0"},
        {{"--bogus"}, 2, "--bogus"},
        {{"--seconds", "-1"}, 2, "--seconds"},
        {{"--seconds", "soon"}, 2, "--seconds"},
        {{"--scene"}, 2, "--scene"},
        {{"--headless"}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        std::string out, err;
        ParsedCommandLine parsed = parse(c.args, &out, &err);
        EXPECT_EQ(parsed.exitCode, c.exitCode) << c.args[0];
        // Help and version text belongs on stdout and complaints on stderr. An empty exit code
        // does not equal 2, so the --headless row searches stdout for an empty string, which is
        // found in any text.
        EXPECT_NE((c.exitCode == 2 ? err : out).find(c.printed), std::string::npos) << c.args[0];
    }
}

// A time that is NaN never comes and an infinite one never ends; an empty folder is the working
// folder, where a save could land on the shipped template; a window past 8192 a side costs
// gigabytes a frame.
TEST(CommandLineTest, RefusesTimesThatNeverComeEmptyPathsAndHugeWindows) {
    struct Case {
        // Kept apart from args because the option at fault is not always the first: --at is only
        // reached after --screenshot and its file.
        const char* named;  // the option the message must name
        std::vector<const char*> args;
    };
    // Several rows sit just past a limit. 18446744073709551616 is 2^64, one more than a 64-bit
    // seed can hold; 1e999 is too large for a double; 8193 and 2001 are one above values accepted
    // further down. Others end in stray text, as in "1280x720x" and "450dpi", so reading a valid
    // number at the front is not enough.
    const Case refused[] = {
        {"--seconds", {"--seconds", "nan"}},
        {"--seconds", {"--seconds", "inf"}},
        {"--seconds", {"--seconds", "-inf"}},
        {"--seconds", {"--seconds", "1e999"}},
        {"--seconds", {"--seconds", "-1"}},
        {"--dump-scene-at", {"--dump-scene-at", "nan"}},
        {"--dump-scene-at", {"--dump-scene-at", "inf"}},
        {"--lose-gl-context-at", {"--lose-gl-context-at", "nan"}},
        {"--lose-gl-context-at", {"--lose-gl-context-at", "-1"}},
        {"--at", {"--screenshot", "a.png", "--at", "nan"}},
        {"--every", {"--frames-dir", "f", "--every", "nan"}},
        {"--every", {"--frames-dir", "f", "--every", "inf"}},
        {"--every", {"--frames-dir", "f", "--every", "0"}},
        {"--save-dir", {"--save-dir", ""}},
        {"--data", {"--data", ""}},
        {"--log-file", {"--log-file", ""}},
        {"--input-script", {"--input-script", ""}},
        {"--frames-dir", {"--frames-dir", ""}},
        {"--screenshot", {"--screenshot", "", "--at", "1"}},
        {"--window", {"--window", "16384x16384"}},
        {"--window", {"--window", "8193x100"}},
        {"--window", {"--window", "99999999999x1"}},
        {"--window", {"--window", "0x720"}},
        {"--window", {"--window", "1280x720x"}},
        {"--window", {"--window", "1280"}},
        {"--record", {"--record", ""}},
        {"--seed", {"--seed", "-1"}},
        {"--seed", {"--seed", "18446744073709551616"}},
        {"--seed", {"--seed", "+5"}},
        {"--seed", {"--seed", "1.5"}},
        {"--seed", {"--seed", "0x10"}},
        {"--seed", {"--seed", ""}},
        {"--safe-insets", {"--safe-insets", "90,0,0"}},
        {"--safe-insets", {"--safe-insets", "90,0,0,0,0"}},
        {"--safe-insets", {"--safe-insets", "-1,0,0,0"}},
        {"--safe-insets", {"--safe-insets", "90,,0,0"}},
        {"--safe-insets", {"--safe-insets", "8193,0,0,0"}},
        {"--safe-insets", {"--safe-insets", "90,0,0,0,"}},
        {"--safe-insets", {"--safe-insets", "90 ,0,0,0"}},
        {"--dpi", {"--dpi", "nan"}},
        {"--dpi", {"--dpi", "0"}},
        {"--dpi", {"--dpi", "2001"}},
        {"--dpi", {"--dpi", "450dpi"}},
        {"--autoplay-skill", {"--autoplay", "--autoplay-skill", "god"}},
    };
    for (const Case& c : refused) {
        // Reads args[1] without a check, so a row added to the table needs at least two arguments.
        SCOPED_TRACE(std::string(c.args[0]) + " " + c.args[1]);
        std::string err;
        const ParsedCommandLine parsed = parse(c.args, nullptr, &err);
        EXPECT_EQ(parsed.exitCode, 2);
        EXPECT_NE(err.find(std::string(c.named) + ":"), std::string::npos) << err;
        // The largest double written out in full has 309 digits, so a message that printed it as
        // the upper bound would break this limit.
        EXPECT_LT(err.size(), 300u) << "a short message, no 309-digit bound";
    }
    std::string err;
    // The skill itself is valid here; what is refused is giving it without the option it depends
    // on.
    EXPECT_EQ(parse({"--autoplay-skill", "human"}, nullptr, &err).exitCode, 2) << "without --autoplay, nobody plays";
    EXPECT_NE(err.find("--autoplay-skill requires --autoplay"), std::string::npos) << err;
    // The accepted side of the limits above: zero is a valid time for --seconds and
    // --dump-scene-at though not for --every, and 8192 and 2000 are themselves allowed.
    const ParsedCommandLine edges = parse({"--seconds", "0", "--dump-scene-at", "0", "--window", "8192x4320",
                                           "--frames-dir", "f", "--every", "0.5", "--safe-insets", "90,0,8192,12",
                                           "--dpi", "2000"});
    // Tests whether an exit code is present, not its value, so even a code of 0 would fail. It
    // stops the test here because the options are only worth comparing after a successful parse.
    ASSERT_FALSE(edges.exitCode);
    EXPECT_EQ(edges.options.safeInsets, (ScreenInsets{90, 0, 8192, 12}));
    EXPECT_EQ(edges.options.dpi, 2000.0f);
    EXPECT_EQ(parse({}).options.safeInsets, ScreenInsets{});
    EXPECT_FALSE(parse({}).options.dpi) << "the display's, unless given";
    EXPECT_EQ(edges.options.seconds, 0.0);
    EXPECT_EQ(edges.options.windowWidth, 8192);
    EXPECT_EQ(edges.options.frameEvery, 0.5);
}

TEST(CommandLineTest, AnErrorQuotesArgumentsWithTheirControlCharactersEscaped) {
    std::string err;
    // ESC ] 0 ; text BEL is the terminal sequence that sets the window title. Echoed raw, the
    // error would change the title instead of showing what was typed.
    parse({"--window", "\x1b]0;owned\x07"}, nullptr, &err);
    EXPECT_NE(err.find("\\x1b]0;owned\\x07"), std::string::npos) << err;
    EXPECT_EQ(err.find('\x1b'), std::string::npos);
}

TEST(CommandLineTest, FillsTheOptions) {
    // The seed is the largest unsigned 64-bit number, which would lose its last digits if it were
    // read through a double. The two dump times are given out of order on purpose: repeats add up
    // and keep the order they were given in.
    ParsedCommandLine parsed =
        parse({"--headless", "--seconds", "2.5", "--data", "/d", "--save-dir", "/s", "--log-file", "/l.log",
               "--scene", "MainMenu", "--dump-scene-at", "1", "--dump-scene-at", "0.5", "--record", "/r.txt",
               "--seed", "18446744073709551615", "--autoplay", "--autoplay-skill", "human"});
    ASSERT_FALSE(parsed.exitCode);
    const AppOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/d"));
    EXPECT_EQ(o.saveDir, std::filesystem::path("/s"));
    EXPECT_EQ(o.logFile, std::filesystem::path("/l.log"));
    EXPECT_EQ(o.scene, "MainMenu");
    EXPECT_EQ(o.dumpSceneAt, (std::vector<double>{1, 0.5}));
    EXPECT_EQ(o.record, std::filesystem::path("/r.txt"));
    EXPECT_EQ(o.seed, 18446744073709551615u);
    EXPECT_EQ(o.autoplaySkill, "human");
    // An absent seed stays empty instead of becoming 0, so that 0 can still be asked for as a
    // seed.
    EXPECT_FALSE(parse({}).options.seed) << "the clock's, unless given";
}

// Counts its own updates and reports them through describe, which puts the count into the scene
// dump where a test can read it.
class Counter : public Component {
  public:
    void update() override { ++frames; }
    std::string describe() const override { return "frames=" + std::to_string(frames); }
    int frames = 0;
};

// Gives each test a temporary folder of its own and sends the application's saves there, so tests
// share no saved state.
class HeadlessApp : public ::testing::Test {
  protected:
    AppOptions options(std::vector<const char*> args) {
        args.push_back("--save-dir");
        args.push_back(saveDir.c_str());
        ParsedCommandLine parsed = parse(args);
        // An ASSERT macro returns without a value, which a function returning AppOptions does not
        // allow, so a bad command line is only recorded as a failure here.
        EXPECT_FALSE(parsed.exitCode);
        return parsed.options;
    }
    // Must stay declared before saveDir, whose initialiser uses it; members are initialised in the
    // order of declaration.
    testing::TempFolder folder;
    const std::string saveDir = (folder / "save").string();
};

TEST_F(HeadlessApp, RunsForTheGivenGameTimeAndDumpsTheSceneOnTime) {
    Application app(options({"--headless", "--seconds", "1", "--dump-scene-at", "0.5"}), "railguard");
    app.engine().registerScene("Test", 0,
                               [](Scene& s) { s.createGameObject("Root").addComponent<Counter>(); });
    std::ostringstream out;
    EXPECT_EQ(app.run(out), 0);
    EXPECT_NEAR(app.engine().time().time, 1.0, 1.0 / 60);
    EXPECT_NE(out.str().find("--- scene dump at 0.5"), std::string::npos) << out.str();
    // Frames last a sixtieth of a second, so the dump at 0.5 s comes after 30 updates. The text is
    // matched with its indentation and line breaks, so a change to the dump's layout shows up
    // here.
    EXPECT_NE(out.str().find("scene \"Test\" (build 0)\n  Root [active] tag=Untagged\n    - Transform\n"
                             "    - Counter frames=30\n"),
              std::string::npos)
        << out.str();
}

// The run's input goes to the --record file, headed by what replays it; its random numbers come
// from --seed, which the scene dump names.
TEST_F(HeadlessApp, RecordsTheRunsInputUnderAHeaderThatSaysHowToReplayIt) {
    // Named variables rather than temporaries, because the argument list holds bare pointers into
    // their text until it has been parsed.
    const std::filesystem::path script = folder / "in.txt", recording = folder / "out.txt";
    testing::TempFolder::write(script, "0.5 key Escape 0.25\n");
    Application app(options({"--headless", "--seconds", "1", "--seed", "99", "--input-script", script.c_str(),
                             "--record", recording.c_str(), "--dump-scene-at", "0.5"}),
                    "railguard", std::make_unique<HeadlessPlatform>());
    app.engine().registerScene("Test", 0, [](Scene& s) { s.createGameObject("Root"); });
    std::ostringstream out;
    ASSERT_EQ(app.run(out), 0);
    EXPECT_NE(out.str().find("(asked for 0.5 s, frame 30, seed 99)"), std::string::npos) << out.str();
    // The script's 0.5 s and 0.25 s are 30 and 15 frames. The recording writes 29.5 / 60 = 0.4917
    // and 14.5 / 60 = 0.2417, half a frame less each, so rounding to four places cannot push a
    // time past the frame it belongs to. The file is read while the application still exists, so
    // run must have finished writing it before returning.
    EXPECT_EQ(testing::TempFolder::read(recording),
              "# railguard input recording: seed 99, start scene \"Test\"\n"
              "# replay: railguard --headless --seed 99 --scene Test --seconds 1 --input-script FILE\n"
              "0.4917 key Escape 0.2417\n");
}

TEST_F(HeadlessApp, ARecordingThatCannotBeWrittenFailsTheRun) {
    // The parent folder does not exist and the run is not expected to create it, so the file
    // cannot be opened.
    const std::filesystem::path recording = folder / "no such folder" / "out.txt";
    Application app(options({"--headless", "--seconds", "0.1", "--record", recording.c_str()}), "railguard",
                    std::make_unique<HeadlessPlatform>());
    app.engine().registerScene("Test", 0, [](Scene&) {});
    std::ostringstream out;
    EXPECT_EQ(app.run(out), 1);
    EXPECT_FALSE(std::filesystem::exists(recording));
}

TEST_F(HeadlessApp, QuitRequestedByTheGameEndsTheRun) {
    Application app(options({"--headless"}), "railguard");
    struct Quitter : Component {
        void update() override {
            // With no --seconds this request is the only thing that ends the run. The count
            // checked below is still 3: the frame that asks is the last one.
            if (Time::frameCount() == 3) Engine::current().requestQuit();
        }
    };
    app.engine().registerScene("Test", 0, [](Scene& s) { s.createGameObject("Q").addComponent<Quitter>(); });
    std::ostringstream out;
    EXPECT_EQ(app.run(out), 0);
    EXPECT_EQ(app.engine().time().frameCount, 3u);
}

TEST_F(HeadlessApp, MissingStartSceneEndsWithExitCode1) {
    struct Case {
        std::vector<const char*> args;
    };
    // The first case has no scene registered at all, the second names one that is not registered.
    // Both must end before a first frame is counted.
    for (const Case& c : {Case{{"--headless"}}, Case{{"--headless", "--scene", "Nowhere"}}}) {
        Application app(options(c.args), "railguard");
        std::ostringstream out;
        EXPECT_EQ(app.run(out), 1);
        EXPECT_EQ(app.engine().time().frameCount, 0u);
    }
}

// Remembers every pause notice, and does what a test asks of it at a given frame.
class PauseJournal : public Component {
  public:
    void update() override {
        if (Time::frameCount() == atFrame && action) action();
    }
    void onApplicationPause(bool paused) override { notices.push_back(paused); }

    static inline std::vector<bool> notices;
    static inline std::uint64_t atFrame = 0;
    static inline std::function<void()> action;
};

class QuittingApp : public HeadlessApp {
  protected:
    void SetUp() override {
        PauseJournal::notices.clear();
        PauseJournal::atFrame = 3;
        PauseJournal::action = nullptr;
    }
    // Drops the action so that it cannot fire in a later test that uses the journal.
    void TearDown() override { PauseJournal::action = nullptr; }

    int runJournal(Application& app) {
        app.engine().registerScene("Test", 0,
                                   [](Scene& s) { s.createGameObject("J").addComponent<PauseJournal>(); });
        std::ostringstream out;
        return app.run(out);
    }
};

// The platform of a phone going to the background at frame 2 and being closed there.
class BackgroundingPlatform final : public Platform {
  public:
    bool open(const AppOptions&, Engine&) override { return true; }
    // The quit comes two polls after the pause, so it reaches an application that is already
    // paused. Polls are counted rather than frames, since the count goes on whether or not the
    // game updates.
    PlatformEvents pollEvents() override {
        PlatformEvents events;
        if (++polls == 2) events.paused = true;
        events.quit = polls == 4;
        return events;
    }
    float nextFrameSeconds() override { return 1.0f / 60.0f; }
    void present() override {}
    int polls = 0;
};

// Each case ends the run by a different route and must leave exactly one notice, true: no repeat
// and no resume after it.
TEST_F(QuittingApp, EveryWayOfQuittingTellsTheGameItPausesOnce) {
    struct Case {
        const char* what;
        std::vector<const char*> args;
        std::function<void()> atFrame3;
    };
    const Case cases[] = {
        {"the end of --seconds", {"--headless", "--seconds", "0.5"}, nullptr},
        {"the game asking to quit", {"--headless"}, [] { Engine::current().requestQuit(); }},
        {"SIGTERM", {"--headless"}, [] { std::raise(SIGTERM); }},
        {"SIGINT", {"--headless"}, [] { std::raise(SIGINT); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the test, not once for each case, so the last case's notice has to
        // be cleared here.
        PauseJournal::notices.clear();
        PauseJournal::action = c.atFrame3;
        Application app(options(c.args), "railguard", std::make_unique<HeadlessPlatform>());
        EXPECT_EQ(runJournal(app), 0);
        EXPECT_EQ(PauseJournal::notices, std::vector<bool>{true});
    }
}

TEST_F(QuittingApp, QuittingWhilePausedSendsNoSecondPause) {
    Application app(options({"--headless"}), "railguard", std::make_unique<BackgroundingPlatform>());
    EXPECT_EQ(runJournal(app), 0);
    // The single notice is the one from going to the background; quitting afterwards must not add
    // another.
    EXPECT_EQ(PauseJournal::notices, std::vector<bool>{true});
}

TEST_F(QuittingApp, ARunMarkedFailedGoesOnToItsEndAndExitsWith1) {
    // Marked at frame 3, yet the clock must still reach a full second: unlike requestQuit, this
    // changes the exit code and not the length of the run.
    PauseJournal::action = [] { Engine::current().markRunFailed(); };
    Application app(options({"--headless", "--seconds", "1"}), "railguard",
                    std::make_unique<HeadlessPlatform>());
    EXPECT_EQ(runJournal(app), 1);
    EXPECT_NEAR(app.engine().time().time, 1.0, 1.0 / 60) << "the failure stays on screen until the end";
}

TEST_F(HeadlessApp, SaveFoldersTheGameCannotUse) {
    std::filesystem::create_directories(folder / "content");
    testing::TempFolder::write(folder / "a file", "");
    struct Case {
        const char* what;
        std::filesystem::path data, save;
        int exitCode;
        std::uint64_t frames;
    };
    const Case cases[] = {
        {"the shipped-data folder itself", folder / "content", folder / "content" / ".", 2, 0},
        {"a file in the folder's place", folder / "content", folder / "a file" / "save", 1, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppOptions o = options({"--headless", "--seconds", "1"});
        o.dataDir = c.data;
        // Replaces the temporary folder that options() put on the command line.
        o.saveDir = c.save;
        Application app(o, "railguard", std::make_unique<HeadlessPlatform>());
        app.engine().registerScene("Test", 0, [](Scene&) {});
        std::ostringstream out;
        EXPECT_EQ(app.run(out), c.exitCode);
        EXPECT_EQ(app.engine().time().frameCount, c.frames);
    }
}

TEST_F(HeadlessApp, StartingRemovesTheTempFilesOfInterruptedSaves) {
    std::filesystem::create_directories(saveDir);
    // The name carries the number from endedProcess(), standing for a writer that is no longer
    // running to finish the save.
    const std::filesystem::path stale =
        std::filesystem::path(saveDir) /
        (".GameStateData.plist.tmp-" + std::to_string(testing::endedProcess()) + "-0");
    const std::filesystem::path foreign = std::filesystem::path(saveDir) / ".notes.tmp";
    testing::TempFolder::write(stale, "half a save");
    testing::TempFolder::write(foreign, "not ours");
    // run is never called, so the clean-up has to happen while the application is being
    // constructed. The second file also ends in .tmp but lacks the save's name pattern, and must
    // be left alone.
    Application app(options({"--headless"}), "railguard", std::make_unique<HeadlessPlatform>());
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(foreign));
}

}  // namespace
}  // namespace rg

// The command line and a headless run of the application.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

ParsedCommandLine parse(std::vector<const char*> args, std::string* out = nullptr,
                        std::string* err = nullptr) {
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
        EXPECT_NE((c.exitCode == 2 ? err : out).find(c.printed), std::string::npos) << c.args[0];
    }
}

TEST(CommandLineTest, FillsTheOptions) {
    ParsedCommandLine parsed =
        parse({"--headless", "--seconds", "2.5", "--data", "/d", "--save-dir", "/s", "--log-file", "/l.log",
               "--scene", "MainMenu", "--dump-scene-at", "1", "--dump-scene-at", "0.5"});
    ASSERT_FALSE(parsed.exitCode);
    const AppOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/d"));
    EXPECT_EQ(o.saveDir, std::filesystem::path("/s"));
    EXPECT_EQ(o.logFile, std::filesystem::path("/l.log"));
    EXPECT_EQ(o.scene, "MainMenu");
    EXPECT_EQ(o.dumpSceneAt, (std::vector<double>{1, 0.5}));
}

class Counter : public Component {
  public:
    void update() override { ++frames; }
    std::string describe() const override { return "frames=" + std::to_string(frames); }
    int frames = 0;
};

class HeadlessApp : public ::testing::Test {
  protected:
    AppOptions options(std::vector<const char*> args) {
        args.push_back("--save-dir");
        args.push_back(saveDir.c_str());
        ParsedCommandLine parsed = parse(args);
        EXPECT_FALSE(parsed.exitCode);
        return parsed.options;
    }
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
    EXPECT_NE(out.str().find("scene \"Test\" (build 0)\n  Root [active] tag=Untagged\n    - Transform\n"
                             "    - Counter frames=30\n"),
              std::string::npos)
        << out.str();
}

TEST_F(HeadlessApp, QuitRequestedByTheGameEndsTheRun) {
    Application app(options({"--headless"}), "railguard");
    struct Quitter : Component {
        void update() override {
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
    for (const Case& c : {Case{{"--headless"}}, Case{{"--headless", "--scene", "Nowhere"}}}) {
        Application app(options(c.args), "railguard");
        std::ostringstream out;
        EXPECT_EQ(app.run(out), 1);
        EXPECT_EQ(app.engine().time().frameCount, 0u);
    }
}

}  // namespace
}  // namespace rg

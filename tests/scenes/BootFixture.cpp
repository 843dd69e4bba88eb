/*
 * Runs the whole game headless on folders that belong to one test, and gives the test ways to
 * damage the data, tap objects by path and read their text. The data helpers only change files and
 * dataDir_, so they take effect at the next startGame(). The save folder outlives each run, which
 * is how a second startGame() in the same test sees what the first one saved.
 */
#include "tests/scenes/BootFixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Folders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/TapObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/control/GDPRDialogue.h"
#include "scenes/SceneCatalog.h"

namespace rg {

BootFixture::BootFixture() {
    saveDir_ = root_ / "save";
    // The shipped-data folder the build assembles: content/ with the synthesised sounds.
    dataDir_ = std::filesystem::path(RAILGUARD_BINARY_DIR) / "content";
    std::filesystem::create_directories(saveDir_);
}

BootFixture::~BootFixture() {
    run_.reset();
}

HeadlessRunner& BootFixture::startGame() {
    // Assigning alone would build the new runner while the old one still lived; the reset ends the
    // old run first.
    run_.reset();
    run_ = std::make_unique<HeadlessRunner>();
    std::string error;
    // The folders and settings must point at this test's own before the first scene loads and
    // reads them.
    EXPECT_TRUE(Folders::configure(dataDir_.string(), saveDir_, error)) << error;
    Settings::instance().reopen(saveDir_ / Settings::kFileName);
    installUi(run_->engine());
    registerGameScenes();
    run_->loadScene(0);
    run_->step();
    return *run_;
}

// Call it at most once in a test, itself or through editStaticData(): a second copy would be onto
// itself, and throws.
std::filesystem::path BootFixture::useContentCopy() {
    const std::filesystem::path copy = root_ / "content";
    std::filesystem::copy(dataDir_, copy, std::filesystem::copy_options::recursive);
    dataDir_ = copy;
    return copy;
}

void BootFixture::editStaticData(const std::function<void(std::string& xml)>& edit) {
    const std::filesystem::path file = useContentCopy() / "StaticData.plist";
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string xml = text.str();
    edit(xml);
    std::ofstream(file, std::ios::trunc) << xml;
}

void BootFixture::useBrokenStaticData() {
    editStaticData([](std::string& xml) {
        const std::string key = "<key>reloadTime</key>";
        const std::size_t at = xml.find(key);
        ASSERT_NE(at, std::string::npos);
        // The inner search ends the key's line and the outer one the value's. In
        // "<key>reloadTime</key>\n<real>2</real>\n" they find 21 and 36, so 36 characters go and
        // the last line break stays.
        const std::size_t valueEnd = xml.find('\n', xml.find('\n', at) + 1);
        xml.erase(at, valueEnd - at);  // the key and its value line
    });
}

void BootFixture::reachTheMainMenu() {
    startGame();
    tap("IntroScene/Canvas/Consent Panel/Agree");
    advance(GDPRDialogue::kSceneChangeDelay + 1.0);
    ASSERT_EQ(activeSceneName(), "MainMenu");
}

void BootFixture::tap(const std::string& path) {
    // ASSERT_EQ leaves only this helper: a failed tap skips its frames, but the calling test
    // carries on.
    ASSERT_EQ(tapObject(path), "");
    run_->step(3);
}

GameObject& BootFixture::object(const std::string& path) {
    GameObject* found = findObjectByPath(path);
    // An ASSERT cannot be used in a function that returns a value, so a missing object throws,
    // which fails the test.
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
}

std::string BootFixture::textAt(const std::string& path) {
    Text* text = object(path).getComponent<Text>();
    return text ? text->text() : "(no text at " + path + ")";
}

}  // namespace rg

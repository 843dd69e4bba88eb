// Two engines in one process, side by side: each has its own input, touch routing, canvases,
// event system, screen and settings, and a frame of the older one reads its own.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiDrawList.h"

namespace rg {
namespace {

// What the engine running a frame shows its components.
class ScreenReader : public Component {
  public:
    void update() override {
        width = Screen::width();
        touches = Input::touchCount();
    }
    int width = 0;
    int touches = -1;
};

// One engine with the UI, a canvas holding a full-screen button, an event system and a reader.
struct World {
    World() {
        installUi(run.engine());
        run.registerScene("Test", 0, [this](Scene&) {
            createGameObject("EventSystem").addComponent<EventSystem>();
            GameObject& canvas = createCanvas("Canvas");
            addButton(canvas, "Button", {0, 0}, {1920, 1080}, clicks);
            reader = &createGameObject("Reader").addComponent<ScreenReader>();
        });
        run.loadScene("Test");
        run.step();
    }
    Engine& engine() { return run.engine(); }

    HeadlessRunner run;
    int clicks = 0;
    ScreenReader* reader = nullptr;
};

TEST(TwoEngines, ATapOnOneClicksOnlyItsOwnButton) {
    World older;
    World newer;  // the current engine from here on
    {
        Engine::CurrentScope scope(older.engine());
        InputInjector::tap({960, 540});
    }
    older.run.step();
    newer.run.step();
    EXPECT_EQ(older.reader->touches, 1);
    EXPECT_EQ(newer.reader->touches, 0) << "the newer engine saw the older one's finger";
    older.run.step(2);
    newer.run.step(2);
    EXPECT_EQ(older.clicks, 1);
    EXPECT_EQ(newer.clicks, 0);

    InputInjector::tap({960, 540});  // outside any scope: the current, newer engine
    older.run.step(3);
    newer.run.step(3);
    EXPECT_EQ(older.clicks, 1);
    EXPECT_EQ(newer.clicks, 1);
}

TEST(TwoEngines, InstallingTheUiOnANewEngineLeavesAFingerHeldOnTheOldOne) {
    World older;
    {
        Engine::CurrentScope scope(older.engine());
        InputInjector::drag({100, 100}, {900, 100}, 1.0f);
    }
    older.run.step(3);
    ASSERT_EQ(older.reader->touches, 1);
    World newer;
    older.run.step();
    EXPECT_EQ(older.reader->touches, 1) << "the drag under way was dropped";
}

TEST(TwoEngines, CanvasesEventSystemsScreensAndSettingsAreEachEnginesOwn) {
    World older;
    World newer;
    EXPECT_EQ(older.engine().registry<Canvas>().size(), 1u);
    EXPECT_EQ(newer.engine().registry<Canvas>().size(), 1u);
    EXPECT_NE(older.engine().registry<Canvas>()[0], newer.engine().registry<Canvas>()[0]);

    Screen::setSize(2400, 1080);  // the newer engine's window
    Settings::instance().reopen({});
    Settings::instance().setInt("music", 0);
    const EventSystem* newerEvents = EventSystem::current();
    {
        Engine::CurrentScope scope(older.engine());
        EXPECT_EQ(Screen::width(), 1920);
        Settings::instance().reopen({});
        EXPECT_FALSE(Settings::instance().hasKey("music"));
        ASSERT_EQ(Canvas::rootCanvasesInDrawOrder().size(), 1u);
        EXPECT_EQ(&Canvas::rootCanvasesInDrawOrder()[0]->gameObject().engine(), &older.engine());
        EXPECT_NE(EventSystem::current(), newerEvents);
        EXPECT_NE(EventSystem::current(), nullptr);
    }
    // Named, each engine's screen, canvas fit and settings read the same whichever engine is current.
    EXPECT_EQ(Screen::of(older.engine()).width(), 1920);
    EXPECT_EQ(Screen::of(newer.engine()).width(), 2400);
    EXPECT_FLOAT_EQ(Canvas::screenScale(older.engine()), Canvas::scaleFor(1920, 1080));
    EXPECT_FLOAT_EQ(Canvas::screenScale(newer.engine()), Canvas::screenScale());
    EXPECT_NE(Canvas::screenScale(older.engine()), Canvas::screenScale(newer.engine()));
    EXPECT_FALSE(Settings::of(older.engine()).hasKey("music"));
    EXPECT_EQ(&Settings::of(newer.engine()), &Settings::instance());
    EXPECT_TRUE(Settings::of(newer.engine()).hasKey("music"));
    older.run.step();
    newer.run.step();
    EXPECT_EQ(older.reader->width, 1920) << "a frame of the older engine read the newer one's screen";
    EXPECT_EQ(newer.reader->width, 2400);
}

TEST(TwoEngines, AnEngineNamedIsHitTestedAndDrawnFromItsOwnCanvasesWhicheverIsCurrent) {
    World older;
    World newer;  // current
    Screen::setSize(2400, 1080);
    const GameObject* olderButton = older.run.find("Canvas/Button");
    const GameObject* newerButton = newer.run.find("Canvas/Button");
    EXPECT_EQ(PointerRouter::raycast(older.engine(), {960, 540}), olderButton);
    EXPECT_EQ(PointerRouter::raycast(newer.engine(), {960, 540}), newerButton);
    EXPECT_EQ(&EventSystem::current(older.engine())->gameObject().engine(), &older.engine());
    EXPECT_EQ(&Canvas::rootCanvasesInDrawOrder(older.engine())[0]->gameObject().engine(), &older.engine());

    const UiDrawList& olderList = buildUiDrawList(older.engine());
    EXPECT_EQ(olderList.screenWidth, 1920);
    ASSERT_FALSE(olderList.commands.empty());
    // The full-screen button bleeds to its own window's edges, not the newer one's.
    EXPECT_FLOAT_EQ(std::get<UiShapeCommand>(olderList.commands[0]).rect.width, 1920.0f);
    const UiDrawList& newerList = buildUiDrawList(newer.engine());
    EXPECT_EQ(newerList.screenWidth, 2400);
    EXPECT_NE(&olderList, &newerList);
}

}  // namespace
}  // namespace rg

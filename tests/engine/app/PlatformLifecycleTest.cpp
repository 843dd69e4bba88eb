// The app's life on a phone and the touches the system takes away, as SDL reports them: the
// events are pushed into SDL's queue and read by the real SdlPlatform (offscreen window), and the
// real Application acts on them.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/SdlPlatform.h"
#include "engine/app/SystemInsets.h"
#include "engine/core/BackgroundFileWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragPad.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VirtualStick.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

// Plays scripted trips to the background, lost touches and inset reports through a whole headless
// run and compares what the scene noted with what is expected. A test hands its steps to run(),
// which stores them in the Journal, builds the scene and runs the Application. The Recorder's
// update() injects the current frame's steps and writes the changes it sees back into the Journal.
// That shared Journal must be fresh for each run and outlive the Application, since the scene and
// the save callback keep a pointer to it.
constexpr SDL_FingerID kThumb = 7;

SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Our finger at a point of the window, 0..1 from the top left.
SDL_Event fingerEvent(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = kThumb;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

const SDL_Event kFocusLost = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
const SDL_Event kFocusGained = windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
const SDL_Event kBackground = appEvent(SDL_APP_WILLENTERBACKGROUND);
const SDL_Event kForeground = appEvent(SDL_APP_DIDENTERFOREGROUND);
const SDL_Event kLowMemory = appEvent(SDL_APP_LOWMEMORY);
const SDL_Event kTerminating = appEvent(SDL_APP_TERMINATING);

// What happens at a frame: the events pushed then, whether the touch screen stops reporting
// the finger from then on (it vanished without its up event), and insets the system reports
// (as the activity does, through the native method).
struct Step {
    // Compared with Time::frameCount() in the recorder's update. The events are queued while that
    // frame is under way, so they act at the platform's next poll.
    std::uint64_t frame = 0;
    std::vector<SDL_Event> events;
    bool fingerVanishes = false;
    // nullopt means no report at this frame. A ScreenInsets of zeros is a report too, the one that
    // takes the insets away.
    std::optional<ScreenInsets> insets = std::nullopt;
};

// What the scene saw, in order.
struct Journal {
    std::vector<Step> steps;
    std::vector<std::string> lifecycle;  // "pause", "resume", "saved" (a pause's save delivered)
    std::vector<std::string> touch;      // "stick held", "stick let go", "pad dragging", "clicked", ...
    std::vector<ScreenInsets> insets;    // the screen's safe-area insets, each time they change
    // Fingers the touch screen no longer reports. The recorder adds to it, and the function given
    // to SdlPlatform reads it.
    std::set<SDL_FingerID> vanished;
    std::filesystem::path saveFile;
};

// Saves on every pause, like the game's energy does, pushes the steps' events and notes what the
// controls do.
class Recorder : public Component {
  public:
    Journal* journal = nullptr;
    VirtualStick* stick = nullptr;
    DragPad* pad = nullptr;
    MeshPtr heldPart;

    void update() override {
        for (const Step& step : journal->steps) {
            if (step.frame != Time::frameCount()) continue;
            // SDL_PushEvent takes a non-const pointer, hence the copy. It returns 0 when a filter
            // drops the event and a negative number on an error, so only 1 means queued.
            for (SDL_Event e : step.events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
            if (step.fingerVanishes) journal->vanished.insert(kThumb);
            if (const auto& i = step.insets) {
                Java_org_railguard_game_RailguardActivity_nativeSetSafeInsets(nullptr, nullptr, i->left, i->top,
                                                                              i->right, i->bottom);
            }
        }
        if (journal->insets.empty() || journal->insets.back() != Screen::safeInsets()) {
            journal->insets.push_back(Screen::safeInsets());
        }
        note(stick->held(), stickHeld_, "stick held", "stick let go");
        note(pad->dragging(), padDragging_, "pad dragging", "pad let go");
    }
    void onApplicationPause(bool paused) override {
        journal->lifecycle.emplace_back(paused ? "pause" : "resume");
        if (!paused) return;
        Journal* j = journal;
        // The callback captures the journal, not the recorder, so it does not need the scene to be
        // alive when the result arrives. A failed write adds nothing and shows up as a missing
        // "saved".
        gameObject().engine().fileWriter().write(j->saveFile, "saved",
                                                 [j](const BackgroundFileWriter::Result& r) {
                                                     if (r.written) j->lifecycle.emplace_back("saved");
                                                 });
    }

  private:
    // Turns a state read once a frame into a list of its changes: a stick held for five frames
    // gives one "stick held", then one "stick let go". The flags start false, so an untouched
    // control leaves no entry.
    void note(bool now, bool& was, const char* on, const char* off) {
        if (now != was) journal->touch.emplace_back(now ? on : off);
        was = now;
    }
    bool stickHeld_ = false;
    bool padDragging_ = false;
};

GameObject& addArea(GameObject& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax) {
    GameObject& o = createUiObject(std::move(name), parent);
    rectTransformOf(o)->place(anchorMin, anchorMax, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.0f));
    o.addComponent<Image>(glm::vec4(0.2f, 0.2f, 0.2f, 1.0f));
    return o;
}

class PlatformLifecycle : public ::testing::Test {
  protected:
    // Runs half a second of game time in an offscreen window: the stick fills the left half, the
    // pad the upper right quarter, a button the lower right one. Two model parts are built, and
    // the scene holds one of them. `options` are added to the command line. Returns the exit code.
    int run(std::vector<Step> steps, const std::vector<const char*>& options = {}) {
        journal.steps = std::move(steps);
        journal.saveFile = folder / "progress.txt";
        std::vector<const char*> args = {"railguard", "--headless", "--seconds",
                                         "0.5",       "--save-dir", saveDir.c_str()};
        args.insert(args.end(), options.begin(), options.end());
        ParsedCommandLine parsed = CommandLine::parse(static_cast<int>(args.size()), args.data(), out, out);
        EXPECT_FALSE(parsed.exitCode);
        Journal* j = &journal;
        // The function answers whether the touch screen still reports a finger. It looks in the
        // journal at each call, so a finger can vanish in the middle of a run without an up event.
        Application app(parsed.options, "railguard",
                        std::make_unique<SdlPlatform>(
                            [j](long long, long long finger) { return !j->vanished.contains(finger); }));
        app.engine().registerScene("Test", 0, [j](Scene&) {
            GameObject& canvas = createCanvas("Canvas");
            GameObject& stickArea = addArea(canvas, "Stick", {0, 0}, {0.5f, 1});
            GameObject& padArea = addArea(canvas, "Pad", {0.5f, 0.5f}, {1, 1});
            GameObject& buttonArea = addArea(canvas, "Button", {0.5f, 0}, {1, 0.5f});
            buttonArea.addComponent<Button>().onClick().add([j] { j->touch.emplace_back("clicked"); });
            Recorder& recorder = canvas.addComponent<Recorder>();
            recorder.journal = j;
            recorder.stick = &stickArea.addComponent<VirtualStick>();
            recorder.pad = &padArea.addComponent<DragPad>();
            ModelCache& models = ModelCache::of(Engine::current());
            const auto box = [](float size) {
                return [size] {
                    MeshBuilder b;
                    b.box(glm::vec3(size), glm::vec4(1.0f));
                    return b;
                };
            };
            // The returned pointer is dropped here, while the recorder keeps the next part's. Low
            // memory must therefore bring the cache from two parts down to one.
            models.part("crate", "unused", box(1.0f));
            recorder.heldPart = models.part("crate", "held", box(2.0f));
        });
        const int code = app.run(out);
        frames = app.engine().time().frameCount;
        partsKept = ModelCache::of(app.engine()).partCount();
        return code;
    }

    testing::TempFolder folder;
    const std::string saveDir = (folder / "save").string();
    std::ostringstream out;
    Journal journal;
    std::uint64_t frames = 0;
    std::size_t partsKept = 0;
};

using Notes = std::vector<std::string>;

// A trip away may be announced by the lost focus, by the background or by both, in one poll or
// several. Each way must give one pause and one resume. The end of the run pauses and saves as
// well, unless the app is already paused.
TEST_F(PlatformLifecycle, PausesOncePerTripAwaySavesBeforeGoingOnAndEndsOnTerminating) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        Notes lifecycle;
        bool endsEarly = false;
        std::size_t partsKept = 2;
        std::vector<const char*> options = {};
    };
    // The first three entries are the trip, the last two the end of the run. A case that never
    // goes away expects only the last two.
    const Notes awayAndBack = {"pause", "saved", "resume", "pause", "saved"};
    // The recorder itself pushes the return, for example at frame 8 after leaving at frame 3, so
    // these cases rely on updates going on while the app is away.
    const Case cases[] = {
        {"focus lost, then the background; the foreground, then focus",
         {{3, {kFocusLost, kBackground}}, {8, {kForeground, kFocusGained}}},
         awayAndBack},
        {"the background alone, then the foreground", {{3, {kBackground}}, {8, {kForeground}}}, awayAndBack},
        {"focus lost and gained in one poll", {{3, {kFocusLost, kFocusGained}}}, awayAndBack},
        {"focus lost, then background in a later frame, then back",
         {{3, {kFocusLost}}, {5, {kBackground}}, {8, {kForeground}}, {10, {kFocusGained}}},
         awayAndBack},
        {"terminating", {{3, {kTerminating}}}, {"pause", "saved"}, true},
        {"terminating in the background",
         {{3, {kBackground}}, {6, {kTerminating}}},
         {"pause", "saved"},
         true},
        {"low memory", {{3, {kLowMemory}}}, {"pause", "saved"}, false, 1},
        // The platform plays the system's part: a new context, then SDL_RENDER_DEVICE_RESET. The
        // game goes on without a pause and ends at its time.
        {"the GL context lost twice",
         {},
         {"pause", "saved"},
         false,
         2,
         {"--lose-gl-context-at", "0.1", "--lose-gl-context-at", "0.2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal = Journal{};
        // The file of the case before also reads "saved", so it must go for the check below to
        // prove this run's write. A missing file is no error here.
        std::filesystem::remove(folder / "progress.txt");
        EXPECT_EQ(run(c.steps, c.options), 0) << out.str();
        EXPECT_EQ(journal.lifecycle, c.lifecycle) << "each pause's save is delivered before the next frame";
        EXPECT_EQ(testing::TempFolder::read(folder / "progress.txt"), "saved");
        // Half a second is 30 frames at 60 a second. Terminating at frame 3 or 6 must end the
        // count below that; the other cases must reach it.
        EXPECT_EQ(frames < 30, c.endsEarly) << frames << " frames";
        EXPECT_EQ(partsKept, c.partsKept) << "low memory drops the parts nothing draws";
    }
}

TEST_F(PlatformLifecycle, TouchesTheSystemTakesAwayLetGoWithoutAClick) {
    // Finger points count down from the top, anchors up from the bottom: y 0.25 is 0.75 in anchors
    // and lands on the pad, y 0.75 is 0.25 and lands on the button. The moves stay inside the area
    // where they began.
    const SDL_Event stickDown = fingerEvent(SDL_FINGERDOWN, 0.25f, 0.5f);
    const SDL_Event stickMove = fingerEvent(SDL_FINGERMOTION, 0.3f, 0.4f);
    const SDL_Event padDown = fingerEvent(SDL_FINGERDOWN, 0.75f, 0.25f);
    const SDL_Event padMove = fingerEvent(SDL_FINGERMOTION, 0.8f, 0.3f);
    const SDL_Event buttonDown = fingerEvent(SDL_FINGERDOWN, 0.75f, 0.75f);
    const SDL_Event buttonUp = fingerEvent(SDL_FINGERUP, 0.75f, 0.75f);
    struct Case {
        const char* what;
        std::vector<Step> steps;
        Notes touch;
    };
    // A click needs an up event that comes while the press still counts. A finger gone at frame 6
    // has lost its press by the up at frame 9, and a lost focus queued ahead of the up ends the
    // press too. When the finger vanishes in the same frame that queues its up, the up wins and
    // the click stands.
    const Case cases[] = {
        {"focus lost with the stick held",
         {{3, {stickDown}}, {5, {stickMove}}, {8, {kFocusLost}}, {10, {kFocusGained}}},
         {"stick held", "stick let go"}},
        {"the background with the pad dragging",
         {{3, {padDown}}, {5, {padMove}}, {8, {kBackground}}, {10, {kForeground}}},
         {"pad dragging", "pad let go"}},
        {"the stick's finger gone without its up event",
         {{3, {stickDown}}, {5, {stickMove}}, {8, {}, true}},
         {"stick held", "stick let go"}},
        {"a button's finger gone, its up event coming late",
         {{3, {buttonDown}}, {6, {}, true}, {9, {buttonUp}}},
         {}},
        {"focus lost on a button, then its up event", {{3, {buttonDown}}, {6, {kFocusLost, buttonUp}}}, {}},
        {"a normal up on a button", {{3, {buttonDown}}, {6, {buttonUp}}}, {"clicked"}},
        {"a finger the screen forgot whose up event waits in the queue",
         {{3, {buttonDown}}, {6, {kLowMemory, buttonUp}, true}},
         {"clicked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This also empties the vanished fingers. Left over from the case before, kThumb would
        // count as gone from the start of the next run.
        journal = Journal{};
        EXPECT_EQ(run(c.steps), 0) << out.str();
        EXPECT_EQ(journal.touch, c.touch);
    }
}

TEST_F(PlatformLifecycle, InsetsTheSystemReportsReachTheScreenOnTheNextFrame) {
    const ScreenInsets notch{90, 0, 0, 0};
    const ScreenInsets turned{0, 0, 90, 0};
    // The reports lie three frames apart, so each is taken before the next replaces it, and the
    // last has the rest of the run to arrive.
    EXPECT_EQ(run({{3, {}, false, notch}, {6, {}, false, turned}, {9, {}, false, ScreenInsets{}}},
                  {"--safe-insets", "10,0,0,0"}),
              0)
        << out.str();
    const std::vector<ScreenInsets> seen = {{10, 0, 0, 0}, notch, turned, {}};
    EXPECT_EQ(journal.insets, seen) << "the option's first, then each report";
}

}  // namespace
}  // namespace rg

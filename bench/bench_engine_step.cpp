// Heap allocations per steady frame of the engine step (the frame without drawing), for scenes
// whose components sit idle, move transforms, look things up, wait in routines, or show a UI, and
// for the game's own scenes. Prints one table; every row should read 0 once a scene runs.
//
//   build/bench/bench_engine_step
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Folders.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "scenes/SceneCatalog.h"

namespace rg {
namespace {

constexpr int kObjects = 1000;
constexpr int kWarmFrames = 5;
constexpr int kMeasuredFrames = 200;

class Idle : public Component {};

class Mover : public Component {
  public:
    void update() override {
        transform().rotate({0, 0.5f, 0});
        transform().translate({0, 0, 0.01f});
    }
};

class Marker : public Component {};

// Looks up its relatives and a named object every frame, the way game code does.
class Finder : public Component {
  public:
    void update() override {
        hits += getComponent<Marker>() != nullptr;
        hits += getComponentInParent<Marker>() != nullptr;
        hits += getComponentInChildren<Marker>() != nullptr;
        hits += transform().find("Child/Grandchild") != nullptr;
    }
    int hits = 0;
};

// Searches every loaded scene by name, tag and type each frame (a few of these in a big scene).
class SceneSearcher : public Component {
  public:
    void update() override {
        hits += GameObject::findByName("Target") != nullptr;
        hits += GameObject::findWithTag("Player") != nullptr;
        hits += findObjectOfType<Marker>() != nullptr;
    }
    int hits = 0;
};

Routine pulse(Transform& t) {
    while (true) {
        co_await nextFrame();
        t.translate({0, 0.01f, 0});
        co_await seconds(0.05f);
        t.translate({0, -0.01f, 0});
        co_await realSeconds(0.03f);
    }
}

class Pulser : public Component {
  public:
    void start() override { startRoutine(pulse(transform())); }
};

void idleScene(Scene& scene) {
    for (int i = 0; i < kObjects; ++i) scene.createGameObject("Idle").addComponent<Idle>();
}

void movingScene(Scene& scene) {
    for (int i = 0; i < kObjects; ++i) {
        GameObject& o = scene.createGameObject("Mover");
        o.addComponent<Mover>();
        GameObject& child = createGameObject("Child", &o.transform());
        createGameObject("Grandchild", &child.transform());
    }
}

void findingScene(Scene& scene) {
    for (int i = 0; i < kObjects; ++i) {
        GameObject& o = scene.createGameObject("Finder");
        o.addComponent<Marker>();
        o.addComponent<Finder>();
        GameObject& child = createGameObject("Child", &o.transform());
        createGameObject("Grandchild", &child.transform()).addComponent<Marker>();
    }
    for (int i = 0; i < 10; ++i) scene.createGameObject("Searcher").addComponent<SceneSearcher>();
    GameObject& target = scene.createGameObject("Target");
    target.setTag("Player");
}

void routineScene(Scene& scene) {
    for (int i = 0; i < kObjects; ++i) scene.createGameObject("Pulser").addComponent<Pulser>();
}

void uiScene(Scene& scene) {
    (void)scene;
    GameObject& canvas = createCanvas("Canvas");
    for (int i = 0; i < 200; ++i) {
        GameObject& o = createUiObject("Item " + std::to_string(i), canvas);
        rectTransformOf(o)->place({0, 0}, {0, 0}, {0, 0}, {float(i % 20) * 90.0f, float(i / 20) * 90.0f},
                                  {80, 80});
        o.addComponent<Image>(glm::vec4(0.2f, 0.3f, 0.4f, 1.0f));
        if (i % 4 == 0) o.addComponent<Button>();
        if (i % 4 == 1) o.addComponent<Text>().setText("label");
    }
}

struct Row {
    const char* name;
    std::function<void(Scene&)> build;  // empty: the game's scene of that name
    bool withUi;
    double warmSeconds = 0;           // game time to let a game scene settle (data loads, intro tweens)
    std::function<void()> open = {};  // then done in it (a menu window opened), and settled again
    const char* scene = nullptr;      // the game's scene, when the row's name is not it
};

// The game's scenes keep their saves in a folder of the bench's own.
std::filesystem::path benchSaves() {
    return std::filesystem::temp_directory_path() / "bench_engine_step";
}

void measure(const Row& row) {
    HeadlessRunner run;
    // The game's scenes read the shipped data.
    std::string error;
    if (!Folders::configure(run.engine(), RAILGUARD_SOURCE_DIR "/content", benchSaves(), error)) {
        std::fprintf(stderr, "bench_engine_step: %s\n", error.c_str());
        std::exit(1);
    }
    if (row.withUi) installUi(run.engine());
    if (row.build) {
        run.registerScene("Bench", 0, row.build);
        run.loadScene("Bench");
    } else {
        registerGameScenes();
        run.loadScene(row.scene ? row.scene : row.name);
    }
    run.advanceSeconds(row.warmSeconds);
    if (row.open) {
        row.open();
        run.advanceSeconds(2.0);
    }
    run.step(kWarmFrames);
    const long long before = bench::allocationsCounted();
    const auto start = std::chrono::steady_clock::now();
    run.step(kMeasuredFrames);
    const auto end = std::chrono::steady_clock::now();
    const double perFrame = static_cast<double>(bench::allocationsCounted() - before) / kMeasuredFrames;
    const double micros = std::chrono::duration<double, std::micro>(end - start).count() / kMeasuredFrames;
    std::printf("| %-36s | %14.1f | %12.1f |\n", row.name, perFrame, micros);
}

}  // namespace
}  // namespace rg

int main() {
    bench::countAllocationsOnThisThread(true);
    using rg::Row;
    std::filesystem::remove_all(rg::benchSaves());
    const std::vector<Row> rows = {
        {"1000 idle components", rg::idleScene, false},
        {"1000 movers with 2 children each", rg::movingScene, false},
        {"1000 finders + 10 scene searchers", rg::findingScene, false},
        {"1000 routines (frame, game, real)", rg::routineScene, false},
        {"UI: 200 elements, input and routing", rg::uiScene, true},
        {"IntroScene", {}, true, 8.0},  // the data is announced 5 s in; the consent panel then waits
        {"MainMenu", {}, true, 8.0},
        {"MainMenu: status window",
         {},
         true,
         8.0,
         [] { rg::MainMenuUINavigator::Instance()->playButtonPressed(); },
         "MainMenu"},
        {"MainMenu: arsenal",
         {},
         true,
         8.0,
         [] {
             rg::MainMenuUINavigator::Instance()->playButtonPressed();
             rg::MainMenuUINavigator::Instance()->arsenalButtonPressed();
         },
         "MainMenu"},
        {"MainMenu: upgrades",
         {},
         true,
         8.0,
         [] {
             rg::MainMenuUINavigator::Instance()->playButtonPressed();
             rg::MainMenuUINavigator::Instance()->weaponUpgradesButtonPressed();
         },
         "MainMenu"},
        {"MainMenu: garage",
         {},
         true,
         8.0,
         [] {
             rg::MainMenuUINavigator::Instance()->vehiclesButtonPressed();
             rg::MainMenuUINavigator::Instance()->garageButtonPressed();
         },
         "MainMenu"},
        {"SampleScene", {}, true, 2.0},
    };
    std::printf("| %-36s | %14s | %12s |\n", "scene", "allocs / frame", "us / frame");
    std::printf("|%s|%s|%s|\n", std::string(38, '-').c_str(), std::string(16, '-').c_str(),
                std::string(14, '-').c_str());
    for (const Row& row : rows) rg::measure(row);
    std::filesystem::remove_all(rg::benchSaves());
    return 0;
}

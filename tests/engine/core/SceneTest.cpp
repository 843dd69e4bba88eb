// Scene loading and replacement, persistent objects, the loaded notification, searches and the dump.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneDump.h"
#include "tests/engine/core/Probe.h"

namespace rg {
namespace {

using test::Journal;
using test::Probe;

// Gives the dump a component with state to print, and the searches a type that only the inactive
// Play object carries.
class Labelled : public Component {
  public:
    explicit Labelled(std::string text) : text_(std::move(text)) {}
    std::string describe() const override { return "text=\"" + text_ + "\""; }

  private:
    std::string text_;
};

// Two small scenes for the tests to load. Intro has one object that outlives it, Services, and one
// that goes with it, Splash; Menu has an active Canvas with an inactive child. The builders run
// when their scene is loaded, so each test chooses where it starts.
class Scenes : public ::testing::Test {
  protected:
    void SetUp() override {
        run.registerScene("Intro", 0, [this](Scene& s) {
            GameObject& services = s.createGameObject("Services");
            services.addComponent<Probe>(journal);
            dontDestroyOnLoad(services);
            s.createGameObject("Splash").addComponent<Probe>(journal);
        });
        run.registerScene("Menu", 1, [this](Scene& s) {
            GameObject& canvas = s.createGameObject("Canvas");
            canvas.setTag("UI");
            canvas.addComponent<Probe>(journal);
            // The free function takes a parent, so Play is a child of Canvas and not a second
            // root; its path is Canvas/Play.
            GameObject& play = createGameObject("Play", &canvas.transform());
            play.addComponent<Labelled>("Play");
            play.setActive(false);
        });
    }
    // Declared before run, so it is destroyed after it: probes still alive when the engine goes
    // down hold a reference to this journal.
    Journal journal;
    HeadlessRunner run;
};

TEST_F(Scenes, LoadReplacesTheSceneAtFrameEndAndKeepsPersistentObjects) {
    run.loadScene("Intro");
    run.step();
    // Drops what Intro's own start-up wrote, so the journal covers just the frame that replaces
    // the scene.
    journal.clear();
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded().add([&](Scene& s) { loaded.push_back(s.name()); });

    ASSERT_TRUE(SceneManager::loadScene(1));
    EXPECT_EQ(SceneManager::activeScene().name(), "Intro") << "nothing changes before the frame ends";
    run.step();
    EXPECT_EQ(SceneManager::activeScene().name(), "Menu");
    EXPECT_EQ(SceneManager::activeScene().buildIndex(), 1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Menu"}));
    // Splash gets its full last frame before it is torn down, because the load waits until after
    // lateUpdate. Canvas is built in that same frame, too late for its start, which opens the next
    // one.
    EXPECT_EQ(test::entriesOf(journal, "Splash"),
              (Journal{"fixedUpdate", "update", "lateUpdate", "onDisable", "onDestroy"}));
    EXPECT_EQ(test::entriesOf(journal, "Canvas"), (Journal{"awake", "onEnable"}));
    EXPECT_EQ(GameObject::findByName("Splash"), nullptr);
    ASSERT_NE(GameObject::findByName("Services"), nullptr);
    EXPECT_EQ(GameObject::findByName("Services")->scene(), &run.engine().persistentScene());

    journal.clear();
    run.step();
    EXPECT_EQ(test::entriesOf(journal, "Canvas").front(), "start");
}

TEST_F(Scenes, UnknownScenesAreRefusedAndChangeNothing) {
    run.loadScene("Intro");
    EXPECT_FALSE(SceneManager::loadScene("Nowhere"));
    // Only build indexes 0 and 1 are registered. SceneManager answers false for a scene it does
    // not know, while the runner's loadScene below throws.
    EXPECT_FALSE(SceneManager::loadScene(7));
    // A refused request must leave nothing queued, which would show only once a frame has ended.
    run.step();
    EXPECT_EQ(SceneManager::activeScene().name(), "Intro");
    EXPECT_THROW(run.loadScene("Nowhere"), std::invalid_argument);
}

TEST_F(Scenes, SearchesSkipInactiveObjectsUnlessAsked) {
    // The runner loads at once, so the searches need no step first.
    run.loadScene("Menu");
    EXPECT_EQ(GameObject::findByName("Play"), nullptr);
    EXPECT_EQ(GameObject::findByName("Canvas/Play"), nullptr);
    EXPECT_EQ(findObjectOfType<Labelled>(), nullptr);
    ASSERT_NE(findObjectOfType<Labelled>(true), nullptr);
    EXPECT_EQ(findObjectsOfType<Component>(true).size(), 4u);  // two Transforms, Probe, Labelled
    EXPECT_EQ(GameObject::findWithTag("UI"), GameObject::findByName("Canvas"));
    EXPECT_EQ(GameObject::findGameObjectsWithTag("UI").size(), 1u);
    EXPECT_EQ(GameObject::findWithTag("Player"), nullptr);

    // run.find also reaches inactive objects, unlike GameObject::findByName, so it can hand over
    // Play to be switched on.
    run.find("Canvas/Play")->setActive(true);
    EXPECT_EQ(GameObject::findByName("Canvas/Play"), run.find("Canvas/Play"));
    EXPECT_NE(findObjectOfType<Labelled>(), nullptr);
}

TEST_F(Scenes, DumpShowsPathsActiveFlagsTagsAndComponentState) {
    run.loadScene("Menu");
    std::ostringstream out;
    run.dump(out);
    // The whole text is compared, so a change in indentation, order or wording fails here. A child
    // is printed with its full path, and what describe() returns follows the component's type
    // name.
    EXPECT_EQ(out.str(),
              "scene \"Menu\" (build 1)\n"
              "  Canvas [active] tag=UI\n"
              "    - Transform\n"
              "    - Probe\n"
              "    Canvas/Play [inactive] tag=Untagged\n"
              "      - Transform\n"
              "      - Labelled text=\"Play\"\n");
}

// --- Roots leaving in a batch: the rest keep their order, and nobody sees the holes they leave

std::vector<std::string> rootNames(const Scene& scene) {
    std::vector<std::string> names;
    // Reads through rootCount and root(i) as any caller would, so a gap in the list would show as
    // a wrong name or count.
    for (std::size_t i = 0; i < scene.rootCount(); ++i) names.push_back(scene.root(i).name());
    return names;
}

// Notes what its scene's roots are while it is being destroyed.
class RootReader : public Component {
  public:
    explicit RootReader(std::vector<std::string>& seen) : seen_(seen) {}
    void onDestroy() override {
        seen_ = rootNames(*gameObject().scene());
        // Looks r4 up by name too. In both tests that use the reader r4 is still present at this
        // point, so the extra entry would break the expected list.
        if (gameObject().scene()->find("r4") == nullptr) seen_.push_back("r4 not found");
        // Runs after the roots were read, so whatever it creates is not in seen.
        if (onDestroyed) onDestroyed();
    }
    std::function<void()> onDestroyed;

  private:
    // Written during onDestroy, so the vector has to live until the component is destroyed.
    std::vector<std::string>& seen_;
};

class RootRemovals : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 6; ++i) roots.push_back(&createGameObject("r" + std::to_string(i)));
    }
    Scene& scene() { return run.engine().activeScene(); }
    HeadlessRunner run;
    // Entry i is the root named r followed by i. Removals do not update the vector, so after a
    // step an entry may point to an object that is gone.
    std::vector<GameObject*> roots;
};

struct RemovalCase {
    const char* name;
    std::vector<int> destroyed;  // in the order destroy() is called
    std::vector<std::string> left;
};

class RootRemovalCases : public RootRemovals, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RootRemovalCases, LeaveTheOthersInTheirOrderWithTheirPlaces) {
    // destroy() leaves the objects in place until the step, which then removes them as one batch
    // in the order of these calls.
    for (int i : GetParam().destroyed) destroy(*roots[static_cast<std::size_t>(i)]);
    run.step();
    EXPECT_EQ(rootNames(scene()), GetParam().left);
    // Sibling indexes must close up with the list: after 4, 2 and 0 are destroyed, r1, r3 and r5
    // hold places 0, 1 and 2.
    for (std::size_t i = 0; i < scene().rootCount(); ++i)
        EXPECT_EQ(scene().root(i).transform().siblingIndex(), static_cast<int>(i));

    // Adding and moving a root checks that the list still works after the batch. In the case that
    // destroys all six, the new root is first and last at once.
    GameObject& added = createGameObject("added");
    EXPECT_EQ(scene().root(scene().rootCount() - 1).name(), "added");
    added.transform().setAsFirstSibling();
    EXPECT_EQ(scene().root(0).name(), "added");
    EXPECT_EQ(added.transform().siblingIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RootRemovalCases,
                         ::testing::Values(RemovalCase{"First", {0}, {"r1", "r2", "r3", "r4", "r5"}},
                                           RemovalCase{"Last", {5}, {"r0", "r1", "r2", "r3", "r4"}},
                                           RemovalCase{"EveryOtherLastFirst", {4, 2, 0}, {"r1", "r3", "r5"}},
                                           RemovalCase{"AllButOneInMixedOrder", {3, 0, 5, 1, 4}, {"r2"}},
                                           RemovalCase{"All", {5, 4, 3, 2, 1, 0}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RootRemovals, AHookReadingTheRootsMidBatchSeesOnlyThoseStillThereInOrder) {
    std::vector<std::string> seen;
    roots[2]->addComponent<RootReader>(seen);
    // r4 comes behind r2 in the batch, so r2's reader still lists it although destroy() has
    // already been called on it.
    for (int i : {0, 1, 2, 4}) destroy(*roots[static_cast<std::size_t>(i)]);
    run.step();
    // r0 and r1 are gone by then; r2 itself goes once its hooks are done.
    EXPECT_EQ(seen, (std::vector<std::string>{"r2", "r3", "r4", "r5"}));
    EXPECT_EQ(rootNames(scene()), (std::vector<std::string>{"r3", "r5"}));
}

TEST_F(RootRemovals, UnloadingGoesRootByRootInOrderAndTakesTheRootsItsHooksAdd) {
    run.registerScene("Next", 0, [](Scene&) {});
    std::vector<std::string> seen;
    RootReader& reader = roots[3]->addComponent<RootReader>(seen);
    reader.onDestroyed = [&] { createGameObject("late"); };  // into the scene going away
    Journal journal;
    for (GameObject* root : roots) root->addComponent<Probe>(journal);
    run.loadScene("Next");
    // r0 to r2 have gone before r3's turn, and "late" is created only after the reader has taken
    // its list.
    EXPECT_EQ(seen, (std::vector<std::string>{"r3", "r4", "r5"}));
    // No frame ran between adding the probes and the load, so no start or update stands between
    // onEnable and onDisable.
    EXPECT_EQ(test::entriesOf(journal, "r0"), (Journal{"awake", "onEnable", "onDisable", "onDestroy"}));
    Journal destroyedInOrder;
    for (const std::string& entry : journal) {
        if (entry.ends_with(":onDestroy")) destroyedInOrder.push_back(entry);
    }
    EXPECT_EQ(destroyedInOrder, (Journal{"r0:onDestroy", "r1:onDestroy", "r2:onDestroy", "r3:onDestroy",
                                         "r4:onDestroy", "r5:onDestroy"}));
    // The object was added to the old scene while that was being unloaded; it must go down with it
    // and not turn up in Next, whose builder creates nothing.
    EXPECT_EQ(GameObject::findByName("late"), nullptr);
    EXPECT_EQ(scene().name(), "Next");
    EXPECT_EQ(scene().rootCount(), 0u);
}

}  // namespace
}  // namespace rg

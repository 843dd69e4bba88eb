// Scene loading and replacement, persistent objects, the loaded notification, searches and the dump.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneDump.h"
#include "tests/engine/core/Probe.h"

namespace rg {
namespace {

using test::Journal;
using test::Probe;

// A component whose describe() returns its text in quotes, so the dump test can check that a
// component's own state follows its type name. It sits only on the inactive Play object, which
// makes it the type to search for when testing that inactive objects are skipped.
class Labelled : public Component {
  public:
    explicit Labelled(std::string text) : text_(std::move(text)) {}
    std::string describe() const override { return "text=\"" + text_ + "\""; }

  private:
    std::string text_;
};

class Scenes : public ::testing::Test {
  protected:
    // The lambdas build a scene's objects when that scene is loaded, so registering creates
    // nothing yet. They hold references to the journal and the fixture, which must outlive every
    // load.
    void SetUp() override {
        run.registerScene("Intro", 0, [this](Scene& s) {
            GameObject& services = s.createGameObject("Services");
            services.addComponent<Probe>(journal);
            // Moves Services out of Intro into the engine's persistent scene, so it outlives the
            // switch to Menu while its sibling Splash is destroyed.
            dontDestroyOnLoad(services);
            s.createGameObject("Splash").addComponent<Probe>(journal);
        });
        run.registerScene("Menu", 1, [this](Scene& s) {
            GameObject& canvas = s.createGameObject("Canvas");
            canvas.setTag("UI");
            canvas.addComponent<Probe>(journal);
            GameObject& play = createGameObject("Play", &canvas.transform());
            play.addComponent<Labelled>("Play");
            // Turned off after Labelled is added, so the component exists and can be found, but
            // only by searches that include inactive objects.
            play.setActive(false);
        });
    }
    Journal journal;
    HeadlessRunner run;
};

TEST_F(Scenes, LoadReplacesTheSceneAtFrameEndAndKeepsPersistentObjects) {
    run.loadScene("Intro");
    // This step gets Splash's start call out of the way. Clearing the journal next leaves only
    // what happens from the load request onwards.
    run.step();
    journal.clear();
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded().add([&](Scene& s) { loaded.push_back(s.name()); });

    // The request is only queued here. The old scene still runs one whole frame, which is why
    // Splash logs its three updates before onDisable and onDestroy.
    ASSERT_TRUE(SceneManager::loadScene(1));
    EXPECT_EQ(SceneManager::activeScene().name(), "Intro") << "nothing changes before the frame ends";
    run.step();
    EXPECT_EQ(SceneManager::activeScene().name(), "Menu");
    EXPECT_EQ(SceneManager::activeScene().buildIndex(), 1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Menu"}));
    EXPECT_EQ(test::entriesOf(journal, "Splash"),
              (Journal{"fixedUpdate", "update", "lateUpdate", "onDisable", "onDestroy"}));
    // Canvas wakes during the swap at the end of the frame, after the updates have run, so its
    // start waits for the next step.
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
    // A refused request returns false and queues nothing, so the step below ends with Intro still
    // active. The runner's own loadScene throws instead.
    EXPECT_FALSE(SceneManager::loadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::loadScene(7));
    run.step();
    EXPECT_EQ(SceneManager::activeScene().name(), "Intro");
    EXPECT_THROW(run.loadScene("Nowhere"), std::invalid_argument);
}

TEST_F(Scenes, SearchesSkipInactiveObjectsUnlessAsked) {
    run.loadScene("Menu");
    EXPECT_EQ(GameObject::findByName("Play"), nullptr);
    EXPECT_EQ(GameObject::findByName("Canvas/Play"), nullptr);
    EXPECT_EQ(findObjectOfType<Labelled>(), nullptr);
    ASSERT_NE(findObjectOfType<Labelled>(true), nullptr);
    EXPECT_EQ(findObjectsOfType<Component>(true).size(), 4u);  // two Transforms, Probe, Labelled
    EXPECT_EQ(GameObject::findWithTag("UI"), GameObject::findByName("Canvas"));
    EXPECT_EQ(GameObject::findGameObjectsWithTag("UI").size(), 1u);
    EXPECT_EQ(GameObject::findWithTag("Player"), nullptr);

    // The runner's find also returns inactive objects. GameObject::findByName would give null here
    // and the call through it would crash.
    run.find("Canvas/Play")->setActive(true);
    EXPECT_EQ(GameObject::findByName("Canvas/Play"), run.find("Canvas/Play"));
    EXPECT_NE(findObjectOfType<Labelled>(), nullptr);
}

TEST_F(Scenes, DumpShowsPathsActiveFlagsTagsAndComponentState) {
    run.loadScene("Menu");
    std::ostringstream out;
    run.dump(out);
    // The whole text is compared, so spacing counts: a child object is indented two further than
    // its parent, and components sit two further in than their object, marked with a dash.
    EXPECT_EQ(out.str(),
              "scene \"Menu\" (build 1)\n"
              "  Canvas [active] tag=UI\n"
              "    - Transform\n"
              "    - Probe\n"
              "    Canvas/Play [inactive] tag=Untagged\n"
              "      - Transform\n"
              "      - Labelled text=\"Play\"\n");
}

}  // namespace
}  // namespace rg

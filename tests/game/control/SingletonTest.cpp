// PersistentSingleton and ExpiringSingleton: on-demand creation, duplicates, scene changes, engines.
#include <gtest/gtest.h>

#include "engine/core/ExpiringSingleton.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/PersistentSingleton.h"

namespace rg {
namespace {

// Counts how often the base class runs the creation hook, which shows whether an instance was
// accepted: the one in use ends at 1.
class Service : public PersistentSingleton<Service> {
  public:
    int creations = 0;  // creation work done by this instance

  protected:
    void onSingletonAwake() override { ++creations; }
};

class Navigator : public ExpiringSingleton<Navigator> {
  public:
    int creations = 0;

  protected:
    void onSingletonAwake() override { ++creations; }
};

// Asks for the service in its own awake, before the scene's service component has had its awake.
class EarlyCaller : public Component {
  public:
    void awake() override { seen = &Service::Instance(); }
    Service* seen = nullptr;
};

class Singletons : public ::testing::Test {
  protected:
    // Registering a scene only stores its builder; the objects appear when a test loads it. "Menu"
    // brings a second Service for runs that already have one, and "Bare" adds nothing, so whatever
    // is found there was kept or made on demand.
    void SetUp() override {
        run.registerScene("Intro", 0,
                          [](Scene& s) { s.createGameObject("Service").addComponent<Service>(); });
        run.registerScene("Menu", 1, [](Scene& s) {
            s.createGameObject("Service copy").addComponent<Service>();
            s.createGameObject("Navigator").addComponent<Navigator>();
        });
        run.registerScene("Bare", 2, [](Scene&) {});
        // The caller is created ahead of the service so that its awake comes first and asks for an
        // instance that has not registered itself yet.
        run.registerScene("Early", 3, [](Scene& s) {
            s.createGameObject("Caller").addComponent<EarlyCaller>();
            s.createGameObject("Service").addComponent<Service>();
        });
    }
    HeadlessRunner run;
};

// "Bare" holds no Service, so the first call has to create one. Its object sits in the persistent
// scene, which is why the same address is still valid after another load.
TEST_F(Singletons, PersistentInstanceIsCreatedHiddenAndKeptWhenNoneExists) {
    run.loadScene("Bare");
    Service& first = Service::Instance();
    EXPECT_EQ(&Service::Instance(), &first);
    EXPECT_EQ(first.creations, 1);
    EXPECT_TRUE(first.gameObject().hiddenFromDump());
    EXPECT_EQ(first.gameObject().scene(), &run.engine().persistentScene());
    run.loadScene("Bare");
    EXPECT_EQ(&Service::Instance(), &first);
}

TEST_F(Singletons, SecondPersistentCopyInALaterSceneIsRemovedAndNeverTakesPart) {
    run.loadScene("Intro");
    Service& original = Service::Instance();
    run.loadScene("Menu");  // removed while the load completes, before any update
    EXPECT_EQ(&Service::Instance(), &original);
    EXPECT_EQ(run.find("Service copy"), nullptr);
    EXPECT_EQ(findObjectsOfType<Service>().size(), 1u);
    EXPECT_EQ(original.creations, 1);
}

// The early call has to find the component already in the scene instead of making another. When
// that component's own awake follows, it meets itself as the registered instance and must not take
// itself for a duplicate. A count of 1 shows that the two paths together did the creation work
// once.
TEST_F(Singletons, EarlyInstanceCallRegistersTheSceneComponentWhichThenKeepsItself) {
    run.loadScene("Early");
    auto* caller = findObjectOfType<EarlyCaller>();
    ASSERT_NE(caller, nullptr);
    Service* inScene = run.find("Service")->getComponent<Service>();
    ASSERT_NE(inScene, nullptr) << "the scene's service destroyed itself";
    EXPECT_EQ(caller->seen, inScene);
    EXPECT_EQ(&Service::Instance(), inScene);
    EXPECT_EQ(inScene->creations, 1);
}

TEST_F(Singletons, ExpiringInstanceIsNullWithoutOneAndFollowsTheLoadedScene) {
    run.loadScene("Bare");
    EXPECT_EQ(Navigator::Instance(), nullptr);
    run.loadScene("Menu");
    Navigator* first = Navigator::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->creations, 1);
    // A Ref can tell that its object is gone, which the raw pointer cannot. The last check
    // compares Refs for the same reason: a new Navigator may be given the old one's address.
    Ref<Navigator> firstRef(first);
    run.loadScene("Bare");
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(Navigator::Instance(), nullptr);
    run.loadScene("Menu");
    ASSERT_NE(Navigator::Instance(), nullptr);
    EXPECT_NE(Ref<Navigator>(Navigator::Instance()), firstRef);
}

TEST_F(Singletons, ExpiringDuplicateInTheSameSceneIsRemovedAtFrameEnd) {
    run.loadScene("Menu");
    Navigator* first = Navigator::Instance();
    GameObject& extra = createGameObject("Second navigator");
    Navigator& duplicate = extra.addComponent<Navigator>();
    // The duplicate is switched off as soon as it is added but stays alive until the frame ends,
    // so reading it here is valid. After the step only the Ref may be asked.
    EXPECT_FALSE(duplicate.enabled());
    EXPECT_EQ(duplicate.creations, 0);
    Ref<GameObject> extraRef(extra);
    run.step();
    EXPECT_FALSE(extraRef);
    EXPECT_EQ(Navigator::Instance(), first);
}

TEST_F(Singletons, EachEngineHasItsOwnInstances) {
    run.loadScene("Menu");
    Service& first = Service::Instance();
    Navigator* firstNavigator = Navigator::Instance();
    {
        HeadlessRunner other;  // current from here on
        EXPECT_FALSE(Service::hasInstance());
        EXPECT_EQ(Navigator::Instance(), nullptr) << "another engine's scene object";
        Service& second = Service::Instance();
        EXPECT_NE(&second, &first);
        EXPECT_EQ(&second.gameObject().engine(), &other.engine());
        // Makes the first engine current again while the other still exists, so the lookups must
        // go by the current engine and not by the latest one made. The scope is declared after the
        // runner and therefore ends before it.
        Engine::CurrentScope scope(run.engine());
        EXPECT_EQ(&Service::Instance(), &first);
        EXPECT_EQ(Navigator::Instance(), firstNavigator);
    }
    // With the inner runner destroyed, the first engine has to be current again without any call
    // from the test.
    EXPECT_EQ(&Service::Instance(), &first);
}

}  // namespace
}  // namespace rg

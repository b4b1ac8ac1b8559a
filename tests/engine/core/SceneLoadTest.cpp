/*
 * Checks how scenes are registered, requested, torn down and built, and how singleton components
 * behave when several copies are created. A load is only a request until a frame ends; step() then
 * destroys the old scene, runs the registered builder of the new one and tells the engine's
 * systems. The builders and the components they add write into one shared journal, so a test can
 * compare the exact order of these events.
 */
#include "tests/support/SceneTest.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Reports its creation and destruction under the name of its object, giving lines such as
// "MenuRoot.created".
class Marker : public Component {
  public:
    // Without a journal the component stays silent, which suits tests that only need a component
    // to start a sequence on.
    explicit Marker(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
    void created() override { note("created"); }
    void destroyed() override { note("destroyed"); }

  private:
    void note(const char* what) {
        if (journal_) journal_->push_back(object().name() + "." + what);
    }
    std::vector<std::string>* journal_;
};

// An engine system that counts the scenes it hears were built.
class LoadListener : public EngineSystem {
  public:
    // Registration lasts as long as the object: the destructor takes it off the engine again, so a
    // listener local to a test leaves no entry behind.
    explicit LoadListener(Engine& engine) : engine_(engine) { engine.addSystem(*this); }
    ~LoadListener() override { engine_.removeSystem(*this); }
    void sceneLoaded() override { ++loads; }
    int loads = 0;

  private:
    Engine& engine_;
};

// Registers the scenes Menu (index 0) and Play (index 1) without loading either, so every test
// starts with no active scene and chooses its own first load.
class SceneLoadTest : public starmane::testing::SceneTest {
  protected:
    SceneLoadTest() {
        auto addScene = [this](const std::string& name, int index) {
            // The name is captured by value because the builder runs during a later step, long
            // after the parameter of addScene has gone.
            engine().scenes().registerScene(name, index, [this, name](Scene& s) {
                // Written before the object is made, so in the journal the build line always comes
                // ahead of the root's created line.
                journal.push_back("build " + name);
                s.createObject(name + "Root").addComponent<Marker>(&journal);
            });
        };
        addScene("Menu", 0);
        addScene("Play", 1);
    }
    // Hands over the lines gathered so far and leaves the journal empty, so each check sees only
    // what happened since the previous one.
    std::vector<std::string> take() { return std::exchange(journal, {}); }
    std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

TEST_F(SceneLoadTest, LoadIsAppliedAtFrameEndAndTearsDownTheOldSceneFirst) {
    // The return value says only that the request was accepted; the builder has not run yet.
    ASSERT_TRUE(engine().scenes().loadScene("Menu"));
    EXPECT_TRUE(take().empty()) << "nothing happens before the end of the frame";
    step();
    EXPECT_EQ(take(), (Lines{"build Menu", "MenuRoot.created"}));
    EXPECT_EQ(engine().scenes().activeSceneName(), "Menu");

    // An index works in place of a name; 1 is the index under which Play was registered.
    ASSERT_TRUE(engine().scenes().loadScene(1));
    step();
    // The old root is destroyed before the new builder starts, so the objects of the two scenes do
    // not overlap.
    EXPECT_EQ(take(), (Lines{"MenuRoot.destroyed", "build Play", "PlayRoot.created"}));
    EXPECT_EQ(engine().scenes().activeSceneIndex(), 1);
    EXPECT_EQ(scene().find("MenuRoot"), nullptr);
}

TEST_F(SceneLoadTest, KeptObjectsSurviveWithTheirChildrenAndSequences) {
    engine().scenes().loadScene("Menu");
    step();
    SceneObject& keeper = scene().createObject("Keeper");
    SceneObject& child = scene().createObject("Child", &keeper);
    scene().keepAcrossLoads(child);  // keeping a child keeps its whole root
    auto& marker = keeper.addComponent<Marker>();
    bool done = false;
    // The flag is passed as a parameter and not captured. A coroutine keeps its parameters in its
    // own frame, whereas captures live in the lambda object, which is a temporary that is gone
    // before the wait ends.
    marker.startSequence([](bool& flag) -> Sequence {
        co_await wait(0.5);
        flag = true;
    }(done));
    // The load lands while the sequence is still inside its 0.5 s wait, so finishing later proves
    // that the wait was carried over into the new scene.
    engine().scenes().loadScene("Play");
    step();
    ASSERT_NE(scene().find("Keeper"), nullptr);
    ASSERT_NE(scene().findPath("Keeper/Child"), nullptr);
    stepSeconds(0.6);
    EXPECT_TRUE(done);
}

TEST_F(SceneLoadTest, UnknownScenesAreErrorsThatListTheKnownOnes) {
    std::vector<std::string> errors;
    // The message is copied into a string, because the view need not stay valid after the call.
    // The listener refers to a local vector and so has to be removed before the test ends.
    engine::log::setListener(
        [&](engine::log::Level, std::string_view message) { errors.emplace_back(message); });
    EXPECT_FALSE(engine().scenes().loadScene("Nowhere"));
    EXPECT_FALSE(engine().scenes().loadScene(7));
    // The asynchronous form signals failure with a null pointer instead of false, and logs an
    // error like the other two, which makes three in total.
    EXPECT_EQ(engine().scenes().loadSceneAsync("Nowhere"), nullptr);
    engine::log::setListener(nullptr);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Menu (0), Play (1)"), std::string::npos) << errors[0];
    // A refused request leaves nothing pending, so even after a frame no scene is active.
    step();
    EXPECT_TRUE(engine().scenes().activeSceneName().empty());
}

TEST_F(SceneLoadTest, ResolveAcceptsNamesAndIndices) {
    struct Case {
        std::string asked;
        std::optional<std::string> expected;
    };
    // Digits count as an index only if the whole text is a number and a scene has that index, so
    // "1x", "-1" and "2" fail. Names must match in case, so "menu" fails too.
    for (const Case& c : std::vector<Case>{{"Menu", "Menu"},
                                           {"1", "Play"},
                                           {"2", std::nullopt},
                                           {"-1", std::nullopt},
                                           {"1x", std::nullopt},
                                           {"", std::nullopt},
                                           {"menu", std::nullopt}}) {
        EXPECT_EQ(engine().scenes().resolve(c.asked), c.expected) << c.asked;
    }
}

TEST_F(SceneLoadTest, BackgroundLoadWaitsForActivation) {
    engine().scenes().loadScene("Menu");
    step();
    take();
    auto load = engine().scenes().loadSceneAsync("Play");
    ASSERT_NE(load, nullptr);
    // Set before any step runs, otherwise the scene could become active before the test has looked
    // at the waiting state.
    load->setAllowActivation(false);
    // Created after Menu was loaded, so it counts only the load of Play.
    LoadListener listener(engine());
    step(10);
    EXPECT_EQ(listener.loads, 0) << "systems hear of a scene once it is built";
    // While activation is held back, progress stops at 0.9 however many frames pass; the rest
    // comes with the activation itself.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(engine().scenes().activeSceneName(), "Menu");
    load->setAllowActivation(true);
    step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.f);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Play");
    EXPECT_EQ(listener.loads, 1);
}

// ---- singletons -------------------------------------------------------------------------------

class KeepFirst : public Component {
  public:
    // The slot is static and shared by all tests in the process, so it matters that it reads null
    // again once its component has been destroyed.
    static inline SingletonSlot<KeepFirst> instance;
    bool startedRan = false;
    // The slot is claimed on creation, not on start, so a later copy is already marked for
    // destruction when the frame reaches it.
    void created() override { instance.keepFirst(*this); }
    void started() override { startedRan = true; }
};

// The opposite policy: each new copy takes over the slot, and the earlier one loses its place
// there but goes on living in the scene.
class TakeLatest : public Component {
  public:
    static inline SingletonSlot<TakeLatest> instance;
    void created() override { instance.replace(*this); }
};

TEST_F(SceneLoadTest, KeepFirstSingletonDestroysLaterCopiesBeforeTheyStart) {
    auto& first = scene().createObject("First").addComponent<KeepFirst>();
    auto& second = scene().createObject("Second").addComponent<KeepFirst>();
    // The step below destroys the second copy, so its fate can be read only through a handle; the
    // plain reference would dangle.
    auto secondHandle = handleTo(second);
    EXPECT_EQ(KeepFirst::instance.get(), &first);
    step();
    EXPECT_TRUE(first.startedRan);
    EXPECT_FALSE(secondHandle);
    scene().destroy(first.object());
    step();
    EXPECT_EQ(KeepFirst::instance.get(), nullptr) << "reads null once destroyed";
}

TEST_F(SceneLoadTest, ReplacingSingletonTakesTheLatestCopy) {
    scene().createObject("First").addComponent<TakeLatest>();
    auto& second = scene().createObject("Second").addComponent<TakeLatest>();
    EXPECT_EQ(TakeLatest::instance.get(), &second);
    // Runs a frame so that a pending destruction would have been carried out before checking that
    // the first copy still exists.
    step();
    EXPECT_NE(scene().find("First"), nullptr);
}

}  // namespace

/*
 * Pins down the order in which components are created, activated, started, stepped, deactivated
 * and destroyed. Recorder components write each call into one journal held by the fixture; a test
 * changes the scene, steps frames, then takes the journal and compares it with the exact sequence
 * expected. Since take() also empties the journal, each comparison covers only what happened since
 * the previous one, and a bare take() discards set-up calls.
 */
#include "tests/support/SceneTest.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes "name.call" for every lifecycle call into a shared journal; hooks let a test act
// from inside a call.
class Recorder : public Component {
  public:
    // The journal is held by reference and must outlive the component, as deactivated and
    // destroyed still write to it.
    Recorder(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}

    // Optional: an empty hook is skipped. Each receives the recorder itself, so a test can reach
    // its object and scene without capturing them.
    std::function<void(Recorder&)> onCreated, onActivated, onStarted, onFrame, onDestroyed;

    void created() override { note("created", onCreated); }
    void activated() override { note("activated", onActivated); }
    void started() override { note("started", onStarted); }
    void frame() override { note("frame", onFrame); }
    void afterFrame() override { note("afterFrame", nullptr); }
    void deactivated() override { note("deactivated", nullptr); }
    void destroyed() override { note("destroyed", onDestroyed); }

  private:
    // The entry is written before the hook runs, so calls caused by the hook show up after the
    // call that caused them.
    void note(const char* call, const std::function<void(Recorder&)>& hook) {
        journal_.push_back(name_ + "." + call);
        if (hook) hook(*this);
    }
    std::string name_;
    std::vector<std::string>& journal_;
};

class LifecycleTest : public starmane::testing::SceneTest {
  protected:
    Recorder& record(SceneObject& object, const std::string& name) {
        return object.addComponent<Recorder>(name, journal);
    }
    // std::exchange hands over the entries and leaves an empty journal behind in one go.
    std::vector<std::string> take() { return std::exchange(journal, {}); }
    std::vector<std::string> journal;
};

using Calls = std::vector<std::string>;

// Creation and activation happen inside addComponent itself, while started waits for the next
// frame and comes just before the first frame call, once only.
TEST_F(LifecycleTest, RuntimeAddOnActiveObjectWakesAtOnceAndStartsBeforeFirstFrame) {
    SceneObject& object = scene().createObject("A");
    record(object, "a");
    EXPECT_EQ(take(), (Calls{"a.created", "a.activated"}));
    step();
    EXPECT_EQ(take(), (Calls{"a.started", "a.frame", "a.afterFrame"}));
    step();
    EXPECT_EQ(take(), (Calls{"a.frame", "a.afterFrame"}));
}

TEST_F(LifecycleTest, ConstructionDefersCallsUntilTheHierarchyIsBuilt) {
    {
        // While this guard lives, components are added but not woken. Its destructor at the end of
        // the block makes the calls, which is why the journal is read outside it.
        Scene::Construction construction(scene());
        SceneObject& parent = scene().createObject("P");
        record(parent, "p1");
        SceneObject& child = scene().createObject("C", &parent);
        record(child, "c");
        record(parent, "p2");
        EXPECT_TRUE(take().empty());
    }
    // Parents come before children, and the components of one object stay together: p2 precedes c
    // although it was added later. Each component is created and activated before the next one is
    // touched.
    EXPECT_EQ(take(), (Calls{"p1.created", "p1.activated", "p2.created", "p2.activated",
                             "c.created", "c.activated"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnlyWhenFirstActivated) {
    SceneObject& parent = scene().createObject("P");
    parent.setActive(false);
    SceneObject& child = scene().createObject("C", &parent);
    record(child, "c");
    step();
    EXPECT_TRUE(take().empty());

    // The child was never switched off itself; it wakes because its parent becomes active.
    parent.setActive(true);
    EXPECT_EQ(take(), (Calls{"c.created", "c.activated"}));
    parent.setActive(false);
    EXPECT_EQ(take(), (Calls{"c.deactivated"}));
    step();
    EXPECT_TRUE(take().empty()) << "no frame calls while inactive, and no start yet";
    parent.setActive(true);
    step();
    // No second created: that call happens once, whereas started is still owed, because the object
    // was inactive during the step in between.
    EXPECT_EQ(take(), (Calls{"c.activated", "c.started", "c.frame", "c.afterFrame"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotActivated) {
    // Held by pointer so that construction can be ended at a chosen moment while object and a stay
    // in scope. Disabling has to come before that, or the component would already be activated.
    Scene::Construction* construction = new Scene::Construction(scene());
    SceneObject& object = scene().createObject("A");
    Recorder& a = record(object, "a");
    a.setEnabled(false);
    delete construction;
    EXPECT_EQ(take(), (Calls{"a.created"}));
    step();
    EXPECT_TRUE(take().empty());
    a.setEnabled(true);
    step();
    EXPECT_EQ(take(), (Calls{"a.activated", "a.started", "a.frame", "a.afterFrame"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndDeactivatesFirst) {
    SceneObject& object = scene().createObject("A");
    Recorder& a = record(object, "a");
    auto handle = object.handle();
    step();
    take();
    // The destroy is requested from within the component's own frame call; the object must survive
    // until that call has returned.
    a.onFrame = [](Recorder& self) { self.object().scene().destroy(self.object()); };
    step();
    EXPECT_EQ(take(), (Calls{"a.frame", "a.deactivated", "a.destroyed"}))
        << "afterFrame is skipped once destroy is pending";
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DestroyTwiceAndChildThenParentInOneFrameAreSafe) {
    SceneObject& parent = scene().createObject("P");
    SceneObject& child = scene().createObject("C", &parent);
    record(parent, "p");
    record(child, "c");
    auto parentHandle = parent.handle();
    auto childHandle = child.handle();
    take();
    scene().destroy(child);
    scene().destroy(child);
    scene().destroy(parent);
    scene().destroy(parent);
    step();
    // Repeated requests have no further effect: each call appears once. The whole hierarchy is
    // deactivated before anything in it is destroyed, parent first, even though the child was
    // asked for first.
    EXPECT_EQ(take(), (Calls{"p.deactivated", "c.deactivated", "p.destroyed", "c.destroyed"}));
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, InstantiateDuringFrameStartsNextPhase) {
    // The template calls record for each instance, so the spawned component writes to the same
    // journal as its spawner.
    engine().templates().add("Spark", [this](SceneObject& root) { record(root, "spark"); });
    SceneObject& spawner = scene().createObject("Spawner");
    Recorder& s = record(spawner, "s");
    step();
    take();
    s.onFrame = [](Recorder& self) {
        self.onFrame = nullptr;
        self.object().scene().instantiate("Spark");
    };
    step();
    // The new component is created and activated within the spawner's frame call, but gets neither
    // frame nor afterFrame until it has been started.
    EXPECT_EQ(take(), (Calls{"s.frame", "spark.created", "spark.activated", "s.afterFrame"}));
    step();
    // Its start runs ahead of all frame calls of the following step, even that of the older
    // spawner.
    EXPECT_EQ(take(), (Calls{"spark.started", "s.frame", "spark.frame", "s.afterFrame",
                             "spark.afterFrame"}));
    ASSERT_NE(scene().find("Spark(Clone)"), nullptr);
}

// Per-step calls that only some classes override, some privately or through a base.
class Stepper : public Component {
  public:
    explicit Stepper(std::vector<std::string>& journal) : journal_(journal) {}
    // Entries use the object's name, so the two steppers can be told apart in one journal.
    void physicsStep() override { journal_.push_back(object().name() + ".physicsStep"); }

  protected:
    std::vector<std::string>& journal_;
};
class StepperToo : public Stepper {
  public:
    using Stepper::Stepper;

  private:
    // Private here although the base declares it for all components; the engine calls it virtually
    // through the base, so access in this class does not matter.
    void afterFrame() override { journal_.push_back(object().name() + ".afterFrame"); }
};
// Overrides nothing and stands first on object a, so that a component without per-step calls sits
// among those that have them.
class Idle : public Component {};

TEST_F(LifecycleTest, EachPerStepCallReachesTheComponentsThatOverrideItInOrder) {
    SceneObject& a = scene().createObject("a");
    SceneObject& b = scene().createObject("b");
    a.addComponent<Idle>();
    // Added to b before a gets its own stepper, so that adding order and object order differ.
    b.addComponent<StepperToo>(journal);
    a.addComponent<Stepper>(journal);
    record(b, "b");
    // Gets the start calls out of the way, and take() then drops what was recorded.
    step(2);
    take();
    step(6);  // 0.1 s: five fixed steps
    const Calls calls = take();
    const auto count = [&calls](const std::string& call) {
        return std::count(calls.begin(), calls.end(), call);
    };
    EXPECT_EQ(count("a.physicsStep"), 5);
    EXPECT_EQ(count("b.physicsStep"), 5);
    EXPECT_EQ(count("b.frame"), 6);
    // Both the StepperToo and the recorder named "b" write "b.afterFrame", so six frames give
    // twelve entries.
    EXPECT_EQ(count("b.afterFrame"), 12) << "the private override is called too";
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 2), (Calls{"b.physicsStep", "a.physicsStep"}))
        << "in the order they were added";
}

// The destroy request comes from the very first call, before activation, so deactivated is left
// out as well: there is nothing to undo.
TEST_F(LifecycleTest, DestroyingFromInsideCreatedSkipsStart) {
    engine().templates().add("Doomed", [this](SceneObject& root) {
        record(root, "d").onCreated = [](Recorder& self) {
            self.object().scene().destroy(self.object());
        };
    });
    scene().instantiate("Doomed");
    step();
    EXPECT_EQ(take(), (Calls{"d.created", "d.destroyed"}))
        << "neither activated() nor started() runs for a component already being destroyed";
}

TEST_F(LifecycleTest, DestroyedCanDestroyOthers) {
    SceneObject& a = scene().createObject("A");
    SceneObject& b = scene().createObject("B");
    record(a, "a").onDestroyed = [&b](Recorder& self) { self.object().scene().destroy(b); };
    record(b, "b");
    take();
    scene().destroy(a);
    step();
    // The destroy of a was requested before its first frame, so it never starts. b still runs that
    // frame in full, and is then removed in the same clean-up, because a's destroyed call asks for
    // it while the clean-up is under way.
    EXPECT_EQ(take(), (Calls{"b.started", "b.frame", "b.afterFrame", "a.deactivated", "a.destroyed",
                             "b.deactivated", "b.destroyed"}));
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDeactivates) {
    SceneObject& hidden = scene().createObject("Hidden");
    hidden.setActive(false);
    SceneObject& object = scene().createObject("A");
    record(object, "a");
    take();
    // The object's own active flag is untouched; moving it under an inactive parent is enough to
    // deactivate it, and moving it out again brings it back without another created.
    object.transform().setParent(&hidden.transform());
    EXPECT_EQ(take(), (Calls{"a.deactivated"}));
    EXPECT_FALSE(object.activeInHierarchy());
    object.transform().setParent(nullptr);
    EXPECT_EQ(take(), (Calls{"a.activated"}));
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    SceneObject& object = scene().createObject("A");
    Recorder& a = record(object, "a");
    record(object, "b");
    auto handle = handleTo(a);
    take();
    scene().destroy(a);
    step();
    EXPECT_EQ(take(),
              (Calls{"b.started", "b.frame", "b.afterFrame", "a.deactivated", "a.destroyed"}));
    EXPECT_FALSE(handle);
    // Removing a component closes the gap in the object's list, so b is now the first entry and
    // the one that getComponent finds.
    EXPECT_EQ(object.components().size(), 1u);
    EXPECT_EQ(object.getComponent<Recorder>(), object.components()[0].get());
}

TEST_F(LifecycleTest, ShutdownDestroysEverything) {
    SceneObject& object = scene().createObject("A");
    record(object, "a");
    take();
    // No step is needed: shutdown makes the remaining calls at once, and still deactivates before
    // it destroys.
    engine().shutdown();
    EXPECT_EQ(take(), (Calls{"a.deactivated", "a.destroyed"}));
    EXPECT_EQ(scene().objectCount(), 0u);
}

}  // namespace

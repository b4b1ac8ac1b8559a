/*
 * Covers the scene's basic services: parenting and poses, searches, templates, handles, events,
 * the cross-thread dispatcher, random numbers and the calendar. Small marker components stand in
 * for real ones, and most tests build a few objects, change them, step, and read the result. A
 * recurring rule is that destroying is only a request until the frame ends, so several tests check
 * both sides of a step().
 */
#include "tests/support/SceneTest.h"

#include <glm/gtc/epsilon.hpp>

#include <thread>

using namespace engine;

namespace {

class Tagged : public Component {};

// For the index by type: a hierarchy of component classes and an interface beside them.
class Marked {
  public:
    // The virtual destructor makes Marked polymorphic, which the dynamic_cast in ownersOf needs.
    virtual ~Marked() = default;
};
class Base : public Component {};
// Reached through two bases, so a search for Base and one for Marked both have to find it, the
// latter at a different address within the object.
class Derived : public Base, public Marked {};
// Shares only the interface with Derived, so it must turn up for Marked but not for Base.
class Other : public Component, public Marked {};

// Adds a Base to `into` and destroys `victim` during its first frame.
class Churner : public Component {
  public:
    // Doubles as the switch: while it is null, frame() does nothing.
    SceneObject* into = nullptr;
    Component* victim = nullptr;
    void frame() override {
        if (!into) return;
        into->addComponent<Base>();
        if (victim) object().scene().destroy(*victim);
        // Cleared after the first run, so that later frames do not add more components.
        into = nullptr;
    }
};

// Turns interface pointers into the objects that carry them, keeping the order so that tests can
// compare it.
std::vector<const SceneObject*> ownersOf(const std::vector<Marked*>& found) {
    std::vector<const SceneObject*> owners;
    // A cast to a reference throws std::bad_cast when the Marked is not part of a Component, so a
    // wrong search result cannot pass unnoticed.
    for (Marked* marked : found) owners.push_back(&dynamic_cast<Component&>(*marked).object());
    return owners;
}

class ObjectsTest : public starmane::testing::SceneTest {};

// Compares each component within 0.0001, since rotated positions rarely come out exact.
bool near(const Vec3& a, const Vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST_F(ObjectsTest, WorldPoseFollowsTheParentChain) {
    SceneObject& parent = scene().createObject("Parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(fromEulerDegrees({0, 90, 0}));
    parent.transform().setLocalScale(Vec3(2.f));
    SceneObject& child = scene().createObject("Child", &parent);
    child.transform().setLocalPosition({0, 0, 1});
    // The local point (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0),
    // and moved by the parent's 10 to x = 12.
    EXPECT_TRUE(near(child.transform().position(), {12, 0, 0}));
    EXPECT_NEAR(angleBetween(child.transform().rotation(), fromEulerDegrees({0, 90, 0})), 0.f,
                0.01f);

    child.transform().setParent(nullptr, true);
    EXPECT_TRUE(near(child.transform().position(), {12, 0, 0})) << "keeps its world pose";
    // The parent's scale of 2 goes into the child's own, as nothing above it supplies that any
    // more.
    EXPECT_TRUE(near(child.transform().localScale(), Vec3(2.f)));

    // With false the local values stay as they are, so the child now jumps in the world: the 12 is
    // read in the parent's space.
    child.transform().setParent(&parent.transform(), false);
    EXPECT_TRUE(near(child.transform().localPosition(), {12, 0, 0})) << "keeps its local pose";
}

TEST_F(ObjectsTest, ParentingUnderOwnDescendantIsRefused) {
    SceneObject& a = scene().createObject("A");
    SceneObject& b = scene().createObject("B", &a);
    // Detaching and attaching again leaves the hierarchy as it was, which checks that a valid
    // change is still allowed before the cyclic one is tried.
    b.transform().setParent(nullptr);
    b.transform().setParent(&a.transform());
    // Would make a its own ancestor. The call is ignored, leaving both parents unchanged.
    a.transform().setParent(&b.transform());
    EXPECT_EQ(a.parentObject(), nullptr);
    EXPECT_EQ(b.parentObject(), &a);
}

TEST_F(ObjectsTest, FindingByNameTagTypeAndPath) {
    SceneObject& canvas = scene().createObject("Canvas");
    SceneObject& panel = scene().createObject("ObjectivePanel", &canvas);
    SceneObject& play = scene().createObject("PlayButton", &panel);
    play.addComponent<Tagged>();
    SceneObject& player = scene().createObject("Unicorn");
    player.setTag("Player");
    SceneObject& enemy1 = scene().createObject("E1");
    SceneObject& enemy2 = scene().createObject("E2");
    enemy1.setTag("Enemy");
    enemy2.setTag("Enemy");

    EXPECT_EQ(scene().findPath("Canvas/ObjectivePanel/PlayButton"), &play);
    EXPECT_EQ(canvas.child("ObjectivePanel/PlayButton"), &play);
    EXPECT_EQ(scene().findPath("Canvas/Missing"), nullptr);
    EXPECT_EQ(scene().findWithTag("Player"), &player);
    EXPECT_EQ(scene().findAllWithTag("Enemy").size(), 2u);
    EXPECT_EQ(scene().findComponent<Tagged>(), play.getComponent<Tagged>());
    EXPECT_EQ(canvas.getComponentInChildren<Tagged>(), play.getComponent<Tagged>());
    // The search upward starts at the object itself, not at its parent.
    EXPECT_EQ(play.getComponentInParent<Tagged>(), play.getComponent<Tagged>());

    // Only the panel is switched off; the button below it counts as inactive through its parent.
    panel.setActive(false);
    EXPECT_EQ(scene().find("PlayButton"), nullptr) << "searches by name see active objects only";
    EXPECT_EQ(canvas.getComponentInChildren<Tagged>(), nullptr);
    EXPECT_NE(canvas.getComponentInChildren<Tagged>(true), nullptr);
    EXPECT_EQ(scene().findPath("Canvas/ObjectivePanel/PlayButton"), &play)
        << "paths reach inactive objects";
}

TEST_F(ObjectsTest, FindingByTypeKeepsCreationOrderAcrossAddsRemovalsAndUnloads) {
    SceneObject& a = scene().createObject("A");
    SceneObject& b = scene().createObject("B");
    EXPECT_TRUE(scene().findComponents<Base>().empty());

    // Added to the later object first: still found in object order, then in adding order.
    Derived& onB = b.addComponent<Derived>();
    Base& first = a.addComponent<Base>();
    Other& other = a.addComponent<Other>();
    Base& second = a.addComponent<Base>();
    // Object a was created first, so its components lead although onB was added before them.
    // Derived counts as a Base.
    EXPECT_EQ(scene().findComponents<Base>(), (std::vector<Base*>{&first, &second, &onB}));
    EXPECT_EQ(scene().findComponent<Base>(), &first);
    EXPECT_EQ(scene().findComponents<Derived>(), std::vector<Derived*>{&onB});
    EXPECT_EQ(ownersOf(scene().findComponents<Marked>()),
              (std::vector<const SceneObject*>{&a, &b}));
    EXPECT_EQ(a.getComponents<Base>(), (std::vector<Base*>{&first, &second}));
    EXPECT_EQ(b.getComponent<Marked>(), static_cast<Marked*>(&onB));
    // Base components on a are not Marked, so the search passes over first and second and returns
    // other.
    EXPECT_EQ(a.getComponent<Marked>(), static_cast<Marked*>(&other));

    // Gone from the results as soon as destroyed, and after the frame's clean-up too.
    scene().destroy(first);
    // Destroying the object hides its components from searches just as destroying a single
    // component does.
    scene().destroy(b);
    EXPECT_EQ(scene().findComponents<Base>(), std::vector<Base*>{&second});
    step();
    EXPECT_EQ(scene().findComponents<Base>(), std::vector<Base*>{&second});
    EXPECT_EQ(scene().findComponent<Derived>(), nullptr);

    // Added and destroyed by a component during a frame.
    SceneObject& c = scene().createObject("C");
    auto& churner = c.addComponent<Churner>();
    churner.into = &c;
    churner.victim = &second;
    // The first frame adds a Base to c and asks for second to be destroyed; by the end of the
    // second, only the new one is left.
    step(2);
    ASSERT_EQ(scene().findComponents<Base>().size(), 1u);
    EXPECT_EQ(&scene().findComponent<Base>()->object(), &c);

    // Inactive objects are found only when asked; an unload keeps only what was kept.
    c.setActive(false);
    EXPECT_EQ(scene().findComponent<Base>(), nullptr);
    EXPECT_NE(scene().findComponent<Base>(true), nullptr);
    SceneObject& kept = scene().createObject("Kept");
    kept.addComponent<Other>();
    // Marks the object as a survivor; c, which is not marked, goes with its components even though
    // it is inactive.
    scene().keepAcrossLoads(kept);
    scene().unloadAllExceptKept();
    EXPECT_TRUE(scene().findComponents<Base>(true).empty());
    EXPECT_EQ(ownersOf(scene().findComponents<Marked>()), (std::vector<const SceneObject*>{&kept}));
    // Shows that searches by type still pick up new components after an unload.
    Base& fresh = scene().createObject("D").addComponent<Base>();
    EXPECT_EQ(scene().findComponents<Base>(), std::vector<Base*>{&fresh});
}

TEST_F(ObjectsTest, TemplatesInstantiateAsClonesAtTheGivenPose) {
    engine().templates().add("MainMenu", [](SceneObject& root) {
        // A local position, so it is an offset from the parent the clone is given: 100 + 1 makes
        // the 101 below.
        root.transform().setLocalPosition({1, 2, 3});
        root.addComponent<Tagged>();
        root.scene().createObject("Title", &root);
    });
    SceneObject& parent = scene().createObject("Holder");
    parent.transform().setPosition({100, 0, 0});
    SceneObject* menu = scene().instantiate("MainMenu", &parent);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->name(), "MainMenu(Clone)");
    EXPECT_TRUE(near(menu->transform().position(), {101, 2, 3}));
    EXPECT_NE(menu->child("Title"), nullptr);
    EXPECT_EQ(scene().find("MainMenu(Clone)"), menu);

    SceneObject& placed =
        scene().instantiate(engine().templates().find("MainMenu"), {5, 5, 5}, identityRotation());
    // A pose passed to instantiate replaces the template's own (1, 2, 3) instead of adding to it.
    EXPECT_TRUE(near(placed.transform().position(), {5, 5, 5}));
    // An unknown name gives null rather than an error, so callers must check the pointer.
    EXPECT_EQ(scene().instantiate("NoSuchTemplate"), nullptr);
}

TEST_F(ObjectsTest, HandlesReadNullOnlyAfterTheDeferredDestroy) {
    SceneObject& object = scene().createObject("A");
    Handle<SceneObject> handle = object.handle();
    Handle<Component> component = handleTo(object.addComponent<Tagged>());
    // The cast handle follows the same component, so it goes null together with the untyped one.
    Handle<Tagged> typed = handleCast<Tagged>(component);
    ASSERT_TRUE(typed);
    SceneObject& child = scene().createObject("Child", &object);
    SceneObject& leaving = scene().createObject("Leaving", &object);
    scene().destroy(object);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    EXPECT_TRUE(object.destroyPending());
    EXPECT_TRUE(child.destroyPending()) << "goes with its parent";
    // An object created below a doomed parent is doomed from the start.
    EXPECT_TRUE(scene().createObject("Late", &child).destroyPending());
    // Moved out before the frame ends, so it no longer belongs to the hierarchy being removed.
    leaving.transform().setParent(nullptr);
    EXPECT_FALSE(leaving.destroyPending()) << "left in time";
    step();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(leaving.handle());
    EXPECT_FALSE(component);
    EXPECT_FALSE(typed);
    EXPECT_EQ(handle, nullptr);
}

TEST_F(ObjectsTest, DelayedDestroyUsesGameTime) {
    SceneObject& object = scene().createObject("A");
    auto handle = object.handle();
    scene().destroy(object, 1.0);
    stepSeconds(0.9);
    EXPECT_TRUE(handle);
    // Brings the total to 1.1 seconds, past the requested delay of 1.
    stepSeconds(0.2);
    EXPECT_FALSE(handle);
}

TEST_F(ObjectsTest, EventsRaiseOverASnapshotAndEndWithTheirOwner) {
    Event<int> event;
    std::vector<std::string> calls;
    SceneObject& listener = scene().createObject("Listener");
    auto& owner = listener.addComponent<Tagged>();
    // Declared ahead of first, whose handler captures it by reference, and assigned only after
    // that handler exists.
    Subscription second;
    Subscription first = event.subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.reset();  // unsubscribes another handler during the raise
        // Subscribed and dropped again at once, so the handler must not run in this raise nor in a
        // later one.
        event.subscribe([&](int) { calls.push_back("late"); }).reset();
    });
    second = event.subscribe([&](int) { calls.push_back("second"); });
    // Tied to the component instead of a Subscription, so no handle has to be kept; it falls
    // silent once the owner is gone.
    event.subscribe(handleTo(owner), [&](int) { calls.push_back("owned"); });

    event.raise(1);
    // second is missing because it was removed before its turn came.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "owned"}));
    calls.clear();
    scene().destroy(listener);
    step();
    event.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2"}));
    first.reset();
    EXPECT_EQ(event.subscriberCount(), 0u);
}

TEST_F(ObjectsTest, DispatcherRunsQueuedWorkFromOtherThreadsOnTheNextFrame) {
    int ran = 0;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) engine().dispatcher().enqueue([&ran] { ++ran; });
    });
    // All 100 entries are queued once the worker has joined, and still nothing has run, as the
    // queue is drained only by a frame. The plain int is enough because the work runs on the
    // stepping thread.
    worker.join();
    EXPECT_EQ(ran, 0);
    // The outer entry runs with the 100 in the first step and queues the inner one, which adds
    // 1000 in the second.
    engine().dispatcher().enqueue([&] { engine().dispatcher().enqueue([&ran] { ran += 1000; }); });
    step();
    EXPECT_EQ(ran, 100) << "work queued while draining waits for the next frame";
    step();
    EXPECT_EQ(ran, 1100);
}

TEST_F(ObjectsTest, RandomIsRepeatableForASeedAndStaysInRange) {
    Random a(42);
    Random b(42);
    for (int i = 0; i < 1000; ++i) {
        // Whole numbers exclude the upper bound, so this draws from -3 to 3; the float version
        // below is allowed to reach its upper bound.
        const int x = a.range(-3, 4);
        EXPECT_EQ(x, b.range(-3, 4));
        EXPECT_GE(x, -3);
        EXPECT_LT(x, 4);
        const float f = a.range(0.5f, 1.5f);
        // The result is not needed, but b must draw as often as a, or the two sequences would
        // drift apart.
        b.range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(a.range(5, 5), 5);
}

TEST_F(ObjectsTest, ScriptedCalendarMovesWithTheFrameClock) {
    const auto start = calendar().now();
    stepSeconds(60.0);
    EXPECT_NEAR(std::chrono::duration<double>(calendar().now() - start).count(), 60.0, 0.05);
    calendar().skip(std::chrono::hours(24));
    // A day is 86400 seconds, and the 60 stepped before are kept, which makes 86460.
    EXPECT_NEAR(std::chrono::duration<double>(calendar().now() - start).count(), 86460.0, 0.05);
}

}  // namespace

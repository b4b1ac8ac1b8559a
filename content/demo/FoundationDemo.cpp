/*
 * Registers a scene with a cube that turns at a steady rate and a player object that counts space
 * presses. The count starts from the stored value, goes back to the store after each counted
 * press, and is logged by a sequence running beside the frame updates.
 */
#include "content/demo/FoundationDemo.h"

#include "content/scenes/SceneList.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"

namespace starmane::content {
namespace {

// Turns its object at a steady rate of game time.
class Spinner : public engine::Component {
  public:
    float degreesPerSecond = 90.f;
    void frame() override {
        transform().rotate({0.f, degreesPerSecond * engine().time().delta(), 0.f});
    }
};

// Counts jumps (space) and remembers them in the store, so a scripted run can be checked.
class JumpCounter : public engine::Component {
  public:
    // Without a store the count starts at 0 and lasts only as long as this component; counting and
    // logging still work.
    void started() override {
        if (auto* store = engine().service<engine::KeyValueStore>()) {
            jumps_ = store->getInt("DemoJumps", 0);
        }
        startSequence(heartbeat());
    }
    void frame() override {
        auto* input = engine().service<engine::Input>();
        if (!input || !input->keyDown(engine::Key::Space)) return;
        ++jumps_;
        if (auto* store = engine().service<engine::KeyValueStore>()) {
            store->setInt("DemoJumps", jumps_);
            store->save();
        }
    }

  private:
    // The loop never ends, but each wait hands control back to the engine. The first line
    // therefore comes after five seconds and shows the count at that moment.
    engine::Sequence heartbeat() {
        while (true) {
            co_await engine::wait(5.0);
            engine::log::info("demo: {} jumps so far", jumps_);
        }
    }
    int jumps_ = 0;
};

void buildDemo(engine::Scene& scene) {
    engine::SceneObject& cube = scene.createObject("Spinning Cube");
    cube.addComponent<Spinner>();
    engine::SceneObject& player = scene.createObject("Player");
    player.setTag("Player");
    player.addComponent<JumpCounter>();
}

}  // namespace

void registerFoundationDemo(engine::Engine& engine) {
    engine.scenes().registerScene("Demo", buildIndexOf("Demo"), buildDemo);
}

}  // namespace starmane::content

/*
 * Times 100 animators that share one controller and drive the same small skeleton of legs and body
 * parts. The controller is built first, with states that change on a speed value and a jump
 * trigger. The benchmark then creates the matching objects, sets half of the speeds high, and
 * advances the animators directly instead of running engine frames. Staggered jump triggers keep
 * some of them changing state during the run.
 */
#include "bench/support/VirtualTime.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using engine::AnimatedProperty;
using engine::ConditionMode;
using engine::Vec3;

// A four-legged walker: legs, neck, tail and two wings, with idle, walk and jump states.
std::shared_ptr<const engine::AnimatorController> walkerController() {
    auto walk = std::make_shared<engine::AnimationClip>("Walk", 1.f, true);
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 2.f, true);
    // These paths must match the object names that the benchmark creates under each walker, such
    // as FL under Legs.
    for (const char* part : {"Legs/FL", "Legs/FR", "Legs/BL", "Legs/BR", "Body/Neck", "Body/Tail",
                             "Body/WingL", "Body/WingR"}) {
        walk->swing(part, AnimatedProperty::Rotation, Vec3(-25.f, 0.f, 0.f), Vec3(25.f, 0.f, 0.f));
        idle->swing(part, AnimatedProperty::Rotation, Vec3(-3.f, 0.f, 0.f), Vec3(3.f, 0.f, 0.f));
    }
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addParameter("speed", engine::ParameterType::Float);
    controller->addParameter("jump", engine::ParameterType::Trigger);
    controller->addState("Idle", idle)
        .transition({"Walk", {{"speed", ConditionMode::Greater, 0.5f}}, false, 1.f, 0.2f});
    auto& walking = controller->addState("Walk", walk);
    walking.speedParameter = "speed";
    walking.event(0.25f, "Step").event(0.75f, "Step");
    // Walking starts above 0.5 and ends below 0.3. The gap prevents flicker: at 0.4 a walker stays
    // in whichever of the two states it is in.
    walking.transition({"Idle", {{"speed", ConditionMode::Less, 0.3f}}, false, 1.f, 0.2f});
    // Jump reuses the walk clip and has no condition for leaving, so no parameter has to change
    // before it goes back to Idle. From there a speed above 0.5 leads to Walk again.
    controller->addState("Jump", walk).transition({"Idle", {}, true, 1.f, 0.1f});
    // As an entry for any state, the jump needs no transition of its own in Idle or Walk.
    controller->anyState.push_back({"Jump", {{"jump", ConditionMode::If}}, false, 1.f, 0.1f});
    return controller;
}

// One frame of 100 animators, half walking, some switching state, with cross-fades.
void BM_Animators100(benchmark::State& state) {
    engine::Engine engine(starmane::bench::virtualTime());
    auto controller = walkerController();
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 100; ++i) {
        auto& root = engine.scene().createObject("Walker");
        auto& legs = engine.scene().createObject("Legs", &root);
        auto& body = engine.scene().createObject("Body", &root);
        for (const char* leg : {"FL", "FR", "BL", "BR"}) engine.scene().createObject(leg, &legs);
        for (const char* part : {"Neck", "Tail", "WingL", "WingR"})
            engine.scene().createObject(part, &body);
        auto& animator = root.addComponent<engine::Animator>();
        // One controller serves the 100 animators; it is shared as const, so what differs between
        // walkers has to live in the animator.
        animator.controller = controller;
        // Even walkers get 1, which passes the 0.5 threshold for Walk; odd ones get 0, which does
        // not.
        animator.setFloat("speed", i % 2 == 0 ? 1.f : 0.f);
        animators.push_back(&animator);
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < animators.size(); ++i) {
            // The index shifts the phase, so an animator jumps once in 120 frames and no two jump
            // in the same frame. In frame 30, only animator 90 is triggered.
            if ((frame + static_cast<int>(i)) % 120 == 0) animators[i]->setTrigger("jump");
            animators[i]->advance(1.f / 60.f);
        }
    }
    engine.shutdown();
}
BENCHMARK(BM_Animators100)->Unit(benchmark::kMicrosecond);

}  // namespace

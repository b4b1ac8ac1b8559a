#include "bench/support/VirtualTime.h"
#include "content/unicorn/UnicornTemplates.h"
#include "engine/camera/CameraBrain.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/unicorn/vThirdPersonCamera2.h"
#include "platform/physics/InstallPhysics.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using engine::Vec3;

// A story unicorn walking in circles on flat ground among 60 posts, the follow camera behind
// it pulled in by the posts it passes.
class Meadow {
  public:
    Meadow() : engine_(starmane::bench::virtualTime()) {
        platform::installPhysics(engine_);
        engine::Scene& scene = engine_.scene();
        engine::SceneObject& ground = scene.createObject("Ground");
        ground.transform().setPosition({0.f, -0.5f, 0.f});
        ground.addComponent<engine::BoxCollider>().size = {200.f, 1.f, 200.f};
        for (int i = 0; i < 60; ++i) {
            engine::SceneObject& post = scene.createObject("Post");
            const float angle = static_cast<float>(i) * 0.7f;
            const float radius = 6.f + static_cast<float>(i % 7) * 2.f;
            post.transform().setPosition({std::cos(angle) * radius, 2.f, std::sin(angle) * radius});
            post.addComponent<engine::BoxCollider>().size = {0.6f, 4.f, 0.6f};
        }
        const engine::Template unicorn("Unicorn", [](engine::SceneObject& root) {
            starmane::content::buildStoryUnicorn(root, 8);
        });
        engine::SceneObject& player =
            scene.instantiate(unicorn, {0.f, 0.05f, 0.f}, engine::identityRotation());
        character_ = player.getComponent<engine::ThirdPersonCharacter>();
        character_->readInput = false;
        character_->moveInput = {0.6f, 0.8f};
        scene.createObject("Main Camera").addComponent<engine::CameraBrain>();
        camera_ = &starmane::content::buildFollowCamera(scene.createObject("Follow Camera"), 8);
        camera_->readLookInput = false;
        for (int i = 0; i < 120; ++i) frame();
    }

    void frame() { starmane::bench::frame(engine_); }
    starmane::vThirdPersonCamera2& camera() { return *camera_; }

  private:
    engine::Engine engine_;
    engine::ThirdPersonCharacter* character_ = nullptr;
    starmane::vThirdPersonCamera2* camera_ = nullptr;
};

// One 60 fps frame of the walking story unicorn: character move, its animator with every
// clip, the follow camera's rays and the camera brain.
void BM_StoryUnicornFrame(benchmark::State& state) {
    Meadow meadow;
    for (auto _ : state) meadow.frame();
}
BENCHMARK(BM_StoryUnicornFrame)->Unit(benchmark::kMicrosecond);

// The follow camera's look input and pitch and yaw limits alone.
void BM_FollowCameraRotate(benchmark::State& state) {
    Meadow meadow;
    float x = 0.f;
    for (auto _ : state) {
        meadow.camera().RotateCamera(std::sin(x) * 4.f, std::cos(x) * 4.f);
        x += 0.1f;
        benchmark::DoNotOptimize(meadow.camera().mouseX);
    }
}
BENCHMARK(BM_FollowCameraRotate);

}  // namespace

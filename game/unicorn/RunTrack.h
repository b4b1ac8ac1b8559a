#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace starmane {

// What the runner unicorn reads and calls on the run bonus level it runs on: the run's gem and
// feather counts, the feathers shown on the unicorn, the hints and the chest-opening objects,
// and where a fallen runner comes back. The run level's manager derives from it; the
// operations do nothing until it overrides them.
class RunTrack : public engine::Component {
  public:
    static inline engine::SingletonSlot<RunTrack> instance;

    int GemCount = 0;
    int feathercount = 0;
    engine::Vec3 PlayerStartPoint{0.f};
    engine::Handle<engine::SceneObject> Tutorial;
    engine::Handle<engine::SceneObject> TapTutorial;
    engine::Handle<engine::SceneObject> ChestBox;
    engine::Handle<engine::SceneObject> GemFountain;
    engine::Handle<engine::SceneObject> GemCounterImg;
    engine::Handle<engine::SceneObject> GemCounterPanel;
    engine::Handle<engine::SceneObject> ChestLiteOpening;
    engine::Handle<engine::SceneObject> DirectionalConfetti;

    virtual void ActiveFeather() {}
    virtual void InActiveFeather() {}
    virtual void InstantiatePlayerAgain() {}
    virtual void UpdateGemText() {}
    // The track shows feathers on the unicorn (a multiplying gate lights one only then).
    virtual bool hasFeathers() const { return false; }
    // The last checkpoint the runner passed (the checkpoint holder's), or null before the first.
    virtual engine::SceneObject* checkPoint() const;

    // Where a runner comes back after a fall: the last checkpoint, or the track's start before
    // any checkpoint was passed.
    engine::Vec3 respawnPoint() const;

    void created() override { instance.replace(*this); }
};

// The runner's on-screen controls and end-of-run panel, as the runner unicorn writes them. The
// run level's input controller derives from it.
class RunControls : public engine::Component {
  public:
    static inline engine::SingletonSlot<RunControls> instance;

    engine::Handle<engine::ui::Text> MultiplyCoinText;
    engine::Handle<engine::SceneObject> GemImage;
    engine::Handle<engine::SceneObject> GemPanel;
    engine::Handle<engine::SceneObject> MoveButton;

    void created() override { instance.replace(*this); }
};

}  // namespace starmane

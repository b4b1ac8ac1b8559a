#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "game/unicorn/RunTrack.h"

#include <vector>

namespace starmane {

class PlayerController;

// A run bonus level's state: the gems collected on this run, the feathers the unicorn carries
// and shows on its two sides, the chest at the end, and a new unicorn after a fall into the
// water. Every runner on the track, the first and any made again, is given the chest, the run
// button and its feathers.
class RunBonusLevelManager : public RunTrack {
  public:
    static constexpr int FeatherSlots = 4;

    int featherNumber = 0;
    // The feathers shown on the current unicorn's sides, index 0 to 3.
    std::vector<engine::Handle<engine::SceneObject>> RightFeathers;
    std::vector<engine::Handle<engine::SceneObject>> LeftFeathers;
    // One feather as the unicorn wears it; four go on each side of every runner.
    engine::Template Feather;
    engine::Handle<engine::SceneObject> FeatherPartical;
    // The unicorn to create again after a fall.
    engine::Template Player;
    engine::Handle<engine::SceneObject> MoveButton;
    engine::Handle<engine::ui::Text> GemCountText;
    engine::Handle<engine::ui::Text> text;
    // The runner's pace on this track: forward metres per second, and the sideways slide per
    // pixel dragged.
    float RunSpeed = 8.f;
    float DragSpeed = 2.5f;

    void ActiveFeather() override;
    void InActiveFeather() override;
    void InstantiatePlayerAgain() override;
    void UpdateGemText() override;
    bool hasFeathers() const override { return !RightFeathers.empty(); }

    // The runner that has been given the level's pieces last.
    PlayerController* runner() const { return runner_.get(); }

    void created() override;
    void started() override;
    void frame() override;
    void destroyed() override;

  private:
    void equip(PlayerController& runner);
    void dressFeathers(engine::SceneObject& unicorn);
    void showPair(int index, bool shown);
    engine::Sequence featherBurst();

    engine::Handle<PlayerController> runner_;
    bool started_ = false;
};

}  // namespace starmane

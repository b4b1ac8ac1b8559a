#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Singleton.h"
#include "game/activities/collect/BonusPieces.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace starmane {

// The gem bonus level: a countdown while the unicorn gathers gems (each one banked as it is
// taken, GemLevelTally counting them here), then a celebration and the end menu, which offers
// one more countdown for a rewarded video, once.
class GemCollectionManager : public engine::Component, public GemLevelTally {
  public:
    static inline engine::SingletonSlot<GemCollectionManager> Instance;

    // Units left, shown as a whole number; each lasts CountDownSpeed seconds of game time.
    float Time = 25.f;
    // The first countdown's length (from Time at start); the bar is scaled to it.
    float TotalTime = 0.f;
    // The units a rewarded reset gives back.
    float ResetTime = 25.f;
    float CountDownSpeed = 2.f;
    // The reset offer has not been used up.
    bool ShowIncreaseTimeDialogueMenu = true;
    // The number, with its CountdownPulse, and the bar (fill 0 to 1).
    engine::Handle<engine::ui::Text> CountDownTimer;
    engine::Handle<engine::ui::Image> CountDownBarFiller;

    void AddGem() { ++TotalGemsCollected; }
    int GetTotalGem() const { return TotalGemsCollected; }
    // A new countdown of ResetTime units, the controls back in the player's hands.
    void ResetBonusTime();
    // The end without a reset: the menu offers Next only, after the celebration.
    void EndLevel();
    // The celebration, then the end menu.
    void TemporaryEndLevel();

    // A countdown is running.
    bool counting() const { return counting_; }
    // The bar's fill for `time` units left of `total`: 0 when full time is left, 1 when none;
    // a total of 0 or less reads as no time.
    static float barFill(float time, float total);
    // The number shown for `time` units left.
    static int shownNumber(float time);

    void created() override;
    void started() override;
    void destroyed() override;

  private:
    void startCountdown();
    engine::Sequence countdown();
    void showTime();
    void timeUp();
    engine::Sequence celebration();
    void faceTheCamera();

    engine::SequenceHandle countdown_;
    engine::SequenceHandle celebration_;
    bool counting_ = false;
};

}  // namespace starmane

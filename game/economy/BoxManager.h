#pragma once

#include "engine/animation/Operations.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace starmane {

class TressureBoxmanager;

// Driven by animation events: the pause screen's progress box, whose fill opens the treasure
// box once per act, and the treasure box's chest, whose opening clip shows the gift.
class BoxManager : public engine::Component, public engine::OperationReceiver {
  public:
    engine::Handle<TressureBoxmanager> TB_Manager;
    // Shown at half fill.
    engine::Handle<engine::SceneObject> Object;
    // On the progress box: shown, with the box full, once this act's treasure box was given.
    engine::Handle<engine::SceneObject> Collected;

    void FillHalf();
    void FillCompleted();
    void AnimationCompleteEvent();

    void created() override;
    void started() override;
};

}  // namespace starmane

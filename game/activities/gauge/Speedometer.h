#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace starmane {

// The HUD's half-dial gauge. Swing mode (0): the needle sweeps by itself and a kick stops it,
// the needle's angle being the kick's power. Tap mode (1): each tap pushes the needle up and it
// falls back by itself. The angle is 180 at rest, 90 at half and 0 at full.
class Speedometer : public engine::Component {
  public:
    static constexpr int SwingMode = 0;
    static constexpr int TapMode = 1;

    engine::Handle<engine::SceneObject> needleTranform;
    engine::Handle<engine::SceneObject> speedLabelTemplateTransform;
    // The kick hint; the HUD's when left empty.
    engine::Handle<engine::SceneObject> Kicktut;
    float speedMax = 50.f;
    float speed = 0.f;
    int mode = SwingMode;
    float currentAngle = 180.f;
    bool dir = true;
    bool stop = false;
    float backpuchtime = 0.3f;
    bool locktap = false;
    bool tapped = false;
    // How far from the dial's centre the needle's tip and the labels stand, in reference units.
    float dialRadius = 110.f;

    void tap();
    float callstop();
    void callstart();
    float GetSpeedRotation() const;

    // The needle angle for a speed: 180 − speed / speedMax × 180.
    static float needleAngle(float speed, float speedMax);

    void created() override;
    void frame() override;

  private:
    void swingStep(float dt);
    void firstPlayStep(float dt);
    void tapStep(float dt);
    engine::Sequence backpush();
    void showKickHint(bool shown);
    engine::SceneObject* kickHint() const;
    void makeLabels();
    void placeNeedle();
};

}  // namespace starmane

#pragma once

#include "engine/ui/Selectable.h"

#include <vector>

namespace engine::ui {

class Toggle;

// Keeps at most one toggle of a set on (tabs, radio choices).
class ToggleGroup : public Component {
  public:
    // Without it, tapping the toggle that is on leaves it on.
    bool allowSwitchOff = false;

    void notifyOn(Toggle& toggle);
    void add(Toggle& toggle);
    void remove(Toggle& toggle);
    bool anyOtherOn(const Toggle& toggle) const;

  private:
    std::vector<Handle<Toggle>> toggles_;
};

class Toggle : public Selectable {
  public:
    // Shown while on (a check mark or the "on" face of a switch).
    Handle<SceneObject> onGraphic;
    // Shown while off, if given.
    Handle<SceneObject> offGraphic;
    Handle<ToggleGroup> group;
    Event<bool> onValueChanged;

    bool isOn() const { return on_; }
    // Raises onValueChanged when the value changes (unless `notify` is false).
    void setOn(bool on, bool notify = true);

    void pointerClick(const PointerEvent&) override;
    void activated() override;
    void deactivated() override;

  private:
    void showState();
    bool on_ = false;
};

}  // namespace engine::ui

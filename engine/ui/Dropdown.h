#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine::ui {

// A button showing the chosen option; tapping it opens a list of every option over the whole
// canvas (a full-screen blocker behind it closes the list). The list is a child "List" of the
// canvas with one button "Item<i>" per option, so tests and scripts tap options by path
// ("Canvas/List/Item2") or by text.
class Dropdown : public Selectable {
  public:
    std::vector<std::string> options;
    // Shows the chosen option's text.
    Handle<Text> caption;
    float itemHeight = 56.f;
    float itemFontSize = 26.f;
    Color listColor{0.15f, 0.15f, 0.2f, 0.95f};
    Event<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changes.
    void setValue(int index, bool notify = true);
    bool isOpen() const { return static_cast<bool>(list_); }
    void open();
    void close();

    void pointerClick(const PointerEvent&) override;
    void activated() override;
    void deactivated() override;

  private:
    void showCaption();
    void choose(int index);

    int value_ = 0;
    Handle<SceneObject> list_;
    Handle<SceneObject> blocker_;
};

}  // namespace engine::ui

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Dropdown;
class EmotePopup;
}  // namespace engine::ui

namespace starmane {

// The booth's emote picker: a list of the popup's emotes, a button that pops the chosen one up
// and one that closes it.
class TestCanvasController : public engine::Component {
  public:
    engine::Handle<engine::ui::Dropdown> emotesDropdown;
    engine::Handle<engine::ui::EmotePopup> emote;

    void ShowEmote();
    void HideEmote();

    void started() override;
};

}  // namespace starmane

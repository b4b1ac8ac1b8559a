/*
 * Fills a dropdown with the popup's emote names at the start, then shows the chosen emote or
 * closes the popup on request. Filling and showing need both handles, while closing needs the
 * popup alone.
 */
#include "game/stable/TestCanvasController.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/EmotePopup.h"

namespace starmane {

void TestCanvasController::started() {
    engine::ui::Dropdown* list = emotesDropdown.get();
    const engine::ui::EmotePopup* popup = emote.get();
    if (!list || !popup) return;
    list->options = popup->names();
    list->setValue(0, false);
}

void TestCanvasController::ShowEmote() {
    const engine::ui::Dropdown* list = emotesDropdown.get();
    engine::ui::EmotePopup* popup = emote.get();
    if (!list || !popup) return;
    const int chosen = list->value();
    // In an empty list even index 0 fails this check, so nothing is read past the end.
    if (chosen < 0 || chosen >= static_cast<int>(list->options.size())) return;
    popup->show(list->options[static_cast<std::size_t>(chosen)]);
}

void TestCanvasController::HideEmote() {
    if (engine::ui::EmotePopup* popup = emote.get()) popup->close();
}

}  // namespace starmane

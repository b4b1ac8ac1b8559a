/*
 * On activation, picks one of two marker rects and moves the alert element to it; if either is
 * missing, the element stays put.
 */
#include "game/stable/AlertEvaporationPosition.h"

#include "engine/ui/RectTransform.h"
#include "game/level/LevelComplete.h"

namespace starmane {

void AlertEvaporationPosition::activated() {
    if (const LevelComplete* summary = LevelComplete::instance.get()) {
        if (!summary->DontShowNative) pinAt(RightPosition, 1.f);
        return;
    }
    pinAt(MidPosition, 0.5f);
}

void AlertEvaporationPosition::pinAt(const engine::Handle<engine::ui::RectTransform>& position,
                                     float anchorX) {
    const engine::ui::RectTransform* at = position.get();
    engine::ui::RectTransform* element = MovePoint.get();
    if (!at || !element) return;
    // Only the offset comes from the marker; the anchors come from anchorX, so the marker needs
    // matching anchors.
    element->setAnchors({anchorX, 0.f}, {anchorX, 0.f});
    element->anchoredPosition = at->anchoredPosition;
}

}  // namespace starmane

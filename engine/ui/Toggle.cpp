/*
 * Switches an on/off control and keeps the other toggles of its group in step. Toggle::setOn
 * updates its state first and then has the group turn the others off through their own setOn, so
 * each of them raises its own event before this one does.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine::ui {

void ToggleGroup::add(Toggle& toggle) {
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [&toggle](const Handle<Toggle>& t) { return t.refersTo(&toggle); })) {
        toggles_.push_back(handleTo(toggle));
    }
}

void ToggleGroup::remove(Toggle& toggle) {
    std::erase_if(toggles_,
                  [&toggle](const Handle<Toggle>& t) { return !t || t.refersTo(&toggle); });
}

void ToggleGroup::notifyOn(Toggle& toggle) {
    // Iterates over a copy, because listeners run by setOn may add or remove toggles.
    const auto others = toggles_;
    for (const auto& other : others) {
        if (other && !other.refersTo(&toggle) && other->isOn()) other->setOn(false);
    }
}

bool ToggleGroup::anyOtherOn(const Toggle& toggle) const {
    return std::any_of(toggles_.begin(), toggles_.end(), [&toggle](const Handle<Toggle>& t) {
        return t && !t.refersTo(&toggle) && t->isOn();
    });
}

void Toggle::setOn(bool on, bool notify) {
    if (on == on_) return;
    // The last one on in a group that must keep one stays on.
    if (!on && group && !group->allowSwitchOff && !group->anyOtherOn(*this)) return;
    // Must be set before notifyOn: the toggle being turned off then finds this one on through
    // anyOtherOn, and is allowed to go off.
    on_ = on;
    showState();
    if (group) group->add(*this);
    if (on_ && group) group->notifyOn(*this);
    if (notify) onValueChanged.raise(on_);
}

void Toggle::pointerClick(const PointerEvent&) {
    if (isInteractable()) setOn(!on_);
}

void Toggle::activated() {
    Selectable::activated();
    if (group) group->add(*this);
    showState();
}

void Toggle::deactivated() {
    if (group) group->remove(*this);
    Selectable::deactivated();
}

void Toggle::showState() {
    if (onGraphic) onGraphic->setActive(on_);
    if (offGraphic) offGraphic->setActive(!on_);
}

}  // namespace engine::ui

/*
 * Shows one named emote at a time in a shared picture, popping it in by scale. show() picks the
 * emote and starts a countdown, frame() turns the time left into a scale, and close() ends both.
 */
#include "engine/ui/EmotePopup.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr float kStartScale = 0.2f;
constexpr float kOvershoot = 1.2f;
// The share of the pop spent growing to the overshoot; the rest settles.
constexpr float kGrowing = 0.6f;

}  // namespace

// Progress 0.3 is halfway through the growth, so 0.7; 0.8 is halfway through settling, so 1.1.
float emotePopScale(float progress) {
    const float p = std::clamp(progress, 0.f, 1.f);
    if (p < kGrowing) return glm::mix(kStartScale, kOvershoot, p / kGrowing);
    return glm::mix(kOvershoot, 1.f, (p - kGrowing) / (1.f - kGrowing));
}

std::vector<std::string> EmotePopup::names() const {
    std::vector<std::string> all;
    all.reserve(emotes.size());
    for (const Emote& emote : emotes) all.push_back(emote.name);
    return all;
}

bool EmotePopup::show(std::string_view name) {
    const auto found = std::find_if(emotes.begin(), emotes.end(),
                                    [name](const Emote& emote) { return emote.name == name; });
    // An unknown name leaves the current emote untouched; among duplicates the first wins.
    if (found == emotes.end()) return false;
    shown_ = found->name;
    if (Image* image = picture.get()) {
        image->sprite = found->sprite;
        image->color = found->color;
        image->object().setActive(true);
    }
    // Without the floor, a popSeconds of 0 would make frame() return early and leave the picture
    // at scale 0.2.
    popLeft_ = std::max(popSeconds, 1e-3f);
    setPictureScale(emotePopScale(0.f));
    return true;
}

void EmotePopup::close() {
    shown_.clear();
    popLeft_ = 0.f;
    if (Image* image = picture.get()) image->object().setActive(false);
}

void EmotePopup::frame() {
    if (popLeft_ <= 0.f) return;
    // Stopping at 0 makes the last step land on progress 1, hence scale 1.
    popLeft_ = std::max(0.f, popLeft_ - engine().time().unscaledDelta());
    const float length = std::max(popSeconds, 1e-3f);
    setPictureScale(emotePopScale(1.f - popLeft_ / length));
}

void EmotePopup::setPictureScale(float scale) {
    if (Image* image = picture.get()) image->object().transform().setLocalScale(Vec3(scale));
}

}  // namespace engine::ui

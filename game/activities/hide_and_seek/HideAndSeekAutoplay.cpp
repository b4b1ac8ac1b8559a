/*
 * Steers the automatic player from one hiding spot to the next without using the hidden friend's
 * own position. On each move Seeking marks the spots the unicorn is near, then heads for the
 * nearest one not yet marked. The marks are dropped when the count of found friends changes or
 * when no unmarked spot is left.
 */
#include "game/activities/hide_and_seek/HideAndSeekAutoplay.h"

#include "engine/core/Scene.h"
#include "game/activities/collect/TargetAutoplay.h"
#include "game/activities/hide_and_seek/HideAndSeekNames.h"

#include <algorithm>
#include <vector>

namespace starmane::autoplay {
namespace {

using engine::SceneObject;

// Metres from a spot's middle at which it counts as looked behind.
constexpr float kSearched = 2.4f;

// The hiding spots of the act the hidden friend belongs to.
std::vector<SceneObject*> hidingSpots(const SceneObject& friendHiding) {
    std::vector<SceneObject*> spots;
    const SceneObject* content = friendHiding.parentObject();
    if (!content) return spots;
    for (std::size_t i = 0; i < content->transform().childCount(); ++i) {
        SceneObject& child = content->transform().child(i).object();
        // Spots are known by the start of their name, so numbered copies count too; only direct
        // children of the content are looked at.
        if (child.name().starts_with(hide_and_seek_names::HidingSpot)) spots.push_back(&child);
    }
    return spots;
}

class Seeking : public CounterPlay {
  public:
    Seeking() : CounterPlay(std::string(hide_and_seek_names::Kind)) {}

    TargetMove move(engine::Scene& scene, SceneObject& hiding,
                    const SceneObject& unicorn) override {
        // A friend found: every spot may hide the next one.
        if (const int found = reached(scene); found != found_) {
            found_ = found;
            searched_.clear();
        }
        const std::vector<SceneObject*> spots = hidingSpots(hiding);
        for (SceneObject* spot : spots) {
            // Marking comes before the choice, so a spot just reached is already out of it in this
            // same call.
            if (flatDistance(unicorn, *spot) < kSearched && !wasSearched(*spot))
                searched_.push_back(spot->handle());
        }
        SceneObject* next = nullptr;
        for (SceneObject* spot : spots) {
            if (wasSearched(*spot)) continue;
            // The strict comparison leaves a tie to the earlier child; of spots 6 and 3 metres
            // away the second is taken.
            if (!next || flatDistance(unicorn, *spot) < flatDistance(unicorn, *next)) next = spot;
        }
        if (!next && !spots.empty()) {
            searched_.clear();  // looked everywhere and missed it: once more
            // Holds for this call; the next one goes by distance again. With no spots at all the
            // move has no target.
            next = spots.front();
        }
        return {next, {}};
    }

  private:
    bool wasSearched(const SceneObject& spot) const {
        return std::any_of(searched_.begin(), searched_.end(),
                           [&spot](const auto& seen) { return seen.refersTo(&spot); });
    }

    int found_ = 0;
    std::vector<engine::Handle<SceneObject>> searched_;
};

}  // namespace

StrategyPointer hideAndSeekAutoplay() {
    return std::make_unique<TargetAutoplay>("hide and seek", std::make_unique<Seeking>());
}

}  // namespace starmane::autoplay

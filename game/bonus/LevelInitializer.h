#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"

#include <vector>

namespace starmane {

// The run bonus level's course: each play lays the next of its tracks, in turn, at the same
// place, and shows which one it is.
class LevelInitializer : public engine::Component {
  public:
    // Where every track is laid.
    static constexpr engine::Vec3 TrackOrigin{-41.1f, -18.53f, 351.56f};

    engine::Template Player;
    std::vector<engine::Template> Levels;
    engine::Handle<engine::SceneObject> MoveButton;
    std::vector<engine::Handle<engine::SceneObject>> CheckPoints;
    engine::Handle<engine::ui::Text> text;
    engine::Vec3 PlayerStartPoint{0.f};
    // The track laid last.
    int level = 0;

    // The stored track, or the first when the stored number names none.
    static int storedTrack(int tracks);
    // The track after `track`, round to the first after the last.
    static int nextTrack(int track, int tracks);

    // Lays the next track again with a new unicorn at the start (for testing tracks).
    void Reload();
    engine::SceneObject* track() const { return track_.get(); }

    void created() override;

  private:
    void layTrack();

    engine::Handle<engine::SceneObject> track_;
};

}  // namespace starmane

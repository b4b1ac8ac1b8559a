#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

#include <vector>

namespace starmane {

// In the gameplay scene: creates the stored episode's content (or the bonus and side
// activities' content when the menu asked for one).
class EpisodeManager : public engine::Component {
  public:
    std::vector<engine::Template> EPISODE;  // indexed by episode number 0..3
    engine::Template SideActivities;

    void created() override;

    // The stored episode, or 0 when the stored number names no episode.
    int storedEpisode() const;
};

}  // namespace starmane

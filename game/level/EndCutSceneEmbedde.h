#pragma once

#include "game/level/CutScenePlayer.h"

namespace starmane {

class Level;

// The won act's closing cut scene: plays its EndCutScenePrefeb for its EndCutSceneTime, then
// opens the summary. It can be skipped only once it has run to its end before: that end writes
// "EndCutScene" + "EPISODE" + the stored act (already the next act), and a skip does not.
class EndCutSceneEmbedde : public CutScenePlayer {
  public:
    void activated() override;

  protected:
    engine::Template content() const override;
    float runSeconds() const override;
    void handOver(bool naturalEnd) override;

  private:
    const Level* wonLevel() const;
    engine::Sequence skipCheck();
};

}  // namespace starmane

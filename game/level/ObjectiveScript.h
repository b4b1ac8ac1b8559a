#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace starmane {

// The act's gift line shows when the act has a gift, the gift was not taken yet ("GIFT" key
// still 0) and gifts are offered at all.
bool showsGiftLine(bool yesGift, int giftTaken, bool giftsOffered);

// Whether the objective panel offers Skip (a rewarded video) once the objective is typed:
// never for the first and last act of the first episode or for an act already won there,
// never for any episode's last act, and otherwise when the skip rule holds.
bool objectiveOffersSkip(int episode, int act, int actLocks, bool skipRuleHolds);

// The objective panel between the opening cut scene and the act: the hub types the objective
// into Story and shows Play when done; Play starts the act, Skip pays a rewarded video to skip
// it. Widgets left unset are found by name in the panel.
class ObjectiveScript : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> GiftStatment;
    engine::Handle<engine::ui::Image> ObjectiveRender;
    engine::Handle<engine::ui::Text> Story;
    engine::Handle<engine::ui::Button> PlayButton;
    engine::Handle<engine::ui::Button> SkipButton;
    engine::Handle<engine::SceneObject> AdLabel;
    engine::Handle<engine::SceneObject> Pointer;
    // The act picture last shown, for the pause screen.
    static inline std::string CurrentImageRenderer;
    // Play and Skip share the bottom row, centred as a pair this far apart; Play alone stands
    // in the middle.
    float ButtonGap = 40.f;

    void ActStart();
    void SkipActivity();

    void created() override;
    void started() override;
    void frame() override;
    void deactivated() override;

  private:
    void bindByName();
    void centreButtons();
    bool started_ = false;
};

}  // namespace starmane

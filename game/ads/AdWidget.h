#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace starmane {

struct CrossPromoCreater;

// A small promotion on a screen: it turns through the cross-promotion cards every few seconds,
// passing over apps already on the device; Download opens the shown app's store page.
class AdWidget : public engine::Component {
  public:
    // Shared by every widget of the run, so two screens do not show the same card in step.
    static inline int customWidetSequence = 0;

    engine::Handle<engine::ui::Image> img_Icon;
    engine::Handle<engine::ui::Text> txt_Title;
    engine::Handle<engine::ui::Button> btn_Widget;
    engine::Handle<engine::ui::Button> btn_Download;
    float rotateSeconds = 4.f;

    // The store package of the card shown; empty when there is none to show.
    const std::string& shownPackage() const { return shown_; }
    void showNext();
    void clicked();
    void download();

    void started() override;
    void activated() override;

  private:
    engine::Sequence rotation();
    void showCard(bool shown);

    std::string shown_;
};

}  // namespace starmane

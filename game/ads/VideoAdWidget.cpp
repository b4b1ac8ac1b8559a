/*
 * Plays promoted clips one after another: activation and each finished clip call showNext, which
 * picks an app, opens its clip and keeps its package name for the download button.
 */
#include "game/ads/VideoAdWidget.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/ads/PromotionWidgets.h"

namespace starmane {

void VideoAdWidget::started() {
    const auto self = engine::handleTo(*this);
    if (btn_Widget) btn_Widget->onClick.subscribe(self, [this] { clicked(); });
    if (btn_Download) btn_Download->onClick.subscribe(self, [this] { download(); });
}

void VideoAdWidget::activated() {
    showNext();
}

void VideoAdWidget::frame() {
    const engine::VideoPlayer* player = vp.get();
    if (player && player->finished()) showNext();
}

void VideoAdWidget::showNext() {
    // Cleared first, so that when no clip can play a download tap opens no store page.
    shown_.clear();
    // The counter moves on even if the chosen clip then fails to open, so the next call starts
    // from the following entry.
    const auto next = nextUninstalled(customWidetSequence, customAds.size(), [this](std::size_t i) {
        return std::string_view(customAds[i].bundleId);
    });
    engine::VideoPlayer* player = vp.get();
    if (!next || !player || !player->open(customAds[*next].clip)) {
        // Nothing to promote: every app is on the device already.
        showWidget(false);
        return;
    }
    const VideoAdEntry& entry = customAds[*next];
    shown_ = entry.bundleId;
    if (txt_Title) txt_Title->text = entry.title;
    player->play();
    showWidget(true);
}

void VideoAdWidget::showWidget(bool shown) {
    if (btn_Widget) btn_Widget->object().setActive(shown);
}

void VideoAdWidget::clicked() {
    reportWidgetClick();
}

void VideoAdWidget::download() {
    // openPromotedApp reports the click itself; reporting it here too would count it twice.
    openPromotedApp(engine(), shown_);
}

}  // namespace starmane

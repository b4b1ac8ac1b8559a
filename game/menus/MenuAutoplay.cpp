// The bot's way through the menus: main menu → Play → the episode being played → its next act
// → the unicorn screen's start; and any dialog closed by its close button.
#include "engine/ads/AdOverlay.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tap.h"
#include "game/autoplay/Taps.h"
#include "game/menus/ActivitySelection.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/EpisodeSelection.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuScreen.h"
#include "game/state/GameConstants.h"
#include "game/state/StoreKeys.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace starmane::autoplay {
namespace {

using engine::ui::Button;

// The handle at `index`, or an empty one past the end.
const engine::Handle<Button>& at(const std::vector<engine::Handle<Button>>& buttons,
                                 std::size_t index) {
    static const engine::Handle<Button> none;
    return index < buttons.size() ? buttons[index] : none;
}

int storedEpisode() {
    return GameConstants::read(keys::Episode);
}

// The first act of the episode not won yet: the highest one its locks have opened.
int nextAct(int episode) {
    return std::clamp(GameConstants::getConstant(keys::actLocks(episode)), 0,
                      GameConstants::MaxActs - 1);
}

template <class Screen>
bool showing(const Screen* screen) {
    return screen && screen->object().activeInHierarchy();
}

class MenuAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "menus"; }

  protected:
    std::vector<Button*> nextButtons(engine::Scene& scene) override {
        return only(nextButton(scene));
    }

    Button* nextButton(engine::Scene& scene) {
        if (const auto* start = CharacterSelection::Instance.get(); showing(start))
            return fieldOrNamed(scene, start->StartLevelreal, "StartLevelreal");
        if (const auto* acts = ActivitySelection::instance.get(); showing(acts)) {
            const int act = nextAct(storedEpisode());
            return fieldOrNamed(scene, at(acts->levels, static_cast<std::size_t>(act)),
                                "levels" + std::to_string(act));
        }
        if (const auto* episodes = EpisodeSelection::Instance.get(); showing(episodes)) {
            const auto* slot = std::find(std::begin(EpisodeSelection::playOrder),
                                         std::end(EpisodeSelection::playOrder), storedEpisode());
            const auto index = static_cast<std::size_t>(
                slot == std::end(EpisodeSelection::playOrder)
                    ? 0
                    : std::distance(std::begin(EpisodeSelection::playOrder), slot));
            return fieldOrNamed(scene, at(episodes->episodeButtons, index),
                                "EpData" + std::to_string(index));
        }
        if (const auto* menu = MainMenu::Instance.get(); showing(menu))
            return fieldOrNamed(scene, menu->PlayButton, "PlayButton");
        return nullptr;
    }

    // A card outside its row's view: drag the row until the card sits in the middle.
    void pressFailed(Button& button) override {
        auto* row = button.object().getComponentInParent<engine::ui::ScrollView>();
        const auto* card = button.object().getComponent<engine::ui::RectTransform>();
        if (!row || !card || !row->viewport) return;
        const engine::Vec2 pixels =
            row->viewport->screenRect().center() - card->screenRect().center();
        const engine::Vec2 scale = card->pixelScale();
        engine::ui::dragPath(row->object().scene(), engine::ui::pathOf(row->object()),
                             {scale.x > 0.f ? pixels.x / scale.x : pixels.x,
                              scale.y > 0.f ? pixels.y / scale.y : pixels.y});
    }
};

// Dialogs over a screen (a notice, an offer) and ads that offer their close: closed, as a player
// who wants to play on would.
class DialogAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "dialogs"; }

  protected:
    std::vector<Button*> nextButtons(engine::Scene& scene) override {
        std::vector<Button*> closers;
        for (const DialogCloser* dialog : scene.findComponents<DialogCloser>()) {
            if (canPress(dialog->button.get())) closers.push_back(dialog->button.get());
        }
        // A full-screen ad is closed once it has run, so a video watched for a reward pays
        // (headless ones close themselves).
        for (const engine::ads::AdOverlay* ad : scene.findComponents<engine::ads::AdOverlay>()) {
            if (!ad->running() && canPress(ad->closeButton.get())) {
                closers.push_back(ad->closeButton.get());
            }
        }
        return closers;
    }
};

}  // namespace

StrategyPointer menuAutoplay() {
    return std::make_unique<MenuAutoplay>();
}

StrategyPointer dialogAutoplay() {
    return std::make_unique<DialogAutoplay>();
}

}  // namespace starmane::autoplay

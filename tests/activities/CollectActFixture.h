#pragma once

#include "content/i18n/Terms.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/i18n/Localization.h"
#include "game/activities/collect/CompleteTracks.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/autoplay/Autoplayer.h"
#include "game/level/GameManagerScript.h"
#include "game/state/UniversalHealthManger.h"
#include "tests/support/GamePlayTest.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace starmane::testing {

// A collection act as it is played: loaded, started, its counter at hand, and the game's bot
// to play it.
class CollectActFixture : public GamePlayTest {
  protected:
    void startAct(int episode, int act) {
        store().setInt("CurrentTut", 3);
        hub = &loadAct(episode, act);
        hub->ActStart();
        stepSeconds(0.5);
        ASSERT_TRUE(hub->CurrentAct) << "the act content is made";
    }
    CompleteTracks* counter() const {
        return hub->CurrentAct ? hub->CurrentAct->getComponentInChildren<CompleteTracks>()
                               : nullptr;
    }
    engine::SceneObject& target(int index) const {
        return *counter()->targets[static_cast<std::size_t>(index)];
    }
    ItemsCollector& pickup(int index) const {
        return *target(index).getComponentInChildren<ItemsCollector>(true);
    }
    engine::SceneObject& unicorn() const { return *hub->currentPlayer; }

    // Stands the unicorn `metres` in front of `target` (behind it when negative), facing it.
    void standBefore(const engine::SceneObject& target, float metres) {
        const engine::Transform& at = target.transform();
        unicorn().transform().setPosition(at.position() + at.forward() * metres);
        unicorn().transform().lookAt(at.position());
        step(3);
    }
    // The unicorn runs straight ahead for a while, steering by its own heading.
    void runAhead(double seconds) {
        auto* character = unicorn().getComponent<engine::ThirdPersonCharacter>();
        character->camera = unicorn().handle();
        character->readInput = false;
        character->moveInput = engine::Vec2(0.f, 1.f);
        stepSeconds(seconds);
        // The player's stick and camera steer it again.
        character->moveInput = engine::Vec2(0.f);
        character->readInput = true;
        character->camera = {};
    }
    // How far the unicorn is in front of `target`'s plane.
    float aheadOf(const engine::SceneObject& target) const {
        const engine::Vec3 apart = unicorn().transform().position() - target.transform().position();
        return glm::dot(apart, target.transform().forward());
    }

    // The game's bot plays the act until it is won (or gives up); the strategies that were in
    // charge on the way.
    std::vector<std::string> botPlays(double seconds = 60.0) {
        autoplay::Autoplayer::Settings settings;
        settings.acts = 1;
        auto bot = std::make_unique<autoplay::Autoplayer>(
            engine(), autoplay::Autoplayer::gameStrategies(engine()), settings);
        for (double t = 0.0; t < seconds && !hub->actWon() && !bot->stuck(); t += 0.5)
            stepSeconds(0.5);
        EXPECT_TRUE(hub->actWon()) << bot->record().stuck;
        step();
        return bot->record().actsWon.empty() ? std::vector<std::string>()
                                             : bot->record().actsWon.front().strategies;
    }
    static bool has(const std::vector<std::string>& names, std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    static int energyBits() {
        return UniversalHealthManger::GetHealthCount() *
                   UniversalHealthManger::MaxHealthBitsAllowedPerCount() +
               UniversalHealthManger::GetHealthBits();
    }

    // Every term is written in every language the game offers.
    void expectTranslated(std::initializer_list<const char*> terms) {
        ASSERT_TRUE(content::loadTerms(engine()).empty());
        auto& localization = *engine::i18n::Localization::of(engine());
        for (const auto& language : localization.languages()) {
            ASSERT_TRUE(localization.setLanguage(language.code));
            for (const char* term : terms) {
                EXPECT_TRUE(localization.isTranslated(term)) << language.code << " " << term;
            }
        }
    }

    GameManagerScript* hub = nullptr;
};

}  // namespace starmane::testing

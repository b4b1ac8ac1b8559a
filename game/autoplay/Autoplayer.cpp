#include "game/autoplay/Autoplayer.h"

#include "engine/core/Log.h"
#include "game/level/GameManagerScript.h"
#include "game/state/GameConstants.h"
#include "game/state/StoreKeys.h"

#include <algorithm>
#include <utility>

namespace starmane::autoplay {

// Progress smaller than this (metres, fill) is noise.
constexpr double kProgressStep = 0.05;
// How often the bot looks for a situation that matters more than the one it plays: a player
// takes a moment to notice a dialog too, and asking every strategy each frame costs searches.
constexpr double kLookAroundSeconds = 0.1;

Autoplayer::Autoplayer(engine::Engine& engine, std::vector<StrategyPointer> strategies,
                       Settings settings)
    : engine_(engine),
      strategies_(std::move(strategies)),
      settings_(settings),
      lastProgress_(engine.time().realTime()),
      lastWin_(lastProgress_) {
    engine_.addSystem(*this);
}

Autoplayer::Autoplayer(engine::Engine& engine, Settings settings)
    : Autoplayer(engine, gameStrategies(engine), settings) {}

Autoplayer::~Autoplayer() {
    engine_.removeSystem(*this);
}

bool Autoplayer::goalReached() const {
    return settings_.acts && static_cast<int>(record_.actsWon.size()) >= *settings_.acts;
}

void Autoplayer::beginFrame() {
    if (stuck() || goalReached()) return;
    engine::Scene& scene = engine_.scene();
    watchForWins();
    if (goalReached()) {
        handOver(nullptr, scene);
        engine_.requestQuit();
        return;
    }
    const double now = engine_.time().realTime();
    if (now - lastLook_ >= kLookAroundSeconds || (current_ && !current_->applies(scene))) {
        lastLook_ = now;
        handOver(choose(scene), scene);
    }
    if (current_) current_->act(scene, engine_.time().unscaledDelta());
    checkProgress(scene);
}

AutoplayStrategy* Autoplayer::choose(engine::Scene& scene) {
    for (const StrategyPointer& strategy : strategies_) {
        if (strategy->applies(scene)) return strategy.get();
    }
    return nullptr;
}

void Autoplayer::handOver(AutoplayStrategy* next, engine::Scene& scene) {
    if (next == current_) return;
    if (current_) current_->stop(scene);
    current_ = next;
    lastProgress_ = engine_.time().realTime();
    if (!current_) return;
    bestProgress_ = current_->progress(scene);
    const std::string name(current_->name());
    if (std::find(usedSinceWin_.begin(), usedSinceWin_.end(), name) == usedSinceWin_.end())
        usedSinceWin_.push_back(name);
}

// A win counts once per load of the act's scene, for the act the hub was playing (the hub moves
// its act on to the next one as it records the win).
void Autoplayer::watchForWins() {
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (!hub) return;
    if (!hub_.refersTo(hub)) {
        hub_ = engine::handleTo(*hub);
        hubWinCounted_ = false;
    }
    if (!hub->actWon()) {
        hubAct_ = hub->currentActivity;
        return;
    }
    if (hubWinCounted_) return;
    hubWinCounted_ = true;
    const double now = engine_.time().realTime();
    record_.actsWon.push_back({GameConstants::read(keys::Episode), hubAct_,
                               std::exchange(usedSinceWin_, {}), now - lastWin_});
    lastWin_ = now;
    lastProgress_ = now;
    engine::log::info("autoplay: won episode {} act {}", record_.actsWon.back().episode,
                      record_.actsWon.back().act);
}

void Autoplayer::checkProgress(engine::Scene& scene) {
    const double now = engine_.time().realTime();
    if (current_) {
        const double progress = current_->progress(scene);
        if (progress > bestProgress_ + kProgressStep) {
            bestProgress_ = progress;
            lastProgress_ = now;
        }
    }
    if (now - lastProgress_ > settings_.idleSeconds) {
        giveUp(engine::format("autoplay: no progress for {:.0f} s {}", settings_.idleSeconds,
                              situation()));
    } else if (now - lastWin_ > settings_.actSeconds) {
        giveUp(engine::format("autoplay: no act won for {:.0f} s, {}", settings_.actSeconds,
                              situation()));
    }
}

// Where the bot is and what it was doing, for the report of a bot that gave up.
std::string Autoplayer::situation() const {
    const std::string where = engine::format(
        "in scene \"{}\" with {}", engine_.scenes().activeSceneName(),
        current_ ? "strategy \"" + std::string(current_->name()) + "\"" : "nothing to do");
    const std::string trouble = current_ ? current_->trouble() : std::string();
    return trouble.empty() ? where : where + " (" + trouble + ")";
}

void Autoplayer::giveUp(const std::string& why) {
    record_.stuck = why;
    engine::log::error("{}", why);
    handOver(nullptr, engine_.scene());
    engine_.requestQuit();
}

}  // namespace starmane::autoplay

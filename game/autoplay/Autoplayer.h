#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "game/autoplay/AutoplayStrategy.h"

#include <optional>
#include <string>
#include <vector>

namespace starmane {

class GameManagerScript;

namespace autoplay {

// An act the bot won, with the strategies that were in charge on the way to it (from the last
// win on, in the order they first took over) and the real seconds that took.
struct ActWon {
    int episode = 0;
    int act = 0;
    std::vector<std::string> strategies;
    double seconds = 0.0;
};

struct AutoplayRecord {
    std::vector<ActWon> actsWon;
    // Why the bot gave up (no progress, an act that took too long); empty while it plays on.
    std::string stuck;
};

// The bot that plays the game as a player would (`--autoplay`): a controller in front of the
// game that, every frame, lets the first strategy that applies produce the input. It reads
// what is on screen to decide and never calls into the game. It watches the act hub for wins,
// ends the run once it has won the acts it was asked for, and gives up with an error when it
// gets nowhere.
class Autoplayer : public engine::EngineSystem {
  public:
    struct Settings {
        // Quit once this many acts are won; none: play on until the run ends.
        std::optional<int> acts;
        // Real seconds without progress (a strategy taking over, or getting nearer its goal).
        double idleSeconds = 60.0;
        // Real seconds from one won act to the next.
        double actSeconds = 300.0;
    };

    // Strategies are asked in the order given.
    Autoplayer(engine::Engine& engine, std::vector<StrategyPointer> strategies, Settings settings);
    Autoplayer(engine::Engine& engine, Settings settings);
    ~Autoplayer() override;
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;

    // Every strategy the game's activities, screens and acts contribute, in the bot's order.
    static std::vector<StrategyPointer> gameStrategies(const engine::Engine& engine);

    void beginFrame() override;
    const char* profilePhase() const override { return "autoplay"; }

    const AutoplayRecord& record() const { return record_; }
    bool stuck() const { return !record_.stuck.empty(); }
    bool goalReached() const;
    const std::optional<int>& goal() const { return settings_.acts; }
    // The strategy that acted last frame, or null.
    const AutoplayStrategy* inCharge() const { return current_; }

  private:
    AutoplayStrategy* choose(engine::Scene& scene);
    void handOver(AutoplayStrategy* next, engine::Scene& scene);
    void watchForWins();
    void checkProgress(engine::Scene& scene);
    std::string situation() const;
    void giveUp(const std::string& why);

    engine::Engine& engine_;
    std::vector<StrategyPointer> strategies_;
    Settings settings_;
    AutoplayRecord record_;
    AutoplayStrategy* current_ = nullptr;
    std::vector<std::string> usedSinceWin_;
    engine::Handle<GameManagerScript> hub_;
    int hubAct_ = 0;
    bool hubWinCounted_ = false;
    double lastProgress_ = 0.0;
    double lastWin_ = 0.0;
    double bestProgress_ = 0.0;
    double lastLook_ = -1e9;
};

}  // namespace autoplay
}  // namespace starmane

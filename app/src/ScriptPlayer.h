#pragma once

#include "engine/core/Engine.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace starmane::app {

// Plays a --script file: JSON lines, each an event at "t" seconds of real time since start
// (real time, so a paused game can still be tapped), e.g.
//   { "t": 1.5, "key": "space" }                 press, release a frame later
//   { "t": 2.0, "key": "w", "down": true }       hold until { "key": "w", "down": false }
//   { "t": 9.0, "quit": true }
// Each kind of event is named by a field; more kinds (taps, drags) are added by addKind.
class ScriptPlayer : public engine::EngineSystem {
  public:
    // Handles one event; returns an error text for the report when it could not be done.
    using Handler = std::function<std::optional<std::string>(const nlohmann::json& event)>;
    // Checks an event when the script is loaded; returns an error text if it is malformed.
    using Validator = std::function<std::optional<std::string>(const nlohmann::json& event)>;

    explicit ScriptPlayer(engine::Engine& engine);
    ~ScriptPlayer() override;

    void addKind(std::string field, Validator validate, Handler handle);
    // With a check of its values' bounds: a line out of bounds is an error in the report and
    // is skipped, and the rest of the script plays.
    void addKind(std::string field, Validator validate, Validator bounds, Handler handle);

    // Reads and checks the whole file; an error names the file and line.
    std::optional<std::string> load(const std::string& path);

    void beginFrame() override;
    bool finished() const;

  private:
    struct Kind {
        std::string field;
        Validator validate;
        Validator bounds;  // may be empty
        Handler handle;
    };
    struct Event {
        double t = 0.0;
        int line = 0;
        nlohmann::json body;
    };
    const Kind* kindOf(const nlohmann::json& event) const;
    static std::optional<std::string> outOfBounds(const Kind& kind, const nlohmann::json& event);
    void addBuiltInKinds();

    engine::Engine& engine_;
    std::vector<Kind> kinds_;
    std::vector<Event> events_;
    std::size_t next_ = 0;
    std::vector<std::function<void()>> releases_;  // run at the next frame
};

}  // namespace starmane::app

/*
 * Turns a file of JSON lines into timed input and UI actions. load parses and checks the lines
 * into a list sorted by time, and beginFrame runs the ones that have come due. Both find a line's
 * kind through the shared kinds_ table, so a kind has to be added before load meets its field.
 * Handlers read their fields without checking them again and rely on the checks made at load. A
 * malformed line fails the whole load, while a handler's error is logged and play goes on.
 */
#include "app/src/ScriptPlayer.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Tap.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace starmane::app {

using nlohmann::json;

namespace {

// A null result means the action worked. On failure the text quotes the event's own value of the
// field, so the field must hold a string, which needsText has made sure of at load.
std::optional<std::string> failureOf(const engine::ui::TapResult& result, const json& event,
                                     std::string_view field) {
    if (result.ok) return std::nullopt;
    return engine::format("{} \"{}\" failed: {}", field, event[field].get<std::string>(),
                          result.reason);
}

// Reads the field without a contains check: kindOf chose this kind because the field is present.
std::optional<std::string> needsText(const json& event, std::string_view field) {
    if (!event[field].is_string()) return engine::format("\"{}\" must be a path of names", field);
    return std::nullopt;
}

// Absent fields pass, since the handlers fill in defaults for them.
std::optional<std::string> needsNumbers(const json& event,
                                        std::initializer_list<const char*> fields) {
    for (const char* name : fields) {
        if (event.contains(name) && !event[name].is_number())
            return engine::format("\"{}\" must be a number", name);
    }
    return std::nullopt;
}

// Screen offsets and stick axes, in reference units: far past any screen, yet a float.
constexpr double kFarthest = 10'000.0;
// Pointer moves of one drag, all made in one frame.
constexpr int kMostDragSteps = 1'000;

// Runs after needsNumbers has passed the same fields, so get<double> cannot throw on a wrong type.
// The limit itself is allowed: -10000 passes and 10000.5 does not.
std::optional<std::string> withinReach(const json& event,
                                       std::initializer_list<const char*> fields) {
    for (const char* name : fields) {
        if (event.contains(name) && std::abs(event[name].get<double>()) > kFarthest)
            return engine::format("\"{}\" must be from {} to {}", name, -kFarthest, kFarthest);
    }
    return std::nullopt;
}

// Compares as a double, before the handler converts the value to int, so a huge number is refused
// here rather than overflowing there. 8 and 8.0 pass; 0, 2.5 and 1001 do not.
std::optional<std::string> dragStepsInBounds(const json& event) {
    if (!event.contains("steps")) return std::nullopt;
    const double steps = event["steps"].get<double>();
    if (steps >= 1 && steps <= kMostDragSteps && steps == std::floor(steps)) return std::nullopt;
    return engine::format("\"steps\" must be a whole number from 1 to {}", kMostDragSteps);
}

// A missing component counts as 0, so a drag with only "dy" moves straight up or down.
engine::Vec2 vectorOf(const json& event, const char* x, const char* y) {
    return {event.value(x, 0.f), event.value(y, 0.f)};
}

// Widgets by path or text, through the same pointer path as mouse and touch:
//   { "t": 1.5, "tap": "Canvas/ObjectivePanel/PlayButton" }
//   { "t": 1.5, "tapText": "Play" }
//   { "t": 1.5, "tapWorld": "Old Oak" }                          a world object under the camera
//   { "t": 2.0, "drag": "Canvas/List", "dx": 0, "dy": -300 }     reference units, y down
//   { "t": 3.0, "joystick": "Canvas/Joystick", "x": 0, "y": 1 }  held; x = y = 0 lets go
void addUiKinds(ScriptPlayer& player, engine::Engine& engine) {
    // These handlers hold the engine and ask for its scene when the event runs, so a path is
    // looked up in the scene of that moment and not the one at load.
    player.addKind(
        "tap", [](const json& event) { return needsText(event, "tap"); },
        [&engine](const json& event) {
            return failureOf(engine::ui::tapPath(engine.scene(), event["tap"].get<std::string>()),
                             event, "tap");
        });
    player.addKind(
        "tapText", [](const json& event) { return needsText(event, "tapText"); },
        [&engine](const json& event) {
            return failureOf(
                engine::ui::tapText(engine.scene(), event["tapText"].get<std::string>()), event,
                "tapText");
        });
    player.addKind(
        "tapWorld", [](const json& event) { return needsText(event, "tapWorld"); },
        [&engine](const json& event) {
            return failureOf(
                engine::ui::tapWorld(engine.scene(), event["tapWorld"].get<std::string>()), event,
                "tapWorld");
        });
    player.addKind(
        "drag",
        [](const json& event) {
            if (auto error = needsText(event, "drag")) return error;
            return needsNumbers(event, {"dx", "dy", "steps"});
        },
        [](const json& event) {
            if (auto error = withinReach(event, {"dx", "dy"})) return error;
            return dragStepsInBounds(event);
        },
        [&engine](const json& event) {
            const auto path = event["drag"].get<std::string>();
            // Without "steps" the drag is made in 8 moves, a value inside the bounds checked at
            // load.
            return failureOf(engine::ui::dragPath(engine.scene(), path, vectorOf(event, "dx", "dy"),
                                                  event.value("steps", 8)),
                             event, "drag");
        });
    player.addKind(
        "joystick",
        [](const json& event) {
            if (auto error = needsText(event, "joystick")) return error;
            return needsNumbers(event, {"x", "y"});
        },
        [](const json& event) {
            return withinReach(event, {"x", "y"});
        },
        [&engine](const json& event) {
            const auto path = event["joystick"].get<std::string>();
            const engine::Vec2 axis = vectorOf(event, "x", "y");
            // Only an exact zero vector releases the stick, and omitting both "x" and "y" gives
            // one too. Anything else, such as x = 0.01, holds it.
            const auto result = axis == engine::Vec2(0.f)
                                    ? engine::ui::releaseJoystick(engine.scene(), path)
                                    : engine::ui::holdJoystick(engine.scene(), path, axis);
            return failureOf(result, event, "joystick");
        });
}

}  // namespace

ScriptPlayer::ScriptPlayer(engine::Engine& engine) : engine_(engine) {
    addBuiltInKinds();
}

ScriptPlayer::~ScriptPlayer() = default;

// The null bounds become an empty function, which outOfBounds takes as no limits beyond the one on
// "t".
void ScriptPlayer::addKind(std::string field, Validator validate, Handler handle) {
    addKind(std::move(field), std::move(validate), nullptr, std::move(handle));
}

void ScriptPlayer::addKind(std::string field, Validator validate, Validator bounds,
                           Handler handle) {
    kinds_.push_back({std::move(field), std::move(validate), std::move(bounds), std::move(handle)});
}

// The first match in the order of adding wins: a line with both "key" and "quit" is a key event,
// and its "quit" is ignored. The pointer leads into kinds_, so adding a kind may invalidate it.
const ScriptPlayer::Kind* ScriptPlayer::kindOf(const json& event) const {
    for (const auto& kind : kinds_) {
        if (event.contains(kind.field)) return &kind;
    }
    return nullptr;
}

void ScriptPlayer::addBuiltInKinds() {
    auto keyOf = [](const json& event) {
        return engine::keyFromName(event["key"].get<std::string>());
    };
    addKind(
        "key",
        [keyOf](const json& event) -> std::optional<std::string> {
            // The string test must come first, because keyOf throws on any other type. Passing
            // this check is also what lets the handler dereference keyOf's result.
            if (!event["key"].is_string() || !keyOf(event)) return "\"key\" must name a key";
            if (event.contains("down") && !event["down"].is_boolean()) {
                return "\"down\" must be true or false";
            }
            return std::nullopt;
        },
        [this, keyOf](const json& event) -> std::optional<std::string> {
            auto* input = engine_.service<engine::Input>();
            if (!input) return "no input service";
            const engine::Key key = *keyOf(event);
            if (!event.contains("down")) {
                input->press(key);
                // Without "down" the release is queued for the next beginFrame, so the key stays
                // pressed through the rest of this frame.
                releases_.push_back([input, key] { input->release(key); });
            } else if (event["down"].get<bool>()) {
                input->press(key);
            } else {
                input->release(key);
            }
            return std::nullopt;
        });
    addUiKinds(*this, engine_);
    addKind(
        "quit", [](const json&) -> std::optional<std::string> { return std::nullopt; },
        [this](const json&) -> std::optional<std::string> {
            engine_.requestQuit();
            return std::nullopt;
        });
}

// Events gather in a local list and replace the old ones only at the end, so a failed load leaves
// the current script and its position as they were.
std::optional<std::string> ScriptPlayer::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return engine::format("cannot read the script {}", path);
    std::string text;
    int lineNumber = 0;
    std::vector<Event> events;
    while (std::getline(in, text)) {
        // Blank lines are counted too, so that reported numbers match the file.
        ++lineNumber;
        if (std::all_of(text.begin(), text.end(),
                        [](unsigned char c) { return std::isspace(c); })) {
            continue;
        }
        auto where = [&](const std::string& what) {
            return engine::format("{}:{}: {}", path, lineNumber, what);
        };
        // With exceptions turned off, bad JSON comes back as a discarded value and is reported
        // with its line.
        json body = json::parse(text, nullptr, false);
        if (body.is_discarded() || !body.is_object()) return where("not a JSON object");
        if (!body.contains("t") || !body["t"].is_number()) {
            return where("\"t\" must be a number of seconds, 0 or more");
        }
        const Kind* kind = kindOf(body);
        if (!kind) return where("unknown event (no known field such as \"key\")");
        if (auto error = kind->validate(body)) return where(*error);
        // A value out of bounds costs its line, not the run.
        if (auto error = outOfBounds(*kind, body)) {
            engine::log::error("{}; the line is skipped", where(*error));
            continue;
        }
        events.push_back({body["t"].get<double>(), lineNumber, std::move(body)});
    }
    // The loop ends on a read error as well as at the end of the file; this tells them apart, so a
    // partly read script is not played.
    if (in.bad()) return engine::format("cannot read the script {}", path);
    // The file need not be in time order. The stable sort keeps lines with equal "t" in file
    // order, so a press written before a release still comes first.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.t < b.t; });
    events_ = std::move(events);
    next_ = 0;
    return std::nullopt;
}

// Needs an event that has passed validate, as the bounds checks read numbers without testing their
// type.
std::optional<std::string> ScriptPlayer::outOfBounds(const Kind& kind, const json& event) {
    if (event["t"].get<double>() < 0) return "\"t\" must be a number of seconds, 0 or more";
    return kind.bounds ? kind.bounds(event) : std::nullopt;
}

// A queued key release counts as unfinished, so a script ending in a key press is finished only
// after one more frame.
bool ScriptPlayer::finished() const {
    return next_ >= events_.size() && releases_.empty();
}

void ScriptPlayer::beginFrame() {
    // Releases run before the due events, so a key pressed again this frame ends up down. The
    // exchange empties the queue first, leaving it free for releases queued below.
    for (auto& release : std::exchange(releases_, {})) release();
    const double now = engine_.time().realTime();
    // A slow frame runs every event it has passed, in order. The small tolerance absorbs rounding
    // in summed frame times: ten steps of 0.1 add up to just under 1.0, yet an event at 1 still
    // plays.
    while (next_ < events_.size() && events_[next_].t <= now + 1e-9) {
        const Event& event = events_[next_++];
        if (const Kind* kind = kindOf(event.body)) {
            if (auto error = kind->handle(event.body)) {
                engine::log::error("script line {}: {}", event.line, *error);
            }
        }
    }
}

}  // namespace starmane::app

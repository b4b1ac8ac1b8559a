#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/ContentNames.h"
#include "engine/core/Template.h"
#include "game/autoplay/AutoplayStrategy.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace starmane {

class ActivityContext;

// An act's settings for its activity, from the act table: numbers and words by key.
class ActParameters {
  public:
    void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    // The value as a number, or `fallback` when the act sets none or sets one that is no number.
    float number(std::string_view key, float fallback) const;
    std::string text(std::string_view key, std::string_view fallback) const;
    const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

// Which act plays an activity, and how.
struct ActSetup {
    int episode = 0;
    int act = 0;
    ActParameters parameters;
};

// A widget an activity wants on the act's HUD while it runs.
struct HudPart {
    // The part's object name under the HUD; the activity finds it by this name.
    std::string name;
    // Builds the part under the HUD; it may keep a handle to the activity's context.
    std::function<void(engine::SceneObject& part, ActivityContext& context)> build;
    // Shown as soon as the activity begins (the unicorn reached it); else the activity shows it.
    bool showOnBegin = true;
};

// One kind of mini-game, registered once with everything the rest of the game needs of it.
// The act table names a kind per act; the hub builds the act from it; the content check reads
// its names; the bot plays it with its strategy.
struct ActivityKind {
    std::string name;
    // Builds the activity under `content`, which stands at the act's start and carries the
    // activity's context.
    std::function<void(engine::SceneObject& content, ActivityContext& context)> build;
    std::vector<HudPart> hudParts;
    // The keys an act may set in its parameters; any other key is an error in the act table.
    std::vector<std::string> parameters;
    // Every animator state and parameter, template, sound, term and scene the kind uses.
    engine::ContentNames names;
    // The animators of its own creatures (a bear, a spider) by the name its states are declared
    // with, so the content check finds those states.
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>> animators = {};
    // What is wrong with an act's parameters (empty when nothing): a value out of its range.
    std::function<std::string(const ActParameters&)> validate = {};
    // How the bot plays it; none for a kind the bot's generic strategies handle.
    std::function<autoplay::StrategyPointer()> strategy;
};

}  // namespace starmane

/*
 * Plays the collection acts without a player: each act() call finds the steered unicorn, chooses
 * one move, hands its destination to the walk and presses a button if the move names one. Untaken
 * keys and offered gifts come before the act's own targets. The live CompleteTracks counter of the
 * play's kind says which target is current, and WalkInto or Crossing turns it into a move. The
 * parts meet in destination_, which the walk reads through a callback and progress() measures
 * against, so it is set before the walk acts.
 */
#include "game/activities/collect/TargetAutoplay.h"

#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "game/activities/collect/CollectNames.h"
#include "game/activities/collect/CompleteTracks.h"
#include "game/activities/collect/GiftProp.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/autoplay/Taps.h"

#include <utility>

namespace starmane::autoplay {
namespace {

// A real-time breath between two presses of a button, as a finger would leave.
constexpr float kPressInterval = 0.8f;
constexpr std::string_view kJump = "Jump";

// The unicorn a player steers: the "Player" whose controls are on.
engine::SceneObject* steeredUnicorn(const engine::Scene& scene) {
    engine::SceneObject* player = scene.findWithTag("Player");
    const auto* character = player ? player->getComponent<engine::ThirdPersonCharacter>() : nullptr;
    return character && character->activeAndEnabled() && character->inputEnabled ? player : nullptr;
}

// A key or a gift still waiting on the way.
engine::SceneObject* pickupOnTheWay(const engine::Scene& scene) {
    // Keys come before gifts, and the first one found is taken, not the nearest.
    for (ItemsCollector* pickup : scene.findComponents<ItemsCollector>()) {
        if (pickup->SelectItem == items::Key && !pickup->taken()) return &pickup->object();
    }
    for (GiftProp* gift : scene.findComponents<GiftProp>()) {
        if (gift->offered()) return &gift->object();
    }
    return nullptr;
}

class WalkInto : public CounterPlay {
  public:
    using CounterPlay::CounterPlay;
    TargetMove move(engine::Scene&, engine::SceneObject& target,
                    const engine::SceneObject&) override {
        return {&target, {}};
    }
};

// Metres from a line-up spot at which the unicorn counts as lined up.
constexpr float kLinedUp = 0.8f;

// How far the unicorn is in front of the target's plane (behind it: negative).
float aheadOf(const engine::SceneObject& target, const engine::SceneObject& unicorn) {
    // The sign tells the side: for a target at z = 10 facing +z, a unicorn at z = 7 gives -3.
    const engine::Vec3 apart = unicorn.transform().position() - target.transform().position();
    return glm::dot(apart, target.transform().forward());
}

engine::SceneObject* spot(engine::SceneObject& target, std::string_view name) {
    engine::Transform* found = target.transform().find(name);
    return found ? &found->object() : nullptr;
}

// Works in two phases, lining up and crossing. Only the target being crossed and the side it was
// entered from are remembered between frames; the rest is worked out anew from where the unicorn
// stands.
class Crossing : public CounterPlay {
  public:
    Crossing(std::string kind, CrossingRules rules)
        : CounterPlay(std::move(kind)), rules_(std::move(rules)) {}

    TargetMove move(engine::Scene&, engine::SceneObject& target,
                    const engine::SceneObject& unicorn) override {
        engine::SceneObject* front = spot(target, collect_names::FrontSpot);
        engine::SceneObject* back = spot(target, collect_names::BackSpot);
        // Without both line-up spots there is no line to cross, so the target is simply walked
        // into.
        if (!front || !back) return {&target, {}};
        // A crossing begun on an earlier target must not carry its side over to this one.
        if (!crossing_.refersTo(&target)) crossing_ = {};
        const float ahead = aheadOf(target, unicorn);
        const float side = ahead >= 0.f ? 1.f : -1.f;
        if (crossing_) {
            // Once the unicorn is past the plane its side differs from fromSide_, and the rules
            // are no longer asked: it goes on to the far spot. Before the plane, a refusal ends
            // the crossing.
            if (side != fromSide_ || rules_.mayCross(target, true))
                return across(front, back, ahead);
            crossing_ = {};  // stopped before it got through: back to the line
        }
        engine::SceneObject* lineUp = side > 0.f ? front : back;
        if (flatDistance(unicorn, *lineUp) > kLinedUp) return {lineUp, {}};
        // Lined up but not yet allowed: the empty move keeps the unicorn standing here until the
        // rules let it go.
        if (!rules_.mayCross(target, false)) return {};
        crossing_ = target.handle();
        fromSide_ = side;
        return across(front, back, ahead);
    }

  private:
    TargetMove across(engine::SceneObject* front, engine::SceneObject* back, float ahead) const {
        // Multiplying by fromSide_ gives the metres left to the plane from either side. With
        // jumpAt 2 and a start from behind (-1), ahead -1.5 leaves 1.5 and jumps; ahead 0.5 gives
        // -0.5, already through, and does not.
        const bool jump =
            rules_.jumpAt > 0.f && ahead * fromSide_ > 0.f && ahead * fromSide_ < rules_.jumpAt;
        return {fromSide_ > 0.f ? back : front,
                jump ? std::string_view("Jump") : std::string_view()};
    }

    CrossingRules rules_;
    engine::Handle<engine::SceneObject> crossing_;
    float fromSide_ = 1.f;
};

}  // namespace

float flatDistance(const engine::SceneObject& a, const engine::SceneObject& b) {
    return engine::flatDistance(a.transform().position(), b.transform().position());
}

CompleteTracks* liveCounter(const engine::Scene& scene, std::string_view kind) {
    // A counter with no current target is passed over, so a finished act does not hide another of
    // the same kind.
    for (CompleteTracks* counter : scene.findComponents<CompleteTracks>()) {
        const ActivityContext* context = ActivityContext::of(*counter);
        if (counter->activeAndEnabled() && counter->currentTarget() && context &&
            context->kindName() == kind)
            return counter;
    }
    return nullptr;
}

engine::SceneObject* CounterPlay::target(engine::Scene& scene) {
    const CompleteTracks* counter = liveCounter(scene, kind_);
    engine::SceneObject* shown = counter ? counter->currentTarget() : nullptr;
    return shown && shown->activeInHierarchy() ? shown : nullptr;
}

int CounterPlay::reached(engine::Scene& scene) const {
    const CompleteTracks* counter = liveCounter(scene, kind_);
    return counter ? counter->JumpsCount : 0;
}

// The name is copied into name_ before it is moved into walk_, which relies on name_ being
// declared first. The walk's callback captures `this`, so the object must stay at its address.
TargetAutoplay::TargetAutoplay(std::string name, std::unique_ptr<TargetPlay> play)
    : name_(name),
      play_(std::move(play)),
      walk_(std::move(name), [this](engine::Scene&) { return destination_.get(); }) {}

bool TargetAutoplay::applies(engine::Scene& scene) {
    return steeredUnicorn(scene) && play_->target(scene);
}

TargetMove TargetAutoplay::nextMove(engine::Scene& scene, const engine::SceneObject& unicorn) {
    if (engine::SceneObject* key = pickupOnTheWay(scene)) return {key, {}};
    engine::SceneObject* target = play_->target(scene);
    return target ? play_->move(scene, *target, unicorn) : TargetMove{};
}

void TargetAutoplay::act(engine::Scene& scene, float seconds) {
    sincePress_ += seconds;
    // Comes before the check for a unicorn, so a key pressed in the last call is let go even if
    // the controls have since been turned off.
    releaseKey(scene);
    const engine::SceneObject* unicorn = steeredUnicorn(scene);
    if (!unicorn) return;
    const TargetMove move = nextMove(scene, *unicorn);
    // A new destination is planned afresh, not along the old one's path.
    if (!destination_.refersTo(move.walkTo)) walk_.stop(scene);
    destination_ = move.walkTo ? move.walkTo->handle() : engine::Handle<engine::SceneObject>();
    if (move.walkTo) {
        walk_.act(scene, seconds);
    } else {
        walk_.stop(scene);
    }
    if (!move.press.empty()) pressButton(scene, move.press);
}

void TargetAutoplay::pressButton(engine::Scene& scene, std::string_view name) {
    // A move can ask for its button on every frame, as Crossing does within jumpAt; this spaces
    // the presses out. sincePress_ starts huge, so the first press need not wait.
    if (sincePress_ < kPressInterval) return;
    engine::ui::Button* button = buttonNamed(scene, name);
    auto* input = scene.engine().service<engine::Input>();
    if (!button && name == kJump && input) {
        // The first play hides the jump button until its hint; the key jumps all the same.
        input->press(engine::Key::Space);
        keyHeld_ = true;
        sincePress_ = 0.f;
        return;
    }
    if (!button) {
        trouble_ = std::string(name) + ": no such button to press";
        return;
    }
    const engine::ui::TapResult result = press(*button);
    trouble_ = result.reason;
    // A failed tap leaves the timer alone, so the next call may try again at once.
    if (result) sincePress_ = 0.f;
}

void TargetAutoplay::releaseKey(engine::Scene& scene) {
    if (!std::exchange(keyHeld_, false)) return;
    if (auto* input = scene.engine().service<engine::Input>()) input->release(engine::Key::Space);
}

void TargetAutoplay::stop(engine::Scene& scene) {
    releaseKey(scene);
    walk_.stop(scene);
    destination_ = {};
}

// Every target reached outweighs any walk toward the next.
double TargetAutoplay::progress(engine::Scene& scene) const {
    // Two targets reached and 5 metres to go score 1995; three reached with 40 to go score 2960.
    constexpr double kPerTarget = 1000.0;
    const engine::SceneObject* unicorn = steeredUnicorn(scene);
    const engine::SceneObject* goal = destination_.get();
    const double walked = unicorn && goal ? -flatDistance(*unicorn, *goal) : 0.0;
    return play_->reached(scene) * kPerTarget + walked;
}

// A button's trouble hides the walk's until a later tap replaces it.
std::string TargetAutoplay::trouble() const {
    return trouble_.empty() ? walk_.trouble() : trouble_;
}

std::unique_ptr<TargetPlay> walkIntoTargets(std::string kind) {
    return std::make_unique<WalkInto>(std::move(kind));
}

std::unique_ptr<TargetPlay> crossTargets(std::string kind, CrossingRules rules) {
    return std::make_unique<Crossing>(std::move(kind), std::move(rules));
}

}  // namespace starmane::autoplay

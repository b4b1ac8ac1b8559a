#pragma once

#include "engine/core/Component.h"
#include "engine/core/ContentNames.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/activities/kit/ActivityKind.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace starmane {

class HUDScript;
class Level;

// What a running activity may ask of the act around it. It sits on the act's content object;
// the activity's components find it with `of()` and talk to the hub, the HUD, the unicorn and
// the camera through it alone.
class ActivityContext : public engine::Component {
  public:
    // Set by the kit as it builds the act.
    std::shared_ptr<const ActivityKind> kind;
    ActSetup act;
    // Where the unicorn must stand for the activity to begin; none for one that begins at once.
    engine::Handle<engine::SceneObject> walkUpSpot;
    // Names the act's dressing around its activity uses (a key, a gift box on the way), on top
    // of the kind's own.
    engine::ContentNames dressing;

    // The context of the activity that `object` (or one of its parents) belongs to.
    static ActivityContext* of(const engine::SceneObject& object);
    static ActivityContext* of(const engine::Component& part) { return of(part.object()); }
    const std::string& kindName() const;

    // The act: its objective bar, its win (recorded once, then celebrated), its loss.
    void reportProgress(float fraction);
    float progress() const;
    // One more of `steps` equal steps on the objective bar, which the hub fills smoothly.
    void advanceObjective(int steps);
    // Saves the won act, advances to the next and sends the analytics; later calls do nothing.
    void recordWin();
    // The celebration that leads to the summary, with the statement the act was won with.
    void celebrate(std::string_view statement);
    void win(std::string_view statement);
    // The act starts over.
    void lose();
    bool won() const { return won_; }

    // Energy: one health bit a move costs, or bits given back.
    void takeHealthBit();
    void giveHealthBits(int count);

    // The unicorn, its moves and the player's hold on it.
    engine::SceneObject* unicorn() const;
    // Plays a state on the unicorn; false (and an error naming the kind) for a state the kind
    // did not declare.
    bool playAnimation(engine::StateName state);
    void playSound(engine::SoundName sound);
    // A background sound that loops until it is stopped (a board on the water).
    void playLoop(engine::SoundName sound);
    void stopLoop(engine::SoundName sound);
    // A declared term in the current language.
    std::string term(engine::TermName term) const;
    void stopPlayerControls();
    void startPlayerControls();
    // The act goes on with another unicorn (a runner that follows a course): the hub, its HUD,
    // its animations and the celebration take that one from now on.
    void playAs(engine::SceneObject& unicorn);
    // While locked, resuming from pause leaves the controls to the activity.
    void lockPause(bool locked);
    void showMiniMap(bool shown);

    engine::SceneObject* camera() const;
    HUDScript* hud() const;
    // The act's record in the episode's content (its switches: popping, what vanishes, its
    // gift); null when the hub has none for it.
    Level* level() const;

    // The kind's HUD parts, made when the activity starts and gone when it ends.
    engine::SceneObject* hudPart(std::string_view name) const;
    void showHudPart(std::string_view name, bool shown);
    // The hint over the HUD's action button.
    void showHint(std::string_view text);
    void hideHint();

    // The unicorn reached the activity (or it needs no walk): the parts that show on begin do.
    void begin();
    bool begun() const { return begun_; }
    // The activity is over: its HUD parts go.
    void finish();

    void started() override;
    void destroyed() override;

  private:
    bool declared(engine::ContentKind kind, std::string_view name) const;
    void makeHudParts();
    void removeHudParts();

    struct MadePart {
        std::string name;
        engine::Handle<engine::SceneObject> object;
        bool showOnBegin = true;
    };
    std::vector<MadePart> parts_;
    bool begun_ = false;
    bool won_ = false;
    bool celebrated_ = false;
    bool finished_ = false;
};

}  // namespace starmane

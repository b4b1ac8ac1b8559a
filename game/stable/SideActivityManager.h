#pragma once

#include "engine/core/Component.h"
#include "engine/core/ContentNames.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Singleton.h"
#include "game/menus/MiniActivities.h"
#include "game/stable/SideActivity.h"

#include <memory>
#include <optional>
#include <string_view>

namespace starmane {

// The gameplay scene in side-activity mode: it builds the activity the menu manager chose
// instead of a story act, and ends it with the end event, the task count, a celebration and the
// reload that brings the scene back to the story. That it exists tells everyone the scene is in
// this mode.
//
// A side activity plays through it like this: the level flow starts it (StartSideActivity); the
// activity's content is `activityContent()`, made from the chosen row's template; the activity
// calls FinishSideActivity() when it is over, or SendEndingAnalytics() and later SwitchScene()
// when it ends in a screen of its own. Each of them acts once per run however often it is
// called, and a restart trigger and the ending hand the scene over once between them.
class SideActivityManager : public engine::Component {
  public:
    static inline engine::SingletonSlot<SideActivityManager> Instance;
    // A side activity started (even one that has no row and goes straight back to the story)
    // and one that ended (its end event was sent).
    static inline engine::Event<MiniActivities> activityStarted;
    static inline engine::Event<MiniActivities> activityEnded;

    // The scene's shared environment, hidden for activities that bring their own.
    engine::Handle<engine::SceneObject> Environment;
    std::shared_ptr<const SideActivity> AllSideActivities;
    // The chosen activity's row; null when the catalogue has none for the choice.
    const SideActivitiesData* SelectedActivity = nullptr;

    // The menu manager's choice when this mode began.
    MiniActivities selection() const { return selection_; }
    // The running activity's content, once started.
    engine::SceneObject* activityContent() const { return content_.get(); }
    // The task an activity's end counts ("RUN_BONUSLEVEL" …); none for the gem level.
    static std::optional<std::string_view> taskOf(MiniActivities activity);

    // Builds and starts the chosen activity; with nothing to build, the scene goes back to the
    // story at once.
    void StartSideActivity();
    // The end of the activity: its end event and task, a celebration (none after the run and
    // hurdle levels, which have their own end), a fade and the reload into the story.
    void FinishSideActivity();
    // The loading screen and the reload of this scene.
    void SwitchScene();
    void SendEndingAnalytics();
    // Claims the scene's one hand-over: true for the first caller only.
    bool claimHandOver();

    // What this mode names: its sounds and scenes.
    static engine::ContentNames declaredNames();

    void created() override;
    void started() override;
    void destroyed() override;

  private:
    engine::Sequence starting();
    engine::Sequence ending();
    void prepareHud();
    void prepareBathHud();
    void backToTheStory();
    void celebrate();

    MiniActivities selection_ = MiniActivities::OFF;
    engine::Handle<engine::SceneObject> content_;
    bool started_ = false;
    bool finishing_ = false;
    bool reported_ = false;
    bool handedOver_ = false;
};

}  // namespace starmane

// Side-activity mode as the game plays it: the menu manager's choice, the gameplay scene's
// side-activity content with a fixture activity, its end and the reload into the story.
#include "content/stable/SideActivities.h"
#include "engine/analytics/RecordingAnalytics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Minimap.h"
#include "game/autoplay/Autoplayer.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/stable/BathActivityManager.h"
#include "game/stable/RestartSideActivityManager.h"
#include "game/stable/SideActivityManager.h"
#include "tests/content/menus/GameScenesFixture.h"
#include "tests/support/TempPath.h"

#include <fstream>
#include <memory>
#include <vector>

namespace starmane::testing {
namespace {

constexpr std::string_view kFixture = "FixtureSideActivity";

// A side activity that is over a second after it starts.
class FixtureActivity : public engine::Component {
  public:
    void started() override {
        startSequence(engine::after(1.0, [] {
            if (SideActivityManager* manager = SideActivityManager::Instance.get()) {
                manager->FinishSideActivity();
            }
        }));
    }
};

class SideActivityTest : public GameScenesTest {
  protected:
    SideActivityTest() {
        analytics_ = &engine()
                          .services()
                          .emplace<engine::EngineAnalytics, engine::RecordingEngineAnalytics>();
        engine().templates().add(std::string(kFixture), [](engine::SceneObject& root) {
            root.addComponent<FixtureActivity>();
        });
        subscriptions_.push_back(engine().scenes().sceneLoaded.subscribe(
            [this](const std::string& scene) { loads_.push_back(scene); }));
    }

    // A catalogue of the fixture activity for every side activity: the bath and the gem level
    // keep the environment, the runners and the gem level take the unicorn.
    void useFixtureCatalogue() {
        auto catalogue = std::make_shared<SideActivity>();
        const engine::Template fixture = engine().templates().find(kFixture);
        for (const MiniActivities activity :
             {MiniActivities::Gems_BonusLevel, MiniActivities::Run_BonusLevel,
              MiniActivities::Watering_BathLevel, MiniActivities::Hurdle_BonusLevel}) {
            SideActivitiesData row;
            row.ActivityState = activity;
            row.ActivityPrefab = fixture;
            row.NeedEnvironment = activity == MiniActivities::Watering_BathLevel ||
                                  activity == MiniActivities::Gems_BonusLevel;
            row.NeedPlayer = activity != MiniActivities::Watering_BathLevel;
            row.PlayerTransforms.position = {1.f, 0.f, -3.f};
            catalogue->SideActivityData.push_back(row);
        }
        engine().services().provide<SideActivity>(catalogue);
    }

    // From the menu, as the bonus-level offer's Play leaves it (after the first act, so past
    // the tutorial, unless a fresh store's stage 0 is asked for).
    void playSideActivity(MiniActivities activity, int tutorial = 3) {
        store().setInt("CurrentTut", tutorial);
        MenuManagerScript& menus = enterMenu();
        menus.SelectedMiniActivity = activity;
        menus.PlaySideActivity = true;
        loads_.clear();
        engine().scenes().loadScene("GamePlay");
        step(3);
    }

    int endEvents(std::string_view name) const {
        int count = 0;
        for (const auto& event : analytics_->events()) {
            const auto ended = event.values.find("Activity_Ended");
            count += event.name == "SideActivity" && ended != event.values.end() &&
                     ended->second == name;
        }
        return count;
    }

    int countNamed(std::string_view name) {
        int found = 0;
        for (const engine::SceneObject* root : scene().rootObjects()) {
            found += root->name() == name && !root->destroyPending();
        }
        return found;
    }

    // The story act is playing: the episode's hub with its acts, no side-activity manager.
    bool backInTheStory() {
        const GameManagerScript* hub = GameManagerScript::instance.get();
        return activeScene() == "GamePlay" && hub && !hub->levels.empty() &&
               !SideActivityManager::Instance;
    }

    std::vector<std::string> loads_;

  private:
    engine::RecordingEngineAnalytics* analytics_ = nullptr;
    std::vector<engine::Subscription> subscriptions_;
};

// Start and end of each side activity: what is hidden, the flag cleared, the celebration or
// none, the end event and the task, each once when two paths end it, and the reload into the
// story.
TEST_F(SideActivityTest, EachActivityStartsEndsOnceAndReturnsToTheStory) {
    useFixtureCatalogue();
    const struct {
        MiniActivities activity;
        const char* task;  // none for the gem level
        bool celebrates;
    } cases[] = {
        {MiniActivities::Run_BonusLevel, "TASK_RUN_BONUSLEVEL", false},
        {MiniActivities::Watering_BathLevel, "TASK_BATH_UNICORN", true},
        {MiniActivities::Hurdle_BonusLevel, "TASK_HURDLE_BONUSLEVEL", false},
        {MiniActivities::Gems_BonusLevel, nullptr, true},
    };
    for (const auto& c : cases) {
        const std::string name(miniActivityName(c.activity));
        SCOPED_TRACE(name);
        playSideActivity(c.activity);
        SideActivityManager* manager = SideActivityManager::Instance.get();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->SelectedActivity, nullptr);
        EXPECT_EQ(countNamed(std::string(kFixture) + "(Clone)"), 1);
        EXPECT_FALSE(MenuManagerScript::instance.get()->PlaySideActivity);
        GameManagerScript& hub = *GameManagerScript::instance.get();
        HUDScript& hud = *hub.HUD.get();
        const bool runner = c.activity == MiniActivities::Run_BonusLevel ||
                            c.activity == MiniActivities::Hurdle_BonusLevel;
        const bool bath = c.activity == MiniActivities::Watering_BathLevel;
        EXPECT_EQ(static_cast<bool>(hub.currentPlayer), !bath) << "the unicorn when it is needed";
        EXPECT_EQ(manager->Environment->activeSelf(), manager->SelectedActivity->NeedEnvironment);
        stepSeconds(0.6);  // the bath's HUD comes a moment later
        EXPECT_EQ(hub.vcam->object().activeSelf(), !bath);
        if (runner) {
            for (const auto* part :
                 {&hud.RightPause, &hud.RunButton, &hud.Jump, &hud.JoyStick, &hud.ObjectiveBG}) {
                EXPECT_FALSE((*part)->activeSelf()) << (*part)->name();
            }
        }
        if (bath) {
            EXPECT_TRUE(hud.ObjectiveBG->activeSelf());
            EXPECT_FALSE(hud.JoyStick->activeSelf());
            EXPECT_FALSE(hud.MiniMap->object().activeSelf());
            EXPECT_EQ(hud.Objectivebar->fillAmount(), 0.f);
        }
        ASSERT_EQ(hub.CurrentAct.get(), manager->activityContent()) << "the hub's current act";

        stepSeconds(0.5);  // the fixture ends itself, and a second path ends it again
        manager->FinishSideActivity();
        manager->SendEndingAnalytics();
        step();
        EXPECT_EQ(countNamed("LevelCompletedVFX(Clone)"), c.celebrates ? 1 : 0);
        stepSeconds(1.0);
        EXPECT_EQ(endEvents(name), 1);
        if (c.task) {
            EXPECT_EQ(store().getInt(c.task, 0), 1);
        }
        stepSeconds(6.0);  // the celebration, the fade and the loading screen
        EXPECT_TRUE(backInTheStory());
        EXPECT_EQ(loads_, std::vector<std::string>({"GamePlay", "GamePlay"}))
            << "one reload into the story";
    }
    for (const char* task :
         {"TASK_RUN_BONUSLEVEL", "TASK_BATH_UNICORN", "TASK_HURDLE_BONUSLEVEL"}) {
        EXPECT_EQ(store().getInt(task, 0), 1) << task;
    }
}

// A side activity is no act of the story, on a fresh store too: no act numbers, no run button,
// none of the first act's hints, and no story act made behind it.
TEST_F(SideActivityTest, ASideActivityShowsNothingOfTheStorysActs) {
    useFixtureCatalogue();
    for (const MiniActivities activity :
         {MiniActivities::Gems_BonusLevel, MiniActivities::Watering_BathLevel}) {
        SCOPED_TRACE(std::string(miniActivityName(activity)));
        playSideActivity(activity, 0);
        stepSeconds(0.9);  // past the HUD's own start and the tutorial's moments
        GameManagerScript& hub = *GameManagerScript::instance.get();
        HUDScript& hud = *hub.HUD.get();
        for (const engine::SceneObject* part :
             {hud.StartActNumber->object().parentObject(),
              hud.EndActNumber->object().parentObject(), hud.RunButton.get(), hud.MiniMaptut.get(),
              hud.joysticktut.get(), hud.MoveTut.get(), hud.LookPadTut.get()}) {
            EXPECT_FALSE(part->activeInHierarchy()) << part->name();
        }
        SideActivityManager* manager = SideActivityManager::Instance.get();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(hub.CurrentAct.get(), manager->activityContent()) << "no story act behind it";
    }
    EXPECT_EQ(store().getInt("CurrentTut", 0), 0) << "the first act's tutorial is still ahead";
}

// A choice with no row in the catalogue goes back to the story at once; OFF never leaves it.
TEST_F(SideActivityTest, AChoiceWithoutARowOrOffPlaysTheStory) {
    // A catalogue without a row for the hurdles.
    engine().services().provide<SideActivity>(std::make_shared<SideActivity>());
    playSideActivity(MiniActivities::Hurdle_BonusLevel);
    EXPECT_FALSE(MenuManagerScript::instance.get()->PlaySideActivity);
    stepSeconds(2.5);
    EXPECT_TRUE(backInTheStory());
    EXPECT_EQ(loads_.size(), 2u);

    playSideActivity(MiniActivities::OFF);
    EXPECT_TRUE(backInTheStory());
    EXPECT_EQ(loads_.size(), 1u);
}

// The restart trigger starts the same activity again, once, and the ending then hands nothing
// over a second time.
TEST_F(SideActivityTest, TheRestartTriggerStartsTheSameActivityAgainOnce) {
    useFixtureCatalogue();
    playSideActivity(MiniActivities::Run_BonusLevel);
    auto& trigger = scene().createObject("Restart").addComponent<RestartSideActivityManager>();
    engine::SceneObject& stranger = scene().createObject("Stone");
    trigger.triggerEnter(stranger);
    ASSERT_TRUE(GameManagerScript::instance.get()->currentPlayer);
    engine::SceneObject& unicorn = *GameManagerScript::instance.get()->currentPlayer;
    trigger.triggerEnter(unicorn);
    trigger.triggerEnter(unicorn);
    SideActivityManager::Instance.get()->SwitchScene();
    stepSeconds(1.0);
    EXPECT_EQ(loads_.size(), 2u);
    ASSERT_TRUE(SideActivityManager::Instance);
    EXPECT_EQ(SideActivityManager::Instance.get()->selection(), MiniActivities::Run_BonusLevel);
    EXPECT_EQ(countNamed(std::string(kFixture) + "(Clone)"), 1);
}

// The catalogue file: rows that name a side activity once and a registered template.
TEST_F(SideActivityTest, TheCatalogueFileIsCheckedAsItLoads) {
    const std::string fixture(kFixture);
    const struct {
        std::string json;
        std::string says;
    } cases[] = {
        {R"({"SideActivityData": {}})", "list of rows"},
        {R"({"SideActivityData": [{"ActivityState": "OFF", "ActivityPrefab": ")" + fixture +
             R"("}]})",
         "not OFF"},
        {R"({"SideActivityData": [{"ActivityState": "Swim", "ActivityPrefab": ")" + fixture +
             R"("}]})",
         "ActivityState"},
        {R"({"SideActivityData": [{"ActivityState": "Run_BonusLevel", "ActivityPrefab": "Gone"}]})",
         "\"Gone\" names no template"},
        {R"({"SideActivityData": [{"ActivityState": "Run_BonusLevel", "ActivityPrefab": ")" +
             fixture + R"("}, {"ActivityState": "Run_BonusLevel", "ActivityPrefab": ")" + fixture +
             R"("}]})",
         "a second row for \"Run_BonusLevel\""},
        {R"({"SideActivityData": [{"ActivityState": "Run_BonusLevel", "ActivityPrefab": ")" +
             fixture + R"(", "NeedPlayer": "yes"}]})",
         "NeedPlayer"},
        {R"({"SideActivityData": [{"ActivityState": "Run_BonusLevel", "ActivityPrefab": ")" +
             fixture + R"(", "PlayerTransforms": {"position": [1, 2]}}]})",
         "PlayerTransforms"},
        {R"({"SideActivityData": [{"ActivityState": "Run_BonusLevel", "ActivityPrefab": ")" +
             fixture + R"(", "Speed": 3}]})",
         "\"Speed\" is no field"},
    };
    const std::filesystem::path file = testTempPath("side_activities", ".json");
    for (const auto& c : cases) {
        std::ofstream(file) << c.json;
        const auto loaded = content::loadSideActivities(file, engine().templates());
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << c.json;
        EXPECT_NE(std::get<std::string>(loaded).find(c.says), std::string::npos)
            << std::get<std::string>(loaded);
    }
    std::ofstream(file) << R"({"SideActivityData": [{"ActivityState": "Hurdle_BonusLevel",
        "ActivityPrefab": ")" + fixture +
                               R"(", "NeedPlayer": true,
        "PlayerTransforms": {"position": [1, 2, 3], "yaw": 90}}]})";
    const auto loaded = content::loadSideActivities(file, engine().templates());
    ASSERT_TRUE(std::holds_alternative<SideActivity>(loaded)) << std::get<std::string>(loaded);
    const SideActivitiesData* row =
        std::get<SideActivity>(loaded).rowFor(MiniActivities::Hurdle_BonusLevel);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->NeedPlayer);
    EXPECT_TRUE(row->NeedEnvironment);
    EXPECT_EQ(row->PlayerTransforms.position, engine::Vec3(1.f, 2.f, 3.f));
    std::filesystem::remove(file);
}

// The shipped bath, played by the bot from the menu's choice: it sprays the wandering unicorn
// clean through the touch area, the bath ends once and the scene returns to the story.
TEST_F(SideActivityTest, TheBotWashesTheUnicornCleanAndTheStoryFollows) {
    const int tasks = GameConstants::getTaskConstant("BATH_UNICORN");
    playSideActivity(MiniActivities::Watering_BathLevel);
    autoplay::Autoplayer bot(engine(), {.acts = std::nullopt, .idleSeconds = 45.0});
    const double start = time().time();
    while (endEvents("Watering_BathLevel") == 0 && !bot.stuck() && time().time() - start < 120.0)
        step();
    ASSERT_FALSE(bot.stuck()) << bot.record().stuck;
    EXPECT_EQ(endEvents("Watering_BathLevel"), 1);
    EXPECT_EQ(GameConstants::getTaskConstant("BATH_UNICORN"), tasks + 1);
    const BathActivityManager* bath = BathActivityManager::Instance.get();
    ASSERT_NE(bath, nullptr);
    EXPECT_TRUE(bath->PlayerSparklingParticle->activeSelf()) << "the clean unicorn sparkles";
    stepSeconds(7.0);
    EXPECT_TRUE(backInTheStory());
    EXPECT_EQ(endEvents("Watering_BathLevel"), 1);
}

}  // namespace
}  // namespace starmane::testing

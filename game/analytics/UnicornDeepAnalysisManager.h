#pragma once

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "game/level/GenericSingletonClass.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace starmane {

enum class Unicorn_DeepAnalysis_Events : std::int32_t {
    FTF_Analysis = 0,
    Level_Deep_Analysis = 1,
    Rewards_Analysis = 2,
};

// The event name of a value ("FTF_Analysis", ...); empty for a value outside the list.
std::string_view eventName(Unicorn_DeepAnalysis_Events event);

enum class FTF_Analysis : std::int32_t {
    Starting_Cutscene = 0,
    Daily_Rewards = 1,
    Main_Menu = 2,
    Episode_Selection = 3,
    Level_Selection = 4,
    Character_Selection = 5,
    Objective_Menu = 6,
};

enum class Level_Deep_Analysis : std::int32_t {
    Started = 0,
    Ended = 1,
    Summary_Menu = 2,
    Egg_Menu = 3,
    InApp_Dialogue = 4,
    BonusLevel = 5,
};

enum class Rewards_Analysis : std::int32_t {
    Shop_100Gems = 0,
    Shop_1Energy = 1,
    Main_Menu_Gems = 2,
    Boost = 3,
    Skip_Level = 4,
    Claim_Double_Gems = 5,
    Egg_Add25_Percent = 6,
    Egg_Claim = 7,
    Bonus_Level = 8,
    Bonus_Level_Claim_Double = 9,
    ChestBox_Claim_Keys = 10,
    EatingMenu_Reward = 11,
};

// Holds the first-time-flow flag (the first run after installation) that the first screens
// consult, and the deep-analysis hooks the screens call. Lives for the whole run; the first
// copy stays, so a later one can never read the already-written "FTF_Analysis" and lose the
// first run's flag.
class UnicornDeepAnalysisManager : public GenericSingletonClass<UnicornDeepAnalysisManager> {
  public:
    static constexpr std::string_view singletonName = "UnicornDeepAnalysisManager";

    // True only during the first run, until a screen that reports a first-time step clears it.
    bool isFirstTimeFlow = false;

    // The three hooks take their value and, as the game stands, send nothing.
    void FTF_Analysis_Call(FTF_Analysis _state);
    void Level_Deep_Analysis(starmane::Level_Deep_Analysis _state, int LevelNumber);
    void Rewards_Analysis(starmane::Rewards_Analysis _state);

    // After 0.2 s of real time, sends the app analytics event named by `EventState` with the
    // one parameter `first_Param` = `second_Param`.
    void DeepAnalysis_Event_Call(Unicorn_DeepAnalysis_Events EventState, std::string first_Param,
                                 std::string second_Param);

    void created() override;
};

}  // namespace starmane

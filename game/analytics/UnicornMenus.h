#pragma once

#include <cstdint>

namespace starmane {

// The screen that is open, as menus and level screens record it for analytics.
enum class UnicornMenus : std::int32_t {
    Other = 0,
    Main_Menu = 1,
    Episode_Selection = 2,
    Level_Selection = 3,
    Character_Selection = 4,
    Starting_Cutscene = 5,
    Level_Cutscene = 6,
    Objective_Menu = 7,
    Pause_Menu = 8,
    Summary_Menu = 9,
    EggFilling_Menu = 10,
    SideActivity_Start_Menu = 11,
    SideActivity_Summary_Menu = 12,
    Eating_Menu = 13,
    ChestBox_Menu = 14,
    HUD_Menu = 15,
    Stable_HUD_Menu = 16,
    Shop_Menu = 17,
    Daily_Reward = 18,
    Spin_Reward_Menu = 19,
    NoVideoAlert = 20,
    InApp_Dialogue = 21,
    Setting_Menu = 22,
    Episode_Completed = 23,
};

}  // namespace starmane

#pragma once

#include <array>
#include <string_view>

// The shape kit: the generated pictures the renderer draws for an image's sprite name. A name
// outside the kit draws as a rounded rectangle, so screens name their shapes by these constants
// and a test checks that the renderer draws every one.
namespace engine::ui::shapes {

// Plain backings.
inline constexpr std::string_view Circle{"circle"};
inline constexpr std::string_view Rounded{"rounded"};
inline constexpr std::string_view Button{"button"};
// Things the player owns, spends and wins.
inline constexpr std::string_view Gem{"gem"};
inline constexpr std::string_view Heart{"heart"};
inline constexpr std::string_view Key{"key"};
inline constexpr std::string_view Coin{"coin"};
inline constexpr std::string_view Wheel{"wheel"};
inline constexpr std::string_view Bolt{"bolt"};
inline constexpr std::string_view Gift{"gift"};
inline constexpr std::string_view Chest{"chest"};
inline constexpr std::string_view Unicorn{"unicorn"};
inline constexpr std::string_view Mane{"mane"};
inline constexpr std::string_view Tail{"tail"};
inline constexpr std::string_view Wings{"wings"};
inline constexpr std::string_view Horn{"horn"};
inline constexpr std::string_view Band{"band"};
inline constexpr std::string_view Egg{"egg"};
// Signs.
inline constexpr std::string_view Star{"star"};
inline constexpr std::string_view Lock{"lock"};
inline constexpr std::string_view Gear{"gear"};
inline constexpr std::string_view Hand{"hand"};
inline constexpr std::string_view Check{"check"};
inline constexpr std::string_view Clock{"clock"};
inline constexpr std::string_view Calendar{"calendar"};
inline constexpr std::string_view Camera{"camera"};
// A video to watch, on every offer paid with one.
inline constexpr std::string_view Video{"video"};
inline constexpr std::string_view Drop{"drop"};
inline constexpr std::string_view Apple{"apple"};
// Faces.
inline constexpr std::string_view Happy{"happy"};
inline constexpr std::string_view Laugh{"laugh"};
inline constexpr std::string_view Wow{"wow"};
inline constexpr std::string_view Sleepy{"sleepy"};
inline constexpr std::string_view Love{"love"};
inline constexpr std::string_view Wink{"wink"};

inline constexpr std::array<std::string_view, 35> All{
    Circle,   Rounded, Button, Gem,   Heart, Key,   Coin, Wheel,  Bolt, Gift, Chest, Unicorn,
    Mane,     Tail,    Wings,  Horn,  Band,  Egg,   Star, Lock,   Gear, Hand, Check, Clock,
    Calendar, Camera,  Drop,   Apple, Happy, Laugh, Wow,  Sleepy, Love, Wink, Video};

}  // namespace engine::ui::shapes

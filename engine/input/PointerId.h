#pragma once

namespace engine::pointer {

// Pointer ids: the mouse is one pointer, each finger another, scripted taps their own.
inline constexpr int mouse = 0;
inline constexpr int firstTouch = 1;  // finger n is firstTouch + n
inline constexpr int firstScripted = 1000;

}  // namespace engine::pointer

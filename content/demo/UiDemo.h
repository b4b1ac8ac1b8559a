#pragma once

namespace engine {
class Engine;
}

namespace starmane::content {

// "UiDemo" (build index 51): one screen of every kind of widget, driven by mouse, touch or a
// --script of taps, drags and joystick pushes. What it does is logged and kept in the store
// ("UiDemoTaps", "UiDemoSound", "UiDemoVolume", "UiDemoItem"), so a headless run can be
// checked afterwards.
void registerUiDemo(engine::Engine& engine);

}  // namespace starmane::content

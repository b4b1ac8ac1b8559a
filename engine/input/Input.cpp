#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, Key>, static_cast<std::size_t>(Key::Count)>
    keyNames{{{"space", Key::Space},
              {"enter", Key::Enter},
              {"escape", Key::Escape},
              {"tab", Key::Tab},
              {"backspace", Key::Backspace},
              {"up", Key::Up},
              {"down", Key::Down},
              {"left", Key::Left},
              {"right", Key::Right},
              {"w", Key::W},
              {"a", Key::A},
              {"s", Key::S},
              {"d", Key::D},
              {"q", Key::Q},
              {"e", Key::E},
              {"r", Key::R},
              {"f", Key::F},
              {"p", Key::P},
              {"m", Key::M},
              {"0", Key::Num0},
              {"1", Key::Num1},
              {"2", Key::Num2},
              {"3", Key::Num3},
              {"4", Key::Num4},
              {"5", Key::Num5},
              {"6", Key::Num6},
              {"7", Key::Num7},
              {"8", Key::Num8},
              {"9", Key::Num9},
              {"f1", Key::F1},
              {"f11", Key::F11},
              {"shift", Key::Shift},
              {"ctrl", Key::Ctrl}}};

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
    auto it = std::find_if(keyNames.begin(), keyNames.end(),
                           [name](const auto& entry) { return entry.first == name; });
    if (it == keyNames.end()) return std::nullopt;
    return it->second;
}

std::string_view keyName(Key key) {
    auto it = std::find_if(keyNames.begin(), keyNames.end(),
                           [key](const auto& entry) { return entry.second == key; });
    return it == keyNames.end() ? std::string_view("?") : it->first;
}

void Input::press(Key key) {
    auto& s = state(key);
    if (!s.held) s.down = true;
    s.held = true;
}

void Input::release(Key key) {
    auto& s = state(key);
    if (s.held) s.up = true;
    s.held = false;
}

void Input::beginFrame() {
    // Edges reported before this frame began were seen by the previous frame's readers.
    for (auto& s : keys_) {
        s.down = false;
        s.up = false;
    }
}

}  // namespace engine

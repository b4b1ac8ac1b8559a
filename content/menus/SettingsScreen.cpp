#include "content/menus/MenuScreenBuilders.h"

#include "content/menus/ScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/state/GameConstants.h"

#include <array>
#include <utility>

namespace starmane::content::menus {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;

void buildSettings(SceneObject& root) {
    screenCanvas(root, order::dialog);
    SceneObject& panel =
        dialogPanel(root, tr(root.engine(), "Settings", "Settings"), {720.f, 480.f});
    const std::array<std::pair<const char*, const char*>, 4> faces{{
        {"soundon", "Sound: on"},
        {"soundoff", "Sound: off"},
        {"musicon", "Music: on"},
        {"musicff", "Music: off"},
    }};
    const bool soundOn = GameConstants::getSoundEffect() == 0;
    const bool musicOn = GameConstants::getSoundEffectBG() == 0;
    for (int i = 0; i < 4; ++i) {
        const bool sound = i < 2;
        const bool onFace = i % 2 == 0;
        ui::Button& face = button(panel, faces[static_cast<std::size_t>(i)].first,
                                  {Vec2(0.5f), Vec2(360.f, 80.f), Vec2(0.f, sound ? -40.f : 70.f)},
                                  faces[static_cast<std::size_t>(i)].second,
                                  onFace ? palette::accept : palette::card);
        face.object().setActive(onFace == (sound ? soundOn : musicOn));
    }
    closesDialog(closeButton(panel), root, UnicornMenus::Setting_Menu);
}

}  // namespace starmane::content::menus

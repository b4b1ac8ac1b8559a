/*
 * Builds the settings dialog: a switch row each for sound effects and music, a block of language
 * buttons and a close button, with their handles stored in the Settings component on the root.
 * switchRow returns both faces of a switch for buildSettings to store, while languageRow adds to
 * the component's list itself.
 */
#include "content/menus/MenuScreenBuilders.h"

#include "content/menus/ScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/i18n/Localization.h"
#include "game/menus/Settings.h"

#include <algorithm>
#include <string>

namespace starmane::content::menus {
namespace {

namespace ui = engine::ui;

// One switch row: its name on the left, and on the right the two faces in the same place
// (the dialog shows the one that matches the stored switch).
struct SwitchFaces {
    ui::Button* on;
    ui::Button* off;
};

SwitchFaces switchRow(SceneObject& panel, std::string name, std::string title, float y,
                      const char* onName, const char* offName) {
    const engine::Engine& engine = panel.engine();
    label(panel, std::move(name), {Vec2(0.5f, 0.f), Vec2(330.f, 70.f), Vec2(-135.f, y)},
          std::move(title), 34.f);
    const Place face{Vec2(0.5f, 0.f), Vec2(220.f, 76.f), Vec2(200.f, y)};
    return {&menus::button(panel, onName, face, tr(engine, "On", "On"), palette::accept),
            &menus::button(panel, offName, face, tr(engine, "Off", "Off"), palette::card)};
}

// The shipped languages by their own names; the current one stands out.
void languageRow(SceneObject& panel, Settings& settings, float y) {
    const engine::Engine& engine = panel.engine();
    label(panel, "LanguageTitle", {Vec2(0.5f, 0.f), Vec2(620.f, 50.f), Vec2(0.f, y)},
          tr(engine, "Language", "Language"), 30.f);
    const auto* localization = engine::i18n::Localization::of(engine);
    // Without a Localization the block ends at its title and languageButtons stays empty.
    if (!localization) return;
    const auto languages = localization->languages();
    const int count = static_cast<int>(languages.size());
    // Six languages give a row of four and a row of two. Four cells of 168 take 672 of the 680
    // width, and two rows of 76 take 152 of the 160 height, so a third row would not fit. With no
    // languages columns is 0, but then the loop never asks for a cell.
    const int columns = std::min(count, 4);
    SceneObject& row = engine::ui::widgets::rect(
        panel, "Languages", {Vec2(0.5f, 0.f), Vec2(680.f, 160.f), Vec2(0.f, y + 90.f)});
    for (int i = 0; i < count; ++i) {
        const engine::i18n::Language& language = languages[static_cast<std::size_t>(i)];
        // Compared once, while building, so a later change of language does not move the highlight
        // by itself.
        const bool current = language.code == localization->language();
        ui::Button& choice =
            button(row, language.code,
                   {Vec2(0.5f), Vec2(156.f, 64.f), gridCell(i, columns, count, Vec2(168.f, 76.f))},
                   language.name, current ? palette::primary : palette::secondary);
        // The code is kept beside the handle so that a button can be matched to its language.
        settings.languageButtons.push_back({language.code, handle(choice)});
    }
}

}  // namespace

void buildSettings(SceneObject& root) {
    screenCanvas(root, order::dialog);
    const engine::Engine& engine = root.engine();
    SceneObject& panel = dialogPanel(root, tr(engine, "Settings", "Settings"), {760.f, 520.f});
    auto& settings = root.addComponent<Settings>();
    const SwitchFaces effects =
        switchRow(panel, "EffectsTitle", tr(engine, "SoundEffects", "Sound effects"), 140.f,
                  "soundon", "soundoff");
    const SwitchFaces music =
        switchRow(panel, "MusicTitle", tr(engine, "Music", "Music"), 235.f, "musicon", "musicff");
    settings.soundon = handle(*effects.on);
    settings.soundoff = handle(*effects.off);
    settings.musicon = handle(*music.on);
    settings.musicff = handle(*music.off);
    // The language block is centred 90 below this y, at 410, and is 160 high, so it ends at 490 in
    // the 520 high panel.
    languageRow(panel, settings, 320.f);
    settings.CloseButton = handle(closeButton(panel));
}

}  // namespace starmane::content::menus

#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "game/menus/MenuScreen.h"

#include <string>
#include <string_view>
#include <vector>

namespace starmane {

// The settings dialog over the current screen: the effects and music switches, each shown by
// the face of its state (tapping a face flips the switch and shows the other face), and the
// language choice, which rebuilds the menu in the new language.
class Settings : public MenuScreen {
  public:
    // Set by a language change: the menu it rebuilds opens the settings again over its first
    // screen, so the player sees the choice take effect where it was made.
    static inline bool ReopenAfterReload = false;

    // The switch faces: effects on / off, music on / off.
    engine::Handle<engine::ui::Button> soundon;
    engine::Handle<engine::ui::Button> soundoff;
    engine::Handle<engine::ui::Button> musicon;
    engine::Handle<engine::ui::Button> musicff;
    engine::Handle<engine::ui::Button> CloseButton;

    // One button per shipped language.
    struct LanguageButton {
        std::string code;
        engine::Handle<engine::ui::Button> button;
    };
    std::vector<LanguageButton> languageButtons;

    void created() override;

    void OnSound();
    void OffSound();
    // As the switch is named: OnSBGound turns the music off, OffBGSound turns it on.
    void OnSBGound();
    void OffBGSound();
    void backtomainmenu();
    void backtomainmenuWithLangChange();
    // Switches to a loaded language other than the current one and rebuilds the menu in it.
    void chooseLanguage(std::string_view code);

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Setting_Menu; }

  private:
    void showFaces();
    bool leaving_ = false;
};

}  // namespace starmane

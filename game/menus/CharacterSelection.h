#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Singleton.h"
#include "game/menus/MenuScreen.h"

namespace starmane {

// Between the act selection and the act: picks the unicorn and starts.
class CharacterSelection : public MenuScreen {
  public:
    static inline engine::SingletonSlot<CharacterSelection> Instance;

    engine::Handle<engine::ui::Button> StartLevelreal;
    engine::Handle<engine::ui::Button> BackButton;

    void LetsStart();
    void LetsBack();

    void created() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Character_Selection; }

  private:
    engine::Sequence startAct();
    bool starting_ = false;
};

}  // namespace starmane

/*
 * Drives the settings dialog in the real menu scene by taps: the sound and music switches and the
 * language buttons. A test enters the menu, opens the dialog through the main menu's button, then
 * compares the faces shown with the stored values, the sound manager's switches or the mixer's
 * output. The stored switches are off flags: 1 means off, while 0 or nothing stored means on. A
 * language change rebuilds the menu and the dialog, so pointers taken before it must not be used
 * afterwards.
 */
#include "content/sound/GameSounds.h"
#include "engine/audio/Audio.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Settings.h"
#include "game/state/SoundManager.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using starmane::GameConstants;
using starmane::MenuManagerScript;
using starmane::Settings;
using starmane::UnicornMenus;

constexpr const char* kDialog = "Settings(Clone)/Panel/";

// The game's menu scene with its real sound manager over a headless mixer.
class SettingsTest : public starmane::testing::GameScenesTest {
  protected:
    SettingsTest() {
        audio = &engine().services().emplace<engine::Audio, engine::Audio>(engine());
        engine().addSystem(*audio);
        // Again, now that there is a mixer to put the clips into.
        starmane::content::registerGameSounds(engine());
    }
    // Runs before the base fixture's destructor, so the engine has let go of the audio system
    // before its own teardown begins.
    ~SettingsTest() override { engine().removeSystem(*audio); }

    Settings& openFromMainMenu() {
        step();
        const engine::ui::TapResult opened =
            engine::ui::tapObject(starmane::MainMenu::Instance.get()->SettingsButton->object());
        EXPECT_TRUE(opened) << opened.reason;
        step();
        Settings* settings = scene().findComponent<Settings>();
        EXPECT_NE(settings, nullptr);
        return *settings;
    }

    // Which of the four faces show, in the order soundon, soundoff, musicon, musicff.
    std::array<bool, 4> faces(const Settings& settings) {
        std::array<bool, 4> shown{};
        const std::array faceButtons{&settings.soundon, &settings.soundoff, &settings.musicon,
                                     &settings.musicff};
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // An empty handle counts as a hidden face instead of being dereferenced, and a face
            // under a hidden parent counts as hidden too.
            shown[i] = *faceButtons[i] && (*faceButtons[i])->object().activeInHierarchy();
        }
        return shown;
    }

    // The loudest sample the mixer makes over the next tenth of a second (once the clips are
    // made: one played sooner stands in silent).
    float loudness() {
        audio->finishClips();
        // 4410 frames of two interleaved samples, a tenth of a second at 44.1 kHz. The peak covers
        // both channels, so it is exactly 0 only when every sample is.
        std::vector<float> stereo(2 * 4410);
        audio->mixer().mix(stereo.data(), 4410);
        float peak = 0.f;
        for (const float sample : stereo) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        for (const auto* text : scene().findComponents<engine::ui::Text>()) {
            if (!text->text.empty()) texts.push_back(text->text);
        }
        return texts;
    }

    // Borrowed: the engine's services hold the object, and the constructor sets this pointer
    // before a test body runs.
    engine::Audio* audio = nullptr;
};

TEST_F(SettingsTest, TheFacesShowTheStoredSwitchesAndAFreshInstallHasBothOn) {
    struct Case {
        int effects;  // -1: never stored (a fresh install)
        int music;
        std::array<bool, 4> faces;
    };
    const Case cases[] = {
        {-1, -1, {true, false, true, false}},
        {1, 0, {false, true, true, false}},
        {0, 1, {true, false, false, true}},
        {1, 1, {false, true, false, true}},
    };
    // The order of the rows matters. A value of -1 skips the write but erases nothing, so the
    // fresh install has to come before the rows that store something. In the second row effects 1
    // and music 0 give soundoff and musicon.
    for (const Case& c : cases) {
        if (c.effects >= 0) GameConstants::updateSoundEffect(c.effects);
        if (c.music >= 0) GameConstants::updateSoundEffectBG(c.music);
        // The values are stored before the menu is entered, so the faces can only come from the
        // store.
        enterMenu();
        const Settings& settings = openFromMainMenu();
        EXPECT_EQ(faces(settings), c.faces) << "effects " << c.effects << ", music " << c.music;
    }
}

TEST_F(SettingsTest, EachFaceFlipsItsSwitchStoresItAndShowsTheOtherFace) {
    struct Case {
        const char* face;
        const char* key;
        int stored;
        std::array<bool, 4> faces;
    };
    // Pressed in this order: each case starts where the one before left off.
    const Case cases[] = {
        {"soundon", "SoundEffect", 1, {false, true, true, false}},
        {"musicon", "SoundEffectBG", 1, {false, true, false, true}},
        {"soundoff", "SoundEffect", 0, {true, false, false, true}},
        {"musicff", "SoundEffectBG", 0, {true, false, true, false}},
    };
    enterMenu();
    const Settings& settings = openFromMainMenu();
    const starmane::SoundManager& sound = *starmane::SoundManager::instance.get();
    for (const Case& c : cases) {
        // The first press finds both switches on: soundon stores SoundEffect 1 and gives way to
        // soundoff, while musicon stays as it was. After the fourth press both switches are back
        // at 0.
        tap(std::string(kDialog) + c.face);
        // The default of -1 keeps a key that was never written from passing as a stored 0.
        EXPECT_EQ(store().getInt(c.key, -1), c.stored) << c.face;
        EXPECT_EQ(faces(settings), c.faces) << c.face;
        // The manager's own copy has to follow the store, otherwise a press would take effect only
        // after the value is read again.
        const int managerSwitch =
            std::string_view(c.key) == "SoundEffect" ? sound.soundEffectOff : sound.musicOff;
        EXPECT_EQ(managerSwitch, c.stored) << c.face;
    }
}

TEST_F(SettingsTest, MusicTurnedOffIsSilentAndReopeningShowsTheMusicOffFace) {
    MenuManagerScript& menus = enterMenu();
    stepSeconds(0.5);
    ASSERT_EQ(audio->currentMusic(), "") << "the menu music is a sound manager track";
    // Hearing the music first gives the silence checked later its meaning.
    EXPECT_GT(loudness(), 0.01f) << "the menu music plays";
    openFromMainMenu();
    tap(std::string(kDialog) + "musicon");
    tap(std::string(kDialog) + "CloseButton");
    EXPECT_EQ(scene().findComponent<Settings>(), nullptr);
    EXPECT_EQ(menus.CurrentScreen, UnicornMenus::Main_Menu);
    stepSeconds(1.0);  // the button's click dies away
    EXPECT_EQ(loudness(), 0.f);

    const Settings& reopened = openFromMainMenu();
    EXPECT_EQ(faces(reopened), (std::array{true, false, false, true}));
    // The next visit to the menu stays silent too.
    enterMenu();
    stepSeconds(1.0);
    EXPECT_EQ(loudness(), 0.f);
}

TEST_F(SettingsTest, ALanguageRebuildsTheMenuInItAndTheSettingsStayOpenOverIt) {
    const auto& localization = *engine::i18n::Localization::of(engine());
    std::vector<std::string> rawTerms;
    // Collects the terms whose English text differs from the key. Only these can be recognised on
    // screen as untranslated; a term that reads the same as its English text would raise false
    // alarms.
    for (const std::string& term : localization.terms("en")) {
        if (localization.translate(term) != term) rawTerms.push_back(term);
    }
    enterMenu();
    const Settings* shown = &openFromMainMenu();
    tap(std::string(kDialog) + "Languages/en");
    // The same address means the dialog was neither closed nor built again.
    EXPECT_EQ(scene().findComponent<Settings>(), shown) << "the language in use changes nothing";

    // English is in use at the start and comes last here, so each tap asks for a language other
    // than the current one and has to cause a rebuild.
    for (const char* code : {"es", "fr", "de", "en"}) {
        SCOPED_TRACE(code);
        // Kept for its address only: the rebuild replaces this menu, so it must not be read
        // afterwards.
        const starmane::MainMenu* before = starmane::MainMenu::Instance.get();
        tap(std::string(kDialog) + "Languages/" + code);
        step(2);
        ASSERT_EQ(localization.language(), code);
        EXPECT_EQ(store().getString("Language", ""), code);
        ASSERT_TRUE(starmane::MainMenu::Instance);
        EXPECT_NE(starmane::MainMenu::Instance.get(), before) << "the menu was rebuilt";
        // The dialog is there again, built in the new language, over the rebuilt menu.
        const std::vector<Settings*> open = scene().findComponents<Settings>();
        ASSERT_EQ(open.size(), 1u);
        const auto* title = scene().findPath(std::string(kDialog) + "Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getComponent<engine::ui::Text>()->text,
                  localization.translate("Settings"));
        // Nothing has been switched off in this test, so both on faces must survive the rebuild.
        EXPECT_EQ(faces(*open.front()), (std::array{true, false, true, false}));
        EXPECT_EQ(MenuManagerScript::instance.get()->CurrentScreen, UnicornMenus::Setting_Menu);
        for (const std::string& text : shownTexts()) {
            // A text that opens with '[' or equals a raw term counts as untranslated. Calling
            // front() is valid because shownTexts leaves out empty strings.
            EXPECT_NE(text.front(), '[') << text;
            EXPECT_EQ(std::count(rawTerms.begin(), rawTerms.end(), text), 0) << text;
        }
    }
    // Closing it gives the rebuilt menu back, and the next visit opens no settings by itself.
    tap(std::string(kDialog) + "CloseButton");
    step();
    EXPECT_EQ(scene().findComponent<Settings>(), nullptr);
    EXPECT_EQ(MenuManagerScript::instance.get()->CurrentScreen, UnicornMenus::Main_Menu);
    enterMenu();
    EXPECT_EQ(scene().findComponent<Settings>(), nullptr);
}

}  // namespace

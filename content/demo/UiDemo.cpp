/*
 * Builds a one-screen scene of widgets and wires them to a small component that reacts to them.
 * The builder creates the objects and stores their handles in the component; when it starts, it
 * subscribes to the widgets' events, and its per-frame step moves a ball from the Move axis. Taps,
 * sound and volume changes and list picks end in a write to the key-value store, while a language
 * pick goes to the localization service instead. Handles are checked before use, so a widget that
 * was not set is skipped.
 */
#include "content/demo/UiDemo.h"

#include "content/scenes/SceneList.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

#include <string>

namespace starmane::content {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
using engine::Vec2;

// Saves after each write, so a value does not wait for a later save call. Without a store service
// the value is silently dropped.
void remember(engine::Engine& engine, std::string_view key, int value) {
    if (auto* store = engine.service<engine::KeyValueStore>()) {
        store->setInt(key, value);
        store->save();
    }
}

// The text starts empty and its term sits in a LocalizedText on the same object. The returned text
// can still be styled by the caller, as the sound label does with its alignment.
ui::Text& localizedLabel(engine::SceneObject& parent, std::string term, float fontSize) {
    ui::Text& text = widgets::text(parent, "Label", "", fontSize);
    text.object().addComponent<engine::i18n::LocalizedText>().term = std::move(term);
    return text;
}

// Wires the demo's widgets to what they show and keep.
class UiDemoScreen : public engine::Component {
  public:
    // The builder must fill these handles before started() runs, because that is the one place
    // that subscribes; a button or toggle set later would get no handler.
    engine::Handle<ui::Button> tapButton;
    engine::Handle<ui::Text> counter;
    engine::Handle<ui::Toggle> sound;
    engine::Handle<ui::Slider> volume;
    engine::Handle<ui::Text> volumeText;
    engine::Handle<ui::ScrollView> list;
    engine::Handle<ui::Dropdown> language;
    engine::Handle<ui::Joystick> stick;
    engine::Handle<ui::Image> gauge;
    engine::Handle<engine::SceneObject> ball;

    void started() override {
        const auto self = handleTo(*this);
        if (tapButton) tapButton->onClick.subscribe(self, [this] { tapped(); });
        if (sound) {
            sound->onValueChanged.subscribe(self, [this](bool on) {
                engine::log::info("ui demo: sound {}", on ? "on" : "off");
                remember(engine(), "UiDemoSound", on ? 1 : 0);
            });
        }
        if (volume) {
            volume->onValueChanged.subscribe(self, [this](float value) { showVolume(value); });
            // No change event has come yet, so this call fills the label and stores the starting
            // value (5 in this scene) without user input.
            showVolume(volume->value());
        }
        wireListItems(self);
        wireLanguages(self);
        animateGauge();
        showCount();
    }

    void frame() override {
        auto* input = engine().service<engine::Input>();
        if (!input || !ball) return;
        // The stick (or WASD) rolls the ball across the ground below the screen.
        const Vec2 move = input->axis("Move");
        // Scaling by frame time keeps the speed independent of frame rate: an axis value of 1
        // moves 4 units a second, or 0.08 in a 0.02 second frame. The axis y goes to world z, so
        // the ball keeps its height.
        const float speed = 4.f * engine().time().delta();
        ball->transform().translate({move.x * speed, 0.f, move.y * speed});
    }

  private:
    void tapped() {
        // The count starts at zero with each screen and is not read back from the store, so the
        // first tap of a new run stores 1 over the old total.
        ++taps_;
        engine::log::info("ui demo: tapped {} times", taps_);
        remember(engine(), "UiDemoTaps", taps_);
        showCount();
        if (counter) {
            auto& tweens = engine::tween::Tweens::install(engine());
            engine::SceneObject& label = counter->object();
            label.transform().setLocalScale(engine::Vec3(1.3f, 1.3f, 1.f));
            // A second tap can come within the 0.3 second tween. Cancelling first keeps an older
            // tween from working against the new one, which brings the label from 1.3 back to 1.
            tweens.cancel(label);
            tweens.scale(label, engine::Vec3(1.f), 0.3f).ease(engine::tween::Ease::OutBack);
        }
    }

    void showCount() {
        if (!counter) return;
        const auto* localization = engine::i18n::Localization::of(engine());
        // The counter joins a word with a number and has no LocalizedText, so the word is looked
        // up here and showCount must run again after a language change.
        const std::string word = localization ? localization->translate("UiDemoTaps") : "Taps";
        counter->text = engine::format("{}: {}", word, taps_);
    }

    void showVolume(float value) {
        // The label rounds but the stored integer truncates: 4.6 would show 5 and store 4. The
        // slider's whole numbers keep the two equal.
        if (volumeText) volumeText->text = engine::format("{:.0f}", value);
        remember(engine(), "UiDemoVolume", static_cast<int>(value));
    }

    void wireListItems(const engine::Handle<UiDemoScreen>& self) {
        if (!list || !list->content) return;
        for (const engine::SceneObject* item : list->content->object().transform().children()) {
            auto* button = item->getComponent<ui::Button>();
            if (!button) continue;
            // "Item12" gives 12. std::stoi throws when no number follows the first four
            // characters, so button names in this list must keep the builder's pattern.
            const int index = std::stoi(item->name().substr(4));  // "Item<i>"
            button->onClick.subscribe(self, [this, index] {
                engine::log::info("ui demo: picked item {}", index);
                remember(engine(), "UiDemoItem", index);
            });
        }
    }

    void wireLanguages(const engine::Handle<UiDemoScreen>& self) {
        auto* localization = engine::i18n::Localization::of(engine());
        // Without localization the dropdown keeps the single entry the builder gave it.
        if (!language || !localization) return;
        // Kept as a member because the callback later turns the picked index back into a code.
        // Options are pushed in the same order, so option i stands for languages_[i].
        languages_ = localization->languages();
        language->options.clear();
        int current = 0;
        for (const auto& entry : languages_) {
            // The size before the push is the index this entry is about to get. If no code
            // matches, entry 0 is selected.
            if (entry.code == localization->language())
                current = static_cast<int>(language->options.size());
            language->options.push_back(entry.name);
        }
        // Set before subscribing, so the handler below does not run for the initial selection.
        language->setValue(current, false);
        language->onValueChanged.subscribe(self, [this](int index) {
            auto* loc = engine::i18n::Localization::of(engine());
            if (!loc || index >= static_cast<int>(languages_.size())) return;
            loc->setLanguage(languages_[static_cast<std::size_t>(index)].code);
            engine::log::info("ui demo: language {}", loc->language());
            showCount();
        });
    }

    void animateGauge() {
        if (!gauge) return;
        auto& tweens = engine::tween::Tweens::install(engine());
        tweens
            .value(
                0.f, 1.f, 2.f,
                [image = gauge](float fill) {
                    // The tween may still step after the image is gone, so the lambda holds a
                    // handle and tests it each time.
                    if (image) image->setFillAmount(fill);
                },
                gauge->object().handle())
            .ease(engine::tween::Ease::InOutSine)
            .loops(0, engine::tween::LoopType::PingPong);
    }

    int taps_ = 0;
    std::vector<engine::i18n::Language> languages_;
};

void buildUiDemo(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    ui::UiSystem::install(engine);
    engine::tween::Tweens::install(engine);

    engine::SceneObject& ball = scene.createObject("Ball");
    engine::SceneObject& canvas = widgets::canvas(scene, "Canvas");
    auto& screen = canvas.addComponent<UiDemoScreen>();
    screen.ball = ball.handle();

    // A look pad under everything else, so drags on empty screen space turn the view.
    widgets::touchPad(canvas, "LookPad", {{0.5f, 0.5f}, {1280, 720}, {}});

    localizedLabel(widgets::rect(canvas, "Title", {{0.5f, 0.f}, {800, 70}, {0, 50}}), "UiDemoTitle",
                   44);

    auto& tap = widgets::button(canvas, "TapButton", {{0.2f, 0.3f}, {260, 90}, {}}, "");
    localizedLabel(tap.object(), "UiDemoTap", 32);
    screen.tapButton = handleTo(tap);
    screen.counter =
        handleTo(widgets::text(canvas, "Counter", {{0.2f, 0.3f}, {260, 50}, {0, 80}}, "", 30));

    auto& sound = widgets::toggle(canvas, "SoundToggle", {{0.2f, 0.5f}, {260, 64}, {}}, "", true);
    localizedLabel(sound.object(), "Sound", 28).horizontalAlign = ui::HorizontalAlign::Center;
    screen.sound = handleTo(sound);

    auto& volume =
        widgets::slider(canvas, "VolumeSlider", {{0.2f, 0.58f}, {300, 28}, {}}, 0, 10, 5);
    volume.wholeNumbers = true;
    screen.volume = handleTo(volume);
    screen.volumeText =
        handleTo(widgets::text(canvas, "VolumeValue", {{0.2f, 0.58f}, {80, 40}, {200, 0}}, "", 26));

    auto& list = widgets::scrollView(canvas, "List", {{0.5f, 0.5f}, {320, 360}, {0, 20}});
    list.snapToPages = false;
    for (int i = 0; i < 20; ++i) {
        // The name must be four letters and then the index, since wireListItems parses it.
        widgets::button(list.content->object(), "Item" + std::to_string(i), {{0, 0}, {0, 60}, {}},
                        fmt::format("#{}", i), {0.3f, 0.35f, 0.55f, 1.f});
    }
    screen.list = handleTo(list);

    screen.language = handleTo(
        widgets::dropdown(canvas, "LanguageDropdown", {{0.82f, 0.3f}, {300, 64}, {}}, {"English"}));

    auto& gauge = widgets::image(canvas, "Gauge", {{0.82f, 0.6f}, {140, 140}, {}},
                                 {1.f, 0.8f, 0.2f, 1.f}, "circle");
    gauge.fillMethod = ui::FillMethod::Radial;
    screen.gauge = handleTo(gauge);

    auto& map = widgets::minimap(canvas, "Minimap", {{1.f, 0.f}, {160, 160}, {-100, 100}});
    // The map is centred on an object that nothing here moves, so the ball shows as a target
    // moving against a fixed centre.
    engine::SceneObject& origin = scene.createObject("MapCentre");
    map.player = origin.handle();
    map.worldRadius = 20.f;
    map.targets = {{ball.handle()}};

    screen.stick =
        handleTo(widgets::joystick(canvas, "Joystick", {{0.f, 1.f}, {220, 220}, {150, -150}}));
}

}  // namespace

void registerUiDemo(engine::Engine& engine) {
    engine.scenes().registerScene("UiDemo", buildIndexOf("UiDemo"), buildUiDemo);
}

}  // namespace starmane::content

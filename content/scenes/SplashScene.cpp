/*
 * Reads the launch splash's settings from JSON and builds the screen they drive. Settings pass
 * from the file to readSettings, which checks them, then through loadSplashConfig as either a
 * config or an error text, and shippedSplashConfig turns an error into the defaults.
 * buildTrackingSplash lays the launch card, puts the manager on its canvas and gives it the
 * settings, the panel and the buttons. The manager has to exist before the panel, because
 * trackingPanel stores the button handles in it.
 */
#include "content/scenes/SplashScene.h"

#include "content/ContentPaths.h"
#include "content/JsonFile.h"
#include "content/menus/ScreenKit.h"
#include "content/ui/Icons.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/menus/GameAppTrackingDialogManager.h"

#include <array>

namespace starmane::content {
namespace {

using namespace menus;
using engine::SceneObject;
namespace widgets = engine::ui::widgets;

// Longer than this and a player would think the game hung.
constexpr int kLongestLoadingTime = 30;

// Copies the settings present in the document into config and returns an empty string, or returns
// the first problem found. A missing key keeps the value config came with. Settings are written as
// they are read, so a bad loadingTime can leave showTrackingPrompt already changed;
// loadSplashConfig drops the config in that case.
std::string readSettings(const nlohmann::json& document, SplashConfig& config) {
    if (!document.is_object()) return "expected an object";
    if (const auto shown = document.find("showTrackingPrompt"); shown != document.end()) {
        if (!shown->is_boolean()) return "showTrackingPrompt must be true or false";
        config.showTrackingPrompt = shown->get<bool>();
    }
    if (const auto time = document.find("loadingTime"); time != document.end()) {
        // The type test comes first because get<int> throws on text. 0 and 30 pass; 31, -1 and 2.5
        // are refused, and so is 2.0, which the JSON library holds as a float.
        if (!time->is_number_integer() || time->get<int>() < 0 ||
            time->get<int>() > kLongestLoadingTime) {
            return engine::format("loadingTime must be whole seconds from 0 to {}",
                                  kLongestLoadingTime);
        }
        config.loadingTime = time->get<int>();
    }
    return {};
}

// A halo, a disc and a big star with sparkles, over the game's name.
void gameLogo(SceneObject& parent) {
    SceneObject& logo =
        widgets::rect(parent, "logo", {Vec2(0.5f, 0.4f), Vec2(420.f, 360.f), Vec2(0.f)});
    // Halo, disc and star share one anchor and shrink from 260 to 200 to 150, so the halo shows as
    // a rim 30 units wide around the disc.
    picture(logo, "Halo", {Vec2(0.5f, 0.36f), Vec2(260.f), Vec2(0.f)}, "circle",
            engine::Color(0.96f, 0.45f, 0.72f, 0.35f));
    picture(logo, "Disc", {Vec2(0.5f, 0.36f), Vec2(200.f), Vec2(0.f)}, "circle", palette::card);
    picture(logo, "Star", {Vec2(0.5f, 0.36f), Vec2(150.f), Vec2(0.f)}, "star", palette::gold);
    const std::array<Vec2, 3> sparkles{Vec2(-130.f, -90.f), Vec2(140.f, -60.f), Vec2(115.f, 70.f)};
    for (std::size_t i = 0; i < sparkles.size(); ++i) {
        picture(logo, numbered("Sparkle", static_cast<int>(i)),
                {Vec2(0.5f, 0.36f), Vec2(i == 1 ? 44.f : 32.f), sparkles[i]}, "star",
                engine::Color(1.f, 0.95f, 0.75f, 1.f));
    }
    // A soft shadow under the name keeps it readable over the halo.
    label(logo, "Shadow", {Vec2(0.5f, 0.86f), Vec2(620.f, 110.f), Vec2(4.f, 5.f)}, "Starmane", 88.f)
        .color = palette::shade;
    label(logo, "Title", {Vec2(0.5f, 0.86f), Vec2(620.f, 110.f), Vec2(0.f)}, "Starmane", 88.f);
}

// The pre-prompt: why the game asks, and the two answers.
SceneObject& trackingPanel(SceneObject& canvas, GameAppTrackingDialogManager& manager) {
    const engine::Engine& engine = canvas.engine();
    SceneObject& widget = widgets::fill(canvas, "AppTrackingWidget");
    SceneObject& panel = dialogPanel(
        widget, tr(engine, "TrackingTitle", "A question for grown-ups"), {820.f, 520.f});
    picture(panel, "privacy", {Vec2(0.5f, 0.f), Vec2(84.f), Vec2(-70.f, 145.f)}, "lock",
            palette::secondary);
    iconImage(panel, "gems", {Vec2(0.5f, 0.f), Vec2(84.f), Vec2(70.f, 145.f)}, Icon::Gem);
    label(panel, "description", {Vec2(0.5f, 0.f), Vec2(700.f, 170.f), Vec2(0.f, 295.f)},
          tr(engine, "TrackingText",
             "Starmane is free thanks to ads. May we use this device's activity to choose ads "
             "that suit you better? The game plays the same either way."),
          28.f);
    // Both buttons are 260 wide and sit 300 apart, which leaves a gap of 40 between them.
    const Vec2 size(260.f, 80.f);
    manager.noButton =
        handle(button(panel, "noButton", {Vec2(0.5f, 1.f), size, Vec2(-150.f, -64.f)},
                      tr(engine, "TrackingNo", "No, thanks"), palette::card));
    manager.yesButton =
        handle(button(panel, "yesButton", {Vec2(0.5f, 1.f), size, Vec2(150.f, -64.f)},
                      tr(engine, "TrackingYes", "Allow"), palette::accept));
    widget.setActive(false);
    return widget;
}

}  // namespace

SplashConfigOrError loadSplashConfig(const std::filesystem::path& file) {
    auto document = readJsonFile(file);
    if (auto* error = std::get_if<std::string>(&document)) return *error;
    SplashConfig config;
    if (std::string error = readSettings(std::get<nlohmann::json>(document), config);
        !error.empty()) {
        // readSettings knows nothing of the file, so the path is put in front of its message here.
        return engine::format("{}: {}", file.string(), error);
    }
    return config;
}

// One bad setting costs the whole file: with showTrackingPrompt true and loadingTime 31 the result
// is no panel and 2 seconds, not the panel with a default time.
SplashConfig shippedSplashConfig() {
    auto loaded = loadSplashConfig(contentFile("scenes/splash.json"));
    if (auto* config = std::get_if<SplashConfig>(&loaded)) return *config;
    engine::log::error("{}; the splash goes on without the tracking pre-prompt",
                       std::get<std::string>(loaded));
    return SplashConfig{};
}

SceneObject& buildLaunchCard(engine::Scene& scene) {
    SceneObject& canvas = scene.createObject("Canvas");
    screenCanvas(canvas, 0, ScreenKind::Overlay);
    backdrop(canvas, engine::Color(0.24f, 0.16f, 0.42f, 1.f));
    gameLogo(canvas);
    return canvas;
}

void buildTrackingSplash(engine::Scene& scene, const SplashConfig& config) {
    SceneObject& canvas = buildLaunchCard(scene);
    auto& manager = canvas.addComponent<GameAppTrackingDialogManager>();
    manager.loadingTime = config.loadingTime;
    manager.showPrePrompt = config.showTrackingPrompt;
    manager.appTrackingWidget = trackingPanel(canvas, manager).handle();
    SceneObject& companion = scene.createObject("AppTrackingObject", &canvas);
    manager.AppTrackingObject = handle(companion.addComponent<AppTrackingTransparencyExample>());
    // Switched off only after its component is added and the handle stored; the manager reaches it
    // through that handle.
    companion.setActive(false);
}

}  // namespace starmane::content

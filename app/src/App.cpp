#include "app/src/App.h"

#include "app/src/DataDir.h"
#include "app/src/Options.h"
#include "app/src/RunReport.h"
#include "app/src/ScriptPlayer.h"
#include "app/src/SideActivityLaunch.h"
#include "content/Content.h"
#include "content/ContentPaths.h"
#include "content/gameplay/GamePlayScene.h"
#include "content/scenes/GameScenes.h"
#include "content/stress/StressScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/store/CloudStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/Autoplayer.h"
#include "platform/ads/InstallAds.h"
#include "platform/analytics/InstallAnalytics.h"
#include "platform/audio/SdlAudio.h"
#include "platform/haptics/SdlHaptics.h"
#include "platform/navigation/InstallNavigation.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/physics/InstallPhysics.h"
#include "platform/store/FileStore.h"
#include "platform/window/WindowedLoop.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <iostream>

namespace starmane::app {
namespace {

namespace fs = std::filesystem;

constexpr int kOk = 0;
constexpr int kFailure = 1;
// Same value as in Options.cpp, so an unknown --scene, found only once the scenes are registered,
// exits like a flag that did not parse.
constexpr int kBadFlags = 2;

// Returns the code it is given, so a caller can report and leave in one statement: return
// fail(text).
int fail(const std::string& message, int code = kFailure) {
    std::cerr << "starmane: " << message << "\n";
    return code;
}

// Prints the store as one JSON object, each key with its stored value. Reads only: the data
// dir is left as it was, even beside a running game.
int dumpStore(const fs::path& dataDir) {
    auto read = platform::readFileStore(dataDir / "progress.db");
    if (auto* error = std::get_if<std::string>(&read)) return fail(*error);
    nlohmann::json dump = nlohmann::json::object();
    for (const auto& [key, value] : std::get<std::vector<engine::StoreEntry>>(read)) {
        dump[key] = std::visit([](const auto& v) { return nlohmann::json(v); }, value);
    }
    std::cout << dump.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return kOk;
}

// Either both stores are set and error is empty, or both are null and error says why.
struct Stores {
    std::shared_ptr<engine::KeyValueStore> progress;
    std::shared_ptr<engine::CloudStore> cloud;
    std::string error;
};

Stores openStores(const fs::path& dataDir) {
    auto progress = platform::openFileStore(dataDir / "progress.db");
    if (!progress.store) return {nullptr, nullptr, progress.error};
    auto cloud = platform::openFileStore(dataDir / "cloud.db");
    // The progress store did open, but it is dropped as well: run() tests only progress to learn
    // whether opening failed.
    if (!cloud.store) return {nullptr, nullptr, cloud.error};
    return {std::move(progress.store), std::make_shared<engine::CloudStore>(std::move(cloud.store)),
            ""};
}

// --episode / --act: what the next "GamePlay" load plays.
void storeChosenAct(const Options& options, engine::KeyValueStore& progress) {
    // Only a given flag is written: --episode 2 alone sets EPISODE to 2 and leaves CurrentActivity
    // as an earlier run stored it.
    if (options.episode) progress.setInt("EPISODE", *options.episode);
    if (options.act) progress.setInt("CurrentActivity", *options.act);
    progress.save();
}

// Dereferences both pointers unchecked, so it may only be called once openStores() is known to
// have succeeded; run() subscribes it after that check.
void saveStores(const Stores& stores) {
    stores.progress->save();
    stores.cloud->store().save();
}

engine::Engine::Options engineOptions(const Options& options, engine::VirtualClock*& virtualClock) {
    engine::Engine::Options engineOptions;
    // The calendar starts at --now, or at the real date, in this machine's zone, and moves with
    // the frame clock: the virtual one headless, the steady one in a window.
    const auto startCalendar = [&options](const engine::Clock& clock) {
        const engine::SystemWallClock system;
        return std::make_unique<engine::ScriptedWallClock>(options.now.value_or(system.now()),
                                                           clock, system.utcOffset());
    };
    if (options.headless) {
        auto clock = std::make_unique<engine::VirtualClock>();
        virtualClock = clock.get();
        engineOptions.wallClock = startCalendar(*clock);
        engineOptions.clock = std::move(clock);
    } else if (options.now) {
        auto clock = std::make_unique<engine::SteadyClock>();
        engineOptions.wallClock = startCalendar(*clock);
        engineOptions.clock = std::move(clock);
    }
    if (options.seed) engineOptions.seed = *options.seed;
    return engineOptions;
}

// Records where each frame's time went, and when the start scene ran its first frame.
class FrameRecorder {
  public:
    FrameRecorder(RunReport& report, std::chrono::steady_clock::time_point processStart,
                  std::string startScene)
        : report_(report), processStart_(processStart), startScene_(std::move(startScene)) {}

    void afterTick(engine::Engine& engine) {
        const engine::FrameProfile& profile = engine.lastFrameProfile();
        report_.addPhaseSample("components", profile.components);
        report_.addPhaseSample("sequences", profile.sequences);
        for (const auto& [phase, milliseconds] : profile.systems) {
            report_.addPhaseSample(phase, milliseconds);
        }
        if (profile.sceneLoad > 0.0) {
            report_.addSceneLoad(engine.scenes().activeSceneName(), profile.sceneLoad);
        }
        // The start scene is built at the end of the first frame; its own first frame is the
        // next one.
        if (startupPending_ && startSceneWasActive_) {
            report_.startupMs = std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - processStart_)
                                    .count();
            startupPending_ = false;
        }
        startSceneWasActive_ = engine.scenes().activeSceneName() == startScene_;
    }

  private:
    RunReport& report_;
    std::chrono::steady_clock::time_point processStart_;
    std::string startScene_;
    bool startupPending_ = true;
    bool startSceneWasActive_ = false;
};

// Headless frames advance the virtual clock by exactly one target frame each.
void runHeadless(engine::Engine& engine, engine::VirtualClock& clock, const Options& options,
                 const ScriptPlayer* script, FrameRecorder& recorder) {
    const auto& time = engine.time();
    // Game time can stall (a paused game); a run limited by game seconds still ends.
    const long long frameCap =
        options.seconds
            ? static_cast<long long>(*options.seconds * time.targetFrameRate() * 4) + 600
            : -1;
    // The limits are tested before the tick, so a run that has reached one does not start another
    // frame.
    while (!engine.quitRequested()) {
        if (options.frames && static_cast<long long>(time.frameCount()) >= *options.frames) break;
        // Summed steps such as 1/60 can end a hair below the limit; the tolerance keeps that from
        // costing an extra frame.
        if (options.seconds && time.time() >= *options.seconds - 1e-9) break;
        if (frameCap >= 0 && static_cast<long long>(time.frameCount()) >= frameCap) {
            engine::log::error("game time stalled at {:.2f} s; ending the run after {} frames",
                               time.time(), time.frameCount());
            break;
        }
        // The end of the script ends the run only when neither --frames nor --seconds is given.
        // With no limit and no script, the loop runs until something requests a quit.
        if (!options.frames && !options.seconds && script && script->finished()) break;
        // The clock moves before the tick, so the tick sees the new time. No real waiting is
        // involved, and the run goes as fast as the machine allows.
        clock.advance(1.0 / time.targetFrameRate());
        engine.tick();
        recorder.afterTick(engine);
    }
}

// The windowed main loop: the window paces frames to the target rate on the steady clock.
int runWindowed(engine::Engine& engine, const Options& options, FrameRecorder& recorder,
                RunReport& report) {
    platform::WindowedRun run;
    run.afterFrame = [&](double renderMilliseconds) {
        recorder.afterTick(engine);
        report.addPhaseSample("render", renderMilliseconds);
    };
    run.frames = options.frames;
    if (options.windowSize) {
        run.window.width = options.windowSize->first;
        run.window.height = options.windowSize->second;
    }
    run.seconds = options.seconds;
    run.screenshot = options.screenshot;
    run.screenshotAt = options.screenshotAt;
    if (auto error = platform::runWindowed(engine, run)) return fail(*error);
    return kOk;
}

// Gives an empty string both when no scene is registered and when --scene matches none; run()
// turns either into a bad flags exit.
std::string startScene(const engine::SceneManager& scenes, const Options& options) {
    if (options.scene.empty()) {
        const auto names = scenes.sceneNames();
        return names.empty() ? std::string() : names.front();
    }
    return scenes.resolve(options.scene).value_or("");
}

// A bot that gave up, or ended before the acts it was asked to win, fails the run.
int botOutcome(const autoplay::Autoplayer& bot, RunReport& report) {
    // Copied before the checks, so the report holds the bot's record for failed runs too.
    report.autoplay = bot.record();
    if (bot.stuck()) return kFailure;
    // A bot without a goal passes here unless it got stuck. With a goal of 3 and 2 acts won when
    // the run ends, the run fails.
    if (!bot.goalReached() && bot.goal()) {
        std::cerr << "starmane: the bot won " << bot.record().actsWon.size() << " of "
                  << *bot.goal() << " acts before the run ended\n";
        return kFailure;
    }
    return kOk;
}

// The worlds' navmeshes baked with the game: beside the binary in a build tree, in the content
// folder once installed.
std::vector<fs::path> shippedNavMeshFolders() {
    std::vector<fs::path> candidates{content::contentDir() / "navmesh"};
    std::error_code error;
    const fs::path binary = fs::read_symlink("/proc/self/exe", error);
    if (!error) candidates.insert(candidates.begin(), binary.parent_path() / "navmesh");
    std::vector<fs::path> folders;
    for (const fs::path& folder : candidates) {
        if (fs::is_directory(folder, error)) folders.push_back(folder);
    }
    return folders;
}

}  // namespace

int run(int argc, char** argv) {
    const auto processStart = std::chrono::steady_clock::now();
    const ParsedOptions parsed = parseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    const Options& options = std::get<Options>(parsed);

    const fs::path dataDir = options.dataDir.empty() ? defaultDataDir() : fs::path(options.dataDir);
    if (options.dumpStore) return dumpStore(dataDir);
    // What the game writes is its player's alone, whatever umask it was started with.
    ::umask(S_IRWXG | S_IRWXO);
    if (auto error = prepareDataDir(dataDir)) return fail(*error);
    auto lock = DataDirLock::acquire(dataDir);
    if (auto* error = std::get_if<std::string>(&lock)) return fail(*error);

    RunReport report;
    engine::log::addFile((dataDir / "starmane.log").string());

    engine::VirtualClock* virtualClock = nullptr;
    engine::Engine engine(engineOptions(options, virtualClock));

    Stores stores = openStores(dataDir);
    if (!stores.progress) return fail(stores.error);
    engine.services().provide<engine::KeyValueStore>(stores.progress);
    storeChosenAct(options, *stores.progress);
    engine.services().provide<engine::CloudStore>(stores.cloud);
    // Progress is written when the player leaves: focus loss and quit.
    auto saveOnFocusLoss = engine.onFocusChanged.subscribe([&stores](bool hasFocus) {
        if (!hasFocus) saveStores(stores);
    });
    auto saveOnQuit = engine.onQuit.subscribe([&stores] { saveStores(stores); });

    // Analytics events go to JSON-lines files in the data dir, nothing leaves the device.
    platform::installAnalytics(engine, dataDir, STARMANE_VERSION);

    // Local notifications: the desktop records the schedule in the data dir.
    platform::installNotifications(engine, dataDir);

    engine::Input::install(engine);
    engine::ui::UiSystem::install(engine);
    engine::tween::Tweens::install(engine);
    platform::installPhysics(engine);
    engine::Navigation& navigation = platform::installNavigation(engine, dataDir / "navmesh");
    for (const fs::path& folder : shippedNavMeshFolders()) navigation.addShippedFolder(folder);
    platform::installAudio(engine, options.headless);
    platform::installHaptics(engine, options.headless);

    // Ads: the simulated mediation service, review, store page and the connectivity probe.
    platform::installAds(
        engine, {options.adsFill, options.headless, options.seed.value_or(1), options.offlineAds});

    std::unique_ptr<ScriptPlayer> script;
    if (!options.script.empty()) {
        script = std::make_unique<ScriptPlayer>(engine);
        if (auto error = script->load(options.script)) return fail(*error);
        engine.addSystem(*script);
    }

    std::unique_ptr<SideActivityLaunch> sideActivity;
    if (!options.sideActivity.empty()) {
        sideActivity = std::make_unique<SideActivityLaunch>(
            engine, miniActivityNamed(options.sideActivity).value_or(MiniActivities::OFF));
    }
    const SideActivityRecorder sideActivities;

    if (auto error = content::registerContent(engine)) return fail(*error);
    if (!options.actKind.empty()) {
        if (auto error = content::playEveryActAs(engine, options.actKind)) {
            return fail(*error, kBadFlags);
        }
    }
    // After the content: the activity kinds bring their strategies.
    std::unique_ptr<autoplay::Autoplayer> bot;
    if (options.autoplay) {
        bot = std::make_unique<autoplay::Autoplayer>(
            engine, autoplay::Autoplayer::Settings{.acts = options.autoplayActs});
    }
    content::registerStressScene(engine, {options.stressComponents, options.stressBodies});
    const std::string scene = startScene(engine.scenes(), options);
    if (scene.empty()) {
        return fail(engine::format("unknown scene \"{}\"; known scenes: {}", options.scene,
                                   engine.scenes().knownScenes()),
                    kBadFlags);
    }
    engine.scenes().loadScene(scene);
    content::serveScreensToSceneAlone(engine, scene);

    FrameRecorder recorder(report, processStart, scene);
    int exitCode = kOk;
    if (options.headless) {
        runHeadless(engine, *virtualClock, options, script.get(), recorder);
    } else {
        exitCode = runWindowed(engine, options, recorder, report);
    }

    report.frames = static_cast<long long>(engine.time().frameCount());
    report.gameSeconds = engine.time().time();
    report.scene = engine.scenes().activeSceneName();
    report.sideActivities = sideActivities.runs();
    if (bot) exitCode = std::max(exitCode, botOutcome(*bot, report));
    engine.shutdown();
    if (script) engine.removeSystem(*script);
    bot.reset();
    sideActivity.reset();
    report.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
    if (!options.report.empty()) {
        if (auto error = report.write(options.report)) return fail(*error);
    }
    return exitCode;
}

}  // namespace starmane::app

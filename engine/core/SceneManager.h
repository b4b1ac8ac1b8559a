#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// Builds a scene's objects into the (emptied) scene.
using SceneBuilder = std::function<void(Scene&)>;

// A load in the background: progress climbs to 0.9 while "loading", then waits for
// allowActivation before the switch; done (progress 1) once the new scene is built.
class SceneLoadOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowActivation() const { return allowActivation_; }
    void setAllowActivation(bool allow) { allowActivation_ = allow; }
    const std::string& sceneName() const { return sceneName_; }

  private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.f;
    bool allowActivation_ = true;
    bool done_ = false;
};

// The registered scenes and the loading of one at a time. Loads are applied at the end of
// the frame: the old scene's objects (all but those kept across loads) are destroyed
// completely before the new scene's builder runs.
class SceneManager {
  public:
    explicit SceneManager(Scene& scene) : scene_(scene) {}

    void registerScene(std::string name, int buildIndex, SceneBuilder builder);
    bool hasScene(std::string_view name) const;

    // False (with an error naming the known scenes) for an unknown name or index.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(std::string_view name);
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(int buildIndex);

    const std::string& activeSceneName() const { return activeName_; }
    int activeSceneIndex() const { return activeIndex_; }
    // "Name (index), …" of every registered scene, for error messages and --help.
    std::string knownScenes() const;
    std::vector<std::string> sceneNames() const;
    // The registered name for a name or an index given as text; nullopt if none.
    std::optional<std::string> resolve(std::string_view nameOrIndex) const;

    // Raised after a new scene is built, and before the old one is torn down.
    Event<const std::string&> sceneLoaded;
    Event<const std::string&> sceneUnloading;

    // Engine-driven.
    void advanceBackgroundLoads();
    // Builds the pending scene once it may be activated; true when it was built.
    bool applyPendingLoad();
    bool loadPending() const { return pending_ != nullptr; }

  private:
    struct Entry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    const Entry* byName(std::string_view name) const;
    const Entry* byIndex(int buildIndex) const;
    std::shared_ptr<SceneLoadOperation> request(const Entry* entry, std::string_view asked,
                                                bool background);
    void build(const Entry& entry);

    Scene& scene_;
    std::vector<Entry> entries_;
    std::shared_ptr<SceneLoadOperation> pending_;
    bool pendingInBackground_ = false;
    std::string activeName_;
    int activeIndex_ = -1;
};

}  // namespace engine

/*
 * Keeps scene builders sorted by build index and switches scenes in two steps. A load call records
 * one pending operation; applyPendingLoad() later tears down the old scene and runs the builder,
 * once progress has reached 0.9 and activation is allowed. advanceBackgroundLoads() moves
 * background loads towards that threshold, and their callers share the operation, so they can
 * follow it or hold activation back.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <charconv>

namespace engine {

// Registering a name again replaces its entry. The erase comes before the move because the
// comparison still reads `name`. Scenes may share a build index; byIndex() then returns whichever
// the sort put first.
void SceneManager::registerScene(std::string name, int buildIndex, SceneBuilder builder) {
    std::erase_if(entries_, [&](const Entry& e) { return e.name == name; });
    entries_.push_back({std::move(name), buildIndex, std::move(builder)});
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.buildIndex < b.buildIndex; });
}

bool SceneManager::hasScene(std::string_view name) const {
    return byName(name) != nullptr;
}

const SceneManager::Entry* SceneManager::byName(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [name](const Entry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

const SceneManager::Entry* SceneManager::byIndex(int buildIndex) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [buildIndex](const Entry& e) { return e.buildIndex == buildIndex; });
    return it == entries_.end() ? nullptr : &*it;
}

std::string SceneManager::knownScenes() const {
    std::string list;
    for (const auto& entry : entries_) {
        if (!list.empty()) list += ", ";
        list += format("{} ({})", entry.name, entry.buildIndex);
    }
    return list.empty() ? "none" : list;
}

std::vector<std::string> SceneManager::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& entry : entries_) names.push_back(entry.name);
    return names;
}

// A name wins over an index, so a scene named "2" is found before the one with index 2. A number
// must fill the whole text: "2b" stops parsing early and is rejected.
std::optional<std::string> SceneManager::resolve(std::string_view nameOrIndex) const {
    if (const Entry* entry = byName(nameOrIndex)) return entry->name;
    int index = 0;
    const char* end = nameOrIndex.data() + nameOrIndex.size();
    auto [ptr, ec] = std::from_chars(nameOrIndex.data(), end, index);
    if (ec == std::errc() && ptr == end && !nameOrIndex.empty()) {
        if (const Entry* entry = byIndex(index)) return entry->name;
    }
    return std::nullopt;
}

std::shared_ptr<SceneLoadOperation> SceneManager::request(const Entry* entry,
                                                          std::string_view asked, bool background) {
    // A failed request leaves an earlier pending load in place.
    if (!entry) {
        log::error("cannot load scene \"{}\": no such scene; known scenes: {}", asked,
                   knownScenes());
        return nullptr;
    }
    // A newer request replaces one not yet applied, as the last caller's intent wins.
    pending_ = std::make_shared<SceneLoadOperation>();
    // The name is copied because a later registerScene() can invalidate the entry pointer.
    pending_->sceneName_ = entry->name;
    pendingInBackground_ = background;
    // Already at the threshold applyPendingLoad() tests, so no background steps are needed.
    if (!background) pending_->progress_ = 0.9f;
    return pending_;
}

bool SceneManager::loadScene(std::string_view name) {
    return request(byName(name), name, false) != nullptr;
}

bool SceneManager::loadScene(int buildIndex) {
    return request(byIndex(buildIndex), format("#{}", buildIndex), false) != nullptr;
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(std::string_view name) {
    return request(byName(name), name, true);
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(int buildIndex) {
    return request(byIndex(buildIndex), format("#{}", buildIndex), true);
}

void SceneManager::advanceBackgroundLoads() {
    // Builders are code, not files: "loading" is a short climb that callers can show.
    if (pending_ && pendingInBackground_) {
        // Three calls reach the threshold: 0.3, 0.6, 0.9.
        pending_->progress_ = std::min(0.9f, pending_->progress_ + 0.3f);
    }
}

bool SceneManager::applyPendingLoad() {
    if (!pending_) return false;
    if (pending_->progress_ < 0.9f || !pending_->allowActivation_) return false;
    // Emptied before building, so a load requested by the builder or an event handler stays
    // pending for a later call.
    auto operation = std::exchange(pending_, nullptr);
    const Entry* entry = byName(operation->sceneName_);
    if (entry) build(*entry);
    operation->progress_ = 1.f;
    operation->done_ = true;
    return entry != nullptr;
}

void SceneManager::build(const Entry& entry) {
    // Raised while the old objects still exist; skipped on the first load, when no scene is
    // active.
    if (!activeName_.empty()) sceneUnloading.raise(activeName_);
    scene_.unloadAllExceptKept();
    activeName_ = entry.name;
    activeIndex_ = entry.buildIndex;
    {
        // This scope closes before sceneLoaded is raised, so handlers find the new objects woken
        // unless an outer construction is still open.
        Scene::Construction construction(scene_);
        if (entry.builder) entry.builder(scene_);
    }
    log::info("scene \"{}\" loaded", entry.name);
    sceneLoaded.raise(entry.name);
}

}  // namespace engine

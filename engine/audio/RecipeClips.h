#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// Clips made from recipes on a worker thread, in the order they were added, so the game starts
// without waiting for them. A clip asked for before the worker got to it is made at once by the
// thread that asks; none is made twice. Each finished clip is handed to `made`, on whichever
// thread made it.
class RecipeClips {
  public:
    using Made = std::function<void(const std::string& name, std::shared_ptr<const AudioClip>)>;

    RecipeClips(int sampleRate, Made made);
    // Waits for the clip being made; the ones not begun are dropped.
    ~RecipeClips();
    RecipeClips(const RecipeClips&) = delete;
    RecipeClips& operator=(const RecipeClips&) = delete;

    // A recipe under a name already added replaces it.
    void add(std::string name, SoundRecipe recipe);
    // Drops the recipe of that name (a clip given directly takes its place).
    void forget(std::string_view name);
    bool has(std::string_view name) const;
    // The clip is made (now, or by waiting for the worker) and handed over; false for a name
    // with no recipe.
    bool ensure(std::string_view name);
    // Every clip is made.
    void finishAll();

  private:
    enum class State { Queued, Making, Made };
    struct Entry {
        std::string name;
        SoundRecipe recipe;
        State state = State::Queued;
    };
    Entry* find(std::string_view name) const;
    // Makes a clip claimed (marked Making) under the lock, which is released meanwhile.
    void make(Entry& entry, std::unique_lock<std::mutex>& lock);
    void work();

    int sampleRate_;
    Made made_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::unique_ptr<Entry>> entries_;  // in the order added
    std::thread worker_;
    bool working_ = false;
    bool stopping_ = false;
};

}  // namespace engine

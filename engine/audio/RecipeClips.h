#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// The mixer's clips made from recipes on a worker thread, in the order they were added, so the
// game starts without waiting for them. A clip played before it is made plays at once as a
// silent stand-in of its length, and is made next; the made clip takes its place in the voices
// playing it, so nothing waits and what plays for how long is the same either way.
class RecipeClips {
  public:
    explicit RecipeClips(Mixer& mixer);
    // Waits for the clip being made; the ones not begun are dropped.
    ~RecipeClips();
    RecipeClips(const RecipeClips&) = delete;
    RecipeClips& operator=(const RecipeClips&) = delete;

    // A recipe under a name already added replaces it.
    void add(std::string name, SoundRecipe recipe);
    // Drops the recipe of that name (a clip given directly takes its place).
    void forget(std::string_view name);
    bool has(std::string_view name) const;
    // Before a play of the clip: it is in the mixer when this returns, made or standing in.
    void prepare(std::string_view name);
    // Every clip is made (on this thread, unless the worker is at it).
    void finishAll();

  private:
    enum class State { Queued, Making, Made };
    struct Entry {
        std::string name;
        SoundRecipe recipe;
        State state = State::Queued;
        std::shared_ptr<const AudioClip> standIn;
    };
    Entry* find(std::string_view name) const;
    // Makes a clip claimed (marked Making) under the lock, which is released meanwhile. The
    // mixer hears of a clip under the lock, so a stand-in and its clip arrive in order.
    void make(Entry& entry, std::unique_lock<std::mutex>& lock);
    void work();

    Mixer& mixer_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::unique_ptr<Entry>> entries_;  // the worker takes the first queued
    std::thread worker_;
    bool working_ = false;
    bool stopping_ = false;
};

}  // namespace engine

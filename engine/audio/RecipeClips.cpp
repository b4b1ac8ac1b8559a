/*
 * Holds the list of recipes and a worker thread that turns queued ones into mixer clips. An entry
 * goes from Queued to Making to Made, and whoever marks it Making, the worker or finishAll,
 * renders it with the mutex released. Until it is Made it must not be changed or dropped, which is
 * why add and forget wait on changed_. The mixer is called with this mutex held, so the lock order
 * is this one first, then the mixer's.
 */
#include "engine/audio/RecipeClips.h"

#include <algorithm>

namespace engine {

RecipeClips::RecipeClips(Mixer& mixer) : mixer_(mixer) {}

RecipeClips::~RecipeClips() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Joined outside the block above, as the worker needs the mutex to finish its clip and see
    // stopping_.
    if (worker_.joinable()) worker_.join();
}

RecipeClips::Entry* RecipeClips::find(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [name](const auto& entry) { return entry->name == name; });
    return it == entries_.end() ? nullptr : it->get();
}

void RecipeClips::add(std::string name, SoundRecipe recipe) {
    std::unique_lock lock(mutex_);
    Entry* entry = find(name);
    if (entry) {
        changed_.wait(lock, [entry] { return entry->state != State::Making; });
        entry->recipe = std::move(recipe);
        entry->state = State::Queued;
        entry->standIn.reset();
    } else {
        auto added = std::make_unique<Entry>();
        added->name = std::move(name);
        added->recipe = std::move(recipe);
        entries_.push_back(std::move(added));
    }
    // The worker clears working_ under the same lock in which it found nothing queued, so one
    // still working will look at the list again.
    if (working_) return;
    working_ = true;
    lock.unlock();
    // The last worker found nothing left to do and has ended (or is ending).
    if (worker_.joinable()) worker_.join();
    worker_ = std::thread([this] { work(); });
}

void RecipeClips::forget(std::string_view name) {
    std::unique_lock lock(mutex_);
    Entry* entry = find(name);
    if (!entry) return;
    changed_.wait(lock, [entry] { return entry->state != State::Making; });
    std::erase_if(entries_, [entry](const auto& e) { return e.get() == entry; });
}

bool RecipeClips::has(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    return find(name) != nullptr;
}

void RecipeClips::prepare(std::string_view name) {
    const std::lock_guard lock(mutex_);
    Entry* entry = find(name);
    if (!entry || entry->state == State::Made) return;
    if (!entry->standIn) {
        entry->standIn =
            std::make_shared<const AudioClip>(silenceOf(entry->recipe, mixer_.sampleRate()));
        mixer_.addClip(entry->name, entry->standIn);
    }
    if (entry->state != State::Queued) return;
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [entry](const auto& e) { return e.get() == entry; });
    // Moves it to the front and keeps the others in order: A B C D with C asked for becomes C A B
    // D. Only the pointers move, so a reference to an entry being made still holds.
    std::rotate(entries_.begin(), it, it + 1);
}

void RecipeClips::finishAll() {
    std::unique_lock lock(mutex_);
    // By index, since make releases the mutex and the list may change meanwhile.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.state != State::Queued) continue;
        entry.state = State::Making;
        make(entry, lock);
    }
    changed_.wait(lock, [this] {
        return std::all_of(entries_.begin(), entries_.end(),
                           [](const auto& entry) { return entry->state == State::Made; });
    });
}

void RecipeClips::make(Entry& entry, std::unique_lock<std::mutex>& lock) {
    const SoundRecipe recipe = entry.recipe;
    lock.unlock();
    auto clip = std::make_shared<const AudioClip>(synthesize(recipe, mixer_.sampleRate()));
    lock.lock();
    // Entries live apart from the list, and one being made is never dropped nor replaced.
    if (entry.standIn) {
        mixer_.replaceStandIn(entry.name, entry.standIn, std::move(clip));
    } else {
        mixer_.addClip(entry.name, std::move(clip));
    }
    entry.standIn.reset();
    // Set only after the mixer has the clip, so a thread waiting for this state finds it there.
    entry.state = State::Made;
    changed_.notify_all();
}

void RecipeClips::work() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        auto next = std::find_if(entries_.begin(), entries_.end(),
                                 [](const auto& entry) { return entry->state == State::Queued; });
        if (next == entries_.end()) break;
        (*next)->state = State::Making;
        make(**next, lock);
    }
    working_ = false;
}

}  // namespace engine

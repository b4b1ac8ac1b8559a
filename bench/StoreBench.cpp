/*
 * Times a file-backed key-value store in two ways: changing 100 integers and saving them, and
 * reading one integer out of 500. Each benchmark opens its own scratch store, which lives in a
 * temporary folder for as long as the function runs. The store pointer may be null, so it is
 * checked before the keys are built and the loop starts.
 */
#include "engine/store/KeyValueStore.h"
#include "platform/store/FileStore.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kChangedKeys = 100;
constexpr int kStoredKeys = 500;

// A store in a fresh folder under the system's temp dir, removed afterwards.
class ScratchStore {
  public:
    ScratchStore() {
        auto pattern = (std::filesystem::temp_directory_path() / "starmane-bench-XXXXXX").string();
        // mkdtemp replaces the XXXXXX inside the buffer itself, so pattern holds the real folder
        // name afterwards.
        if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        store_ = platform::openFileStore(dir_ / "progress.db").store;
    }
    ~ScratchStore() {
        // The store goes first, so that it no longer uses its file when the folder is removed. The
        // error_code overload reports a failed removal without throwing out of the destructor.
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    engine::KeyValueStore* get() const { return store_.get(); }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::KeyValueStore> store_;
};

std::vector<std::string> numberedKeys(int count) {
    std::vector<std::string> keys;
    // The full index ends the key, so keys stay distinct although the episode number repeats: 5
    // gives Episode1Act5.
    for (int i = 0; i < count; ++i)
        keys.push_back("Episode" + std::to_string(i % 4) + "Act" + std::to_string(i));
    return keys;
}

void saveHundredChangedKeys(benchmark::State& state) {
    const ScratchStore scratch;
    auto* store = scratch.get();
    if (!store) {
        state.SkipWithError("cannot open a store in the temp dir");
        return;
    }
    const auto keys = numberedKeys(kChangedKeys);
    int round = 0;
    for (auto _ : state) {
        // A new value per iteration makes every setInt a real change; with a constant, later saves
        // could have nothing to write.
        ++round;
        for (const auto& key : keys) store->setInt(key, round);
        if (!store->save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(saveHundredChangedKeys)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void getInt(benchmark::State& state) {
    const ScratchStore scratch;
    auto* store = scratch.get();
    if (!store) {
        state.SkipWithError("cannot open a store in the temp dir");
        return;
    }
    const auto keys = numberedKeys(kStoredKeys);
    for (const auto& key : keys) store->setInt(key, 1);
    store->save();
    // The middle key, index 250, is Episode2Act250. It is picked outside the loop, so only the
    // lookup is timed.
    const auto& key = keys[kStoredKeys / 2];
    for (auto _ : state) benchmark::DoNotOptimize(store->getInt(key));
}
BENCHMARK(getInt)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

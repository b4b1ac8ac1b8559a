/*
 * Backs a test's key-value store with memory and registers it with the engine's services during
 * construction, so the test body and the engine work on the same store. A cloud store is added
 * only on request.
 */
#pragma once

#include "engine/store/CloudStore.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStoreBackend.h"
#include "tests/support/SceneTest.h"

#include <memory>

namespace starmane::testing {

// A headless engine with in-memory progress and cloud stores as its services.
class StoreTest : public SceneTest {
  protected:
    StoreTest() {
        auto progress = std::make_unique<engine::MemoryStoreBackend>();
        // Keep the address now, since the next line gives the pointer away.
        progressBackend_ = progress.get();
        store_ = std::make_shared<engine::KeyValueStore>(std::move(progress));
        engine().services().provide<engine::KeyValueStore>(store_);
    }

    engine::KeyValueStore& store() { return *store_; }
    // What a crash would leave: only what was saved.
    std::vector<engine::StoreEntry> committed() const { return progressBackend_->committed(); }

    // The fixture keeps no pointer of its own to the cloud store, so the returned reference
    // depends on the engine's services holding it.
    engine::KeyValueStore& addCloudStore() {
        auto cloud = std::make_shared<engine::CloudStore>(std::make_unique<engine::KeyValueStore>(
            std::make_unique<engine::MemoryStoreBackend>()));
        engine().services().provide<engine::CloudStore>(cloud);
        return cloud->store();
    }

  private:
    // Not owned: the backend was handed to store_.
    engine::MemoryStoreBackend* progressBackend_ = nullptr;
    std::shared_ptr<engine::KeyValueStore> store_;
};

}  // namespace starmane::testing

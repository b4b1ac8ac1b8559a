#pragma once

#include "engine/store/KeyValueStore.h"

#include <memory>

namespace engine {

// The cloud key-value store: the same operations as the progress store, kept apart so the
// game can mirror progress into it. A service of its own type, next to KeyValueStore.
class CloudStore {
  public:
    explicit CloudStore(std::unique_ptr<KeyValueStore> store) : store_(std::move(store)) {}
    KeyValueStore& store() { return *store_; }

  private:
    std::unique_ptr<KeyValueStore> store_;
};

}  // namespace engine

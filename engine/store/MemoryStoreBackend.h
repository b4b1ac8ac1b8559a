#pragma once

#include "engine/store/StoreBackend.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// Keeps the committed values in memory: the store of unit tests, and the fallback when no
// file can be used.
class MemoryStoreBackend final : public StoreBackend {
  public:
    MemoryStoreBackend() = default;
    explicit MemoryStoreBackend(const std::vector<StoreEntry>& initial);

    std::vector<StoreEntry> loadAll() override;
    std::optional<StoreError> commit(const StoreChanges& changes) override;
    std::string describe() const override { return "the in-memory store"; }

    // What the last successful commit left, sorted by key.
    std::vector<StoreEntry> committed() const;

  private:
    std::map<std::string, StoreValue, std::less<>> values_;
};

}  // namespace engine

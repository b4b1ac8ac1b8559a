#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
class KeyValueStore;
}  // namespace engine

namespace starmane {

// The cloud key-value store as the progress mirror sees it.
class ICloudPrefs {
  public:
    virtual ~ICloudPrefs() = default;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual int GetInt(std::string_view key) = 0;
    virtual void SetFloat(std::string_view key, float value, bool showAlertOnFailure) = 0;
    virtual float GetFloat(std::string_view key) = 0;
};

// Over a real cloud store: every write is saved at once, so the mirror never lags the
// progress it copies. A failed save is logged; with showAlertOnFailure it is an error line.
class StoreCloudPrefs final : public ICloudPrefs {
  public:
    explicit StoreCloudPrefs(engine::KeyValueStore& cloud) : cloud_(cloud) {}
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key) override;
    void SetInt(std::string_view key, int value) override;
    int GetInt(std::string_view key) override;
    void SetFloat(std::string_view key, float value, bool showAlertOnFailure) override;
    float GetFloat(std::string_view key) override;

  private:
    void save(std::string_view key, bool alert);
    engine::KeyValueStore& cloud_;
};

// For a device without a cloud store: numbers go to the local store under the same key,
// texts are dropped, and reads come from the local store.
class LocalOnlyCloudPrefs final : public ICloudPrefs {
  public:
    explicit LocalOnlyCloudPrefs(engine::KeyValueStore& local) : local_(local) {}
    void SetString(std::string_view, std::string_view) override {}
    std::string GetString(std::string_view key) override;
    void SetInt(std::string_view key, int value) override;
    int GetInt(std::string_view key) override;
    void SetFloat(std::string_view key, float value, bool showAlertOnFailure) override;
    float GetFloat(std::string_view key) override;

  private:
    engine::KeyValueStore& local_;
};

}  // namespace starmane

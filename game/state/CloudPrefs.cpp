/*
 * Two ways to keep mirrored values: one writes to a cloud store and saves after each write, the
 * other falls back on the local store. Reads of a missing key give an empty text or zero in both,
 * so a caller cannot tell a missing number from a stored 0.
 */
#include "game/state/CloudPrefs.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace starmane {

// Saves the whole store; the key only names the write in the log. A failure is not passed on to
// the caller, and the value stays set in the store object.
void StoreCloudPrefs::save(std::string_view key, bool alert) {
    if (cloud_.save()) return;
    if (alert) {
        engine::log::error("the cloud store could not save \"{}\"", key);
    } else {
        engine::log::warn("the cloud store could not save \"{}\"", key);
    }
}

void StoreCloudPrefs::SetString(std::string_view key, std::string_view value) {
    cloud_.setString(key, value);
    save(key, false);
}
std::string StoreCloudPrefs::GetString(std::string_view key) {
    return cloud_.getString(key, "");
}
void StoreCloudPrefs::SetInt(std::string_view key, int value) {
    cloud_.setInt(key, value);
    save(key, false);
}
int StoreCloudPrefs::GetInt(std::string_view key) {
    return cloud_.getInt(key, 0);
}
void StoreCloudPrefs::SetFloat(std::string_view key, float value, bool showAlertOnFailure) {
    cloud_.setFloat(key, value);
    save(key, showAlertOnFailure);
}
float StoreCloudPrefs::GetFloat(std::string_view key) {
    return cloud_.getFloat(key, 0.f);
}

// As `SetString` drops its text, this finds only what was written to the local store by other
// means.
std::string LocalOnlyCloudPrefs::GetString(std::string_view key) {
    return local_.getString(key, "");
}
// Sets the number without saving; flushing the local store is left to its other users.
void LocalOnlyCloudPrefs::SetInt(std::string_view key, int value) {
    local_.setInt(key, value);
}
int LocalOnlyCloudPrefs::GetInt(std::string_view key) {
    return local_.getInt(key, 0);
}
// The alert flag has no use here, since no save is made that could fail.
void LocalOnlyCloudPrefs::SetFloat(std::string_view key, float value, bool) {
    local_.setFloat(key, value);
}
float LocalOnlyCloudPrefs::GetFloat(std::string_view key) {
    return local_.getFloat(key, 0.f);
}

}  // namespace starmane

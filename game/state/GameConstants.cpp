/*
 * Keeps the player's progress in the engine's local key-value store and copies chosen values to
 * the cloud. The named getters and setters go through a few shared readers and writers, where
 * Flush decides whether the store is saved at once and Mirror whether the value also goes to
 * cloud(). Getters read the local store, not the cloud copy. Without an engine or a store, reads
 * give their fallback and writes do nothing.
 */
#include "game/state/GameConstants.h"

#include "engine/core/Engine.h"
#include "engine/store/CloudStore.h"
#include "engine/store/KeyValueStore.h"
#include "game/state/CloudPrefs.h"
#include "game/state/SaturatingAdd.h"

#include <memory>

namespace starmane {

engine::KeyValueStore* GameConstants::store() {
    // Looked up afresh on each call, so the next read or write after a change of engine finds the
    // new store.
    engine::Engine* engine = engine::Engine::current();
    return engine ? engine->service<engine::KeyValueStore>() : nullptr;
}

ICloudPrefs* GameConstants::cloud() {
    // Rebuilt when the stores change (a new engine in tests, a new run), never kept dangling.
    static std::unique_ptr<ICloudPrefs> prefs;
    // The address of the store that prefs was built over. It serves for comparison alone and is
    // not dereferenced.
    static const void* madeFor = nullptr;
    engine::Engine* engine = engine::Engine::current();
    engine::KeyValueStore* local = store();
    if (!engine || !local) return nullptr;
    auto* cloudStore = engine->service<engine::CloudStore>();
    // Without a cloud store the local store's address stands in, so gaining or losing the cloud
    // store also changes the target and leads to a rebuild.
    const void* target = cloudStore ? static_cast<const void*>(cloudStore) : local;
    if (!prefs || madeFor != target) {
        if (cloudStore) {
            prefs = std::make_unique<StoreCloudPrefs>(cloudStore->store());
        } else {
            prefs = std::make_unique<LocalOnlyCloudPrefs>(*local);
        }
        madeFor = target;
    }
    // The static pointer keeps ownership, and a later call may replace the object, so callers use
    // the result at once and do not store it.
    return prefs.get();
}

int GameConstants::readInt(std::string_view key, int fallback) {
    auto* s = store();
    return s ? s->getInt(key, fallback) : fallback;
}

float GameConstants::readFloat(std::string_view key, float fallback) {
    auto* s = store();
    return s ? s->getFloat(key, fallback) : fallback;
}

std::string GameConstants::readText(std::string_view key, std::string_view fallback) {
    auto* s = store();
    return s ? s->getString(key, fallback) : std::string(fallback);
}

int GameConstants::read(const IntKey& key) {
    return readInt(key.name, key.fallback);
}
float GameConstants::read(const FloatKey& key) {
    return readFloat(key.name, key.fallback);
}
std::string GameConstants::read(const TextKey& key) {
    return readText(key.name, key.fallback);
}

// Texts are saved at once and stay local, as there is no mirror step here.
void GameConstants::writeText(std::string_view key, std::string_view value) {
    if (auto* s = store()) {
        s->setString(key, value);
        s->save();
    }
}

void GameConstants::mirrorInt(std::string_view key) {
    // The cloud copy is made only while SavePrefab reads 1 in the local store.
    if (read(keys::SavePrefab) != 1) return;
    // Sends what the local store holds under the key, so the new value must be set there before
    // this is called.
    if (auto* c = cloud()) c->SetInt(key, readInt(key));
}

void GameConstants::mirrorFloat(std::string_view key) {
    if (read(keys::SavePrefab) != 1) return;
    // The last argument keeps a failed cloud save from being logged as an error line.
    if (auto* c = cloud()) c->SetFloat(key, readFloat(key), false);
}

// The value is set first because mirrorInt() reads it back from the store. With Flush::Later it
// stays in the store unsaved until some later write calls save().
void GameConstants::writeInt(std::string_view key, int value, Flush flush, Mirror mirror) {
    auto* s = store();
    if (!s) return;
    s->setInt(key, value);
    if (flush == Flush::Now) s->save();
    if (mirror == Mirror::Yes) mirrorInt(key);
}

void GameConstants::writeFloat(std::string_view key, float value, Flush flush, Mirror mirror) {
    auto* s = store();
    if (!s) return;
    s->setFloat(key, value);
    if (flush == Flush::Now) s->save();
    if (mirror == Mirror::Yes) mirrorFloat(key);
}

int GameConstants::getCoins() {
    return read(keys::Coins);
}
// Coins are not mirrored by this setter, while gems are.
void GameConstants::updateCoins(int coins) {
    writeInt(keys::Coins.name, coins, Flush::Now, Mirror::No);
}
int GameConstants::getGems() {
    return read(keys::Gems);
}
void GameConstants::updateGems(int gems) {
    writeInt(keys::Gems.name, gems, Flush::Now, Mirror::Yes);
}
void GameConstants::addGems(int gems) {
    // The sum stops at the limits of int instead of wrapping round: adding 10 to a count 5 below
    // the maximum gives the maximum.
    updateGems(saturatingAdd(getGems(), gems));
}
int GameConstants::getActLocks() {
    return read(keys::ActLocksCounter);
}
void GameConstants::updateActLocks(int acts) {
    writeInt(keys::ActLocksCounter.name, acts, Flush::Now, Mirror::Yes);
}
int GameConstants::getLevelLocks() {
    return read(keys::LevelLocks);
}
void GameConstants::updateLevelLocks(int acts) {
    writeInt(keys::LevelLocks.name, acts, Flush::Now, Mirror::Yes);
}
int GameConstants::getDailyReward() {
    return read(keys::DailyRewards);
}
// Takes no value because it only marks the reward with 1. The cloud copy is made right away, while
// the local save is left to a later write.
void GameConstants::updateDailyReward() {
    writeInt(keys::DailyRewards.name, 1, Flush::Later, Mirror::Yes);
}
int GameConstants::getConstant(std::string_view key) {
    // A bare name brings no fallback of its own, so an unset key gives the default of readInt(),
    // which may differ from what read() gives for the same key.
    return readInt(key);
}
void GameConstants::updateConstant(std::string_view key, int num) {
    writeInt(key, num, Flush::Now, Mirror::Yes);
}
// With 4 stored, a delta of 3 writes and returns 7. The sum is not read back, so a caller gets a
// count even when there was no store to keep it.
int GameConstants::addConstant(std::string_view key, int delta) {
    const int count = saturatingAdd(getConstant(key), delta);
    updateConstant(key, count);
    return count;
}
float GameConstants::getFloatConstant(std::string_view key) {
    return readFloat(key);
}
void GameConstants::updateFloatConstant(std::string_view key, float num) {
    writeFloat(key, num, Flush::Now, Mirror::Yes);
}
int GameConstants::getSoundEffect() {
    return read(keys::SoundEffect);
}
void GameConstants::updateSoundEffect(int value) {
    writeInt(keys::SoundEffect.name, value, Flush::Now, Mirror::No);
}
int GameConstants::getSoundEffectBG() {
    return read(keys::SoundEffectBG);
}
void GameConstants::updateSoundEffectBG(int value) {
    writeInt(keys::SoundEffectBG.name, value, Flush::Now, Mirror::No);
}
int GameConstants::getCurrentAct() {
    return read(keys::CurrentActivity);
}
// The act being played stays local, while the act locks and the episode are mirrored.
void GameConstants::updateCurrentAct(int acts) {
    writeInt(keys::CurrentActivity.name, acts, Flush::Now, Mirror::No);
}
int GameConstants::getTutorial() {
    return read(keys::CurrentTut);
}
void GameConstants::updateTutorial(int value) {
    writeInt(keys::CurrentTut.name, value, Flush::Now, Mirror::Yes);
}
int GameConstants::getunlockall() {
    return read(keys::UnlockAll);
}
void GameConstants::setunlockall(int acts) {
    writeInt(keys::UnlockAll.name, acts, Flush::Now, Mirror::Yes);
}
int GameConstants::getDance() {
    return read(keys::Dance);
}
void GameConstants::updateDance(int gems) {
    writeInt(keys::Dance.name, gems, Flush::Now, Mirror::No);
}
int GameConstants::getEpisodeAct() {
    return read(keys::CurrentEpisode);
}
void GameConstants::updateEpisodeAct(int acts) {
    writeInt(keys::CurrentEpisode.name, acts, Flush::Now, Mirror::Yes);
}
int GameConstants::GetBoost() {
    return read(keys::Boosts);
}
// Does not save by itself; the number reaches the disk with the next save of the store, and the
// same goes for gifts.
void GameConstants::SetBoost(int number) {
    writeInt(keys::Boosts.name, number, Flush::Later, Mirror::No);
}
int GameConstants::GetGifts() {
    return read(keys::Gifts);
}
void GameConstants::SetGifts(int number) {
    writeInt(keys::Gifts.name, number, Flush::Later, Mirror::No);
}
// Gives 1 once MyFirstTime() has run, so 1 here stands for a first time that is already over.
int GameConstants::IsFirstTime() {
    return read(keys::MyFirstTime);
}
void GameConstants::MyFirstTime() {
    writeInt(keys::MyFirstTime.name, 1, Flush::Later, Mirror::No);
}
int GameConstants::getExtraConstant(std::string_view key) {
    return readInt(key);
}
// Writes to the same keys as updateConstant() but without the cloud copy, so the choice of method,
// not the key, decides whether a value is mirrored.
void GameConstants::updateExtraConstant(std::string_view key, int num) {
    writeInt(key, num, Flush::Now, Mirror::No);
}
int GameConstants::getTaskConstant(std::string_view task) {
    // The key is derived from the task's name, so reading and writing must pass the same text. The
    // task's condition goes through a key function of its own.
    return readInt(keys::task(task));
}
void GameConstants::updateTaskConstant(std::string_view task, int num) {
    writeInt(keys::task(task), num, Flush::Now, Mirror::Yes);
}
int GameConstants::getTaskCondition(std::string_view task) {
    return readInt(keys::taskCondition(task));
}
void GameConstants::updateTaskCondition(std::string_view task, int num) {
    writeInt(keys::taskCondition(task), num, Flush::Now, Mirror::Yes);
}

}  // namespace starmane

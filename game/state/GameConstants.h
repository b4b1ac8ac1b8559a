#pragma once

#include "game/state/StoreKeys.h"

#include <string>
#include <string_view>

namespace engine {
class KeyValueStore;
}

namespace starmane {

class ICloudPrefs;

// The static accessor of the progress store: the shared keys, the composed per-episode and
// per-act keys, and the process-wide flags that carry a decision from one scene to the next.
// Writes are saved at once unless noted; "mirrored" writes are copied into the cloud store
// while the stored "SavePrefab" is 1. With no store (no engine yet), reads give the defaults
// and writes are dropped.
class GameConstants {
  public:
    GameConstants() = delete;

    // Process-wide flags, reset at each launch, never persisted.
    static inline bool JustShowUnicornScreen = false;
    static inline bool WantToBuyOrClaim = false;
    static inline int NEXTEPISODEMODE = 0;
    static inline int UNICORNBUY = 0;
    static inline int GOTOEPISODE = 0;
    static inline bool oneLevelPlayed = false;

    // Key names and key parts.
    static constexpr std::string_view INTRESTED = "INTRESTED";
    static constexpr std::string_view NEWLEVEL = "NEWLEVEL";
    static constexpr std::string_view FILLNEXTUNICORN = "FILLNEXTUNICORN";
    static constexpr std::string_view CURRENTFILLUNICORN = "CURRENTFILLUNICORN";
    static constexpr std::string_view CURRENTFILLUNICORNVALUE = "CURRENTFILLUNICORNVALUE";
    static constexpr std::string_view FirstTime = "FIRSTTIME";
    static constexpr int MaxActs = 10;
    static constexpr int MaxEps = 2;
    static constexpr std::string_view Activity = "ACT";
    static constexpr std::string_view Episode = "EPISODE";
    static constexpr std::string_view Locks = "LOCKS";
    static constexpr std::string_view CharacterLock = "CHARACTERLOCK";
    static constexpr std::string_view AllLocks = "ALLLOCKS";
    static constexpr std::string_view SKINS = "SKINS";

    static int getCoins();
    static void updateCoins(int coins);
    static int getGems();
    static void updateGems(int gems);
    // Adds (or, given a negative number, takes) gems; the balance stays within 0 and the
    // largest int.
    static void addGems(int gems);
    static int getActLocks();
    static void updateActLocks(int acts);
    static int getLevelLocks();
    static void updateLevelLocks(int acts);
    static int getDailyReward();
    // Writes 1 without saving; the next save takes it.
    static void updateDailyReward();
    static int getConstant(std::string_view key);
    static void updateConstant(std::string_view key, int num);
    // updateConstant(key, getConstant(key) + delta), kept within 0 and the largest int; gives
    // the new count.
    static int addConstant(std::string_view key, int delta);
    static float getFloatConstant(std::string_view key);
    static void updateFloatConstant(std::string_view key, float num);
    static int getSoundEffect();
    static void updateSoundEffect(int value);
    static int getSoundEffectBG();
    static void updateSoundEffectBG(int value);
    static int getCurrentAct();
    static void updateCurrentAct(int acts);
    static int getTutorial();
    static void updateTutorial(int value);
    static int getunlockall();
    static void setunlockall(int acts);
    static int getDance();
    static void updateDance(int gems);
    static int getEpisodeAct();
    static void updateEpisodeAct(int acts);
    static int GetBoost();
    static void SetBoost(int number);
    static int GetGifts();
    static void SetGifts(int number);
    static int IsFirstTime();
    static void MyFirstTime();
    // Like getConstant/updateConstant, but never mirrored.
    static int getExtraConstant(std::string_view key);
    static void updateExtraConstant(std::string_view key, int num);
    static int getTaskConstant(std::string_view task);
    static void updateTaskConstant(std::string_view task, int num);
    static int getTaskCondition(std::string_view task);
    static void updateTaskCondition(std::string_view task, int num);

    // Typed reads and writes of any key, with the key table's defaults.
    static int read(const IntKey& key);
    static float read(const FloatKey& key);
    static std::string read(const TextKey& key);
    static int readInt(std::string_view key, int fallback = 0);
    static float readFloat(std::string_view key, float fallback = 0.f);
    static std::string readText(std::string_view key, std::string_view fallback = "");
    static void writeText(std::string_view key, std::string_view value);

    // Copies the stored int (or float) under `key` into the cloud store when "SavePrefab" is
    // 1. Other subsystems with mirrored keys of their own call it after writing.
    static void mirrorInt(std::string_view key);
    static void mirrorFloat(std::string_view key);

    // The engine's progress store, or null when none is running.
    static engine::KeyValueStore* store();
    // The cloud store as the mirror writes it: the engine's cloud store, else local-only.
    static ICloudPrefs* cloud();

  private:
    enum class Flush { Now, Later };
    enum class Mirror { Yes, No };
    static void writeInt(std::string_view key, int value, Flush flush, Mirror mirror);
    static void writeFloat(std::string_view key, float value, Flush flush, Mirror mirror);
};

}  // namespace starmane

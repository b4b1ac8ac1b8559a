#pragma once

#include "content/activities/ActivityPlacement.h"
#include "game/activities/kit/ActivityKind.h"
#include "game/menus/CharaterCustomization.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace starmane::content {

// A gift box the act offers on the way: where it stands, its number in the act (part of its
// "GIFT" key) and the kind of item it gives.
struct ActGift {
    WalkSpot at;
    int number = 1;
    CharaterCustomization::Items item = CharaterCustomization::Items::Wings;
};

// One act of the story as the act table gives it: the activity it plays and with what
// settings, its texts by term, and where on the episode's trail it starts and ends.
struct ActRow {
    int episode = 0;
    int act = 0;
    std::string kind;
    // The activity the act plan gives it, for an act still played as the walk.
    std::string plan;
    ActParameters parameters;
    std::string objective;
    std::vector<std::string> story;
    // Fractions of the episode's trail, start before end.
    std::array<float, 2> trail{0.f, 0.f};
    // Where a key waits to be picked up on the way, if the act has one.
    std::optional<WalkSpot> key;
    std::optional<ActGift> gift;
    // Shields lying on the way (the spider's den).
    std::vector<WalkSpot> shields;
};

// Every act of every episode, as story/acts.json lists them.
class ActTable {
  public:
    // The row of (episode, act); null when the table has none.
    const ActRow* row(int episode, int act) const;
    const std::vector<ActRow>& rows() const { return rows_; }

    static std::variant<ActTable, std::string> load(const std::filesystem::path& file);
    // The shipped table, read once; empty (with the error) when it cannot be read.
    static const ActTable& shipped();
    static const std::string& shippedError();

  private:
    std::vector<ActRow> rows_;
};

// The kind every act names when its activity is still to come: the walk to its destination.
inline constexpr std::string_view kWalkKind = "walk";

}  // namespace starmane::content

#include "content/activities/ActivityTable.h"

#include "content/activities/GaugeActs.h"

#include <map>
#include <utility>

namespace starmane::content {
namespace {

// (episode, act) → the activity built for it. Activities add their rows here as they land.
const std::map<std::pair<int, int>, ActivityBuilder>& activities() {
    static const std::map<std::pair<int, int>, ActivityBuilder> table{
        {{0, 0}, buildKickTreeAct},
        {{0, 2}, buildChargeMagicAct},
        {{0, 4}, buildTrampolineAct},
    };
    return table;
}

}  // namespace

const ActivityBuilder* activityFor(int episode, int act) {
    const auto& table = activities();
    auto it = table.find({episode, act});
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace starmane::content

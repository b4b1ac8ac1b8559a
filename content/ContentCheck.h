#pragma once

#include "engine/core/ContentNames.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimatorController;
class Engine;
}  // namespace engine

namespace starmane {
struct ActivityKind;
}

namespace starmane::content {

class ActTable;

// Each name `names` declares, checked against what the engine has registered: animator states
// and parameters of the unicorn, templates, sounds, terms and scenes. One error per missing
// name, naming its user, its kind and the name.
std::vector<std::string> checkNames(engine::Engine& engine, const engine::ContentNames& names);
// The same for names of other animators than the unicorn's, found in `animators` by the name
// they are declared of.
std::vector<std::string> checkNames(
    engine::Engine& engine, const engine::ContentNames& names,
    const std::map<std::string, std::shared_ptr<const engine::AnimatorController>>& animators);
// The same for an activity kind, whose own animators hold the states it declares for them.
std::vector<std::string> checkKind(engine::Engine& engine, const ActivityKind& kind);

// Every act names a registered kind, only the parameters that kind takes, and terms that exist.
std::vector<std::string> checkActTable(engine::Engine& engine, const ActTable& table);

// The whole shipped game: every activity kind, the act table, the hub and the screens.
std::vector<std::string> checkShippedContent(engine::Engine& engine);

}  // namespace starmane::content

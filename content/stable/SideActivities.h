#pragma once

#include "engine/core/Template.h"
#include "game/stable/SideActivity.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace engine {
class Engine;
class SceneObject;
class TemplateLibrary;
}  // namespace engine

namespace starmane::content {

// The catalogue in `file`: {"SideActivityData": [row, …]}, each row naming its activity
// ("ActivityState", one row per activity at most, never "OFF"), its content template
// ("ActivityPrefab", which must be registered), the three switches and the unicorn's start
// ("PlayerTransforms": {"position": [x, y, z], "yaw": degrees}). An error names the file, the
// row and what is wrong.
std::variant<SideActivity, std::string> loadSideActivities(
    const std::filesystem::path& file, const engine::TemplateLibrary& templates);

// Registers "SideActivities", the gameplay scene's content in side-activity mode: a meadow
// island of its own, the hub set up for side activities, and the manager with the catalogue
// the engine provides when the content is built.
engine::Template registerSideActivitiesContent(engine::Engine& engine);

// The side-activity world's sun and air, under `parent`: for activities that bring a world of
// their own in place of the shared one.
void buildSideActivityLight(engine::SceneObject& parent);

// Loads stable/side_activities.json once every template is registered and provides it.
std::optional<std::string> loadShippedSideActivities(engine::Engine& engine);

}  // namespace starmane::content

#pragma once

namespace engine {
class SceneObject;
}

namespace starmane {
class GameManagerScript;
class Level;
}  // namespace starmane

namespace starmane::content {

// The cut-scene machinery of an episode's content under `root`: the fade layer with the
// cut-scene manager (over the game camera and its follow rig), and the opening and closing
// cut-scene players with their skip buttons, given to the hub.
void buildCutSceneRigs(engine::SceneObject& root, GameManagerScript& hub,
                       engine::SceneObject& mainCamera, engine::SceneObject& followRig);

// Gives an act its opening cut scene (every act has one) and, for the acts that close a part
// of the story, its closing cut scene.
void configureActCutScenes(Level& level, int episode, int act);

}  // namespace starmane::content

#pragma once

namespace engine {
class SceneObject;
}

namespace starmane {
class ActivityContext;
}

namespace starmane::content {

struct ActRow;

// What an act offers on the way besides its activity, as its row in the act table says: a key,
// a gift box, shields.
void buildActPickups(engine::SceneObject& content, ActivityContext& context, const ActRow& row);

}  // namespace starmane::content

#include "content/Content.h"

#include "content/demo/FoundationDemo.h"

namespace starmane::content {

void registerContent(engine::Engine& engine) {
    registerFoundationDemo(engine);
}

}  // namespace starmane::content

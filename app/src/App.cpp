#include "app/src/App.h"

namespace starmane::app {

int run(int, char**) { return 0; }

}  // namespace starmane::app

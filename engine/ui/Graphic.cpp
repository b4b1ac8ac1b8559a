/*
 * Finds the RectTransform on the graphic's own object, afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    return object().getComponent<RectTransform>();
}

}  // namespace engine::ui

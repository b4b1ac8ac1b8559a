/*
 * Turns content kinds into words for messages and searches a user's declared names.
 */
#include "engine/core/ContentNames.h"

#include <algorithm>

namespace engine {

std::string_view contentKindName(ContentKind kind) {
    switch (kind) {
        case ContentKind::AnimatorState:
            return "animator state";
        case ContentKind::AnimatorParameter:
            return "animator parameter";
        case ContentKind::Template:
            return "template";
        case ContentKind::Sound:
            return "sound";
        case ContentKind::Term:
            return "term";
        case ContentKind::Scene:
            return "scene";
    }
    // Reached only by a value outside the enum.
    return "name";
}

bool ContentNames::declares(ContentKind kind, std::string_view name) const {
    // The animator isn't compared, so a state declared for one animator also matches a query meant
    // for another. An empty list gives false.
    return std::any_of(names.begin(), names.end(), [&](const ContentName& declared) {
        return declared.kind == kind && declared.name == name;
    });
}

}  // namespace engine

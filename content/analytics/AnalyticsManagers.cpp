/*
 * Creates each analytics manager that has no living instance, so calling it again for a later
 * scene adds no second copy.
 */
#include "content/analytics/AnalyticsManagers.h"

#include "engine/core/Scene.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/analytics/UnicornDeepAnalysisManager.h"

namespace starmane::content {

void ensureAnalyticsManagers(engine::Scene& scene) {
    if (!OrvoAnalysisManager::Instance()) {
        scene.createObject("OrvoAnalysisManager").addComponent<OrvoAnalysisManager>();
    }
    // Checked separately, so this one is created even when the other already exists.
    if (!UnicornDeepAnalysisManager::Instance()) {
        scene.createObject("UnicornDeepAnalysisManager").addComponent<UnicornDeepAnalysisManager>();
    }
}

}  // namespace starmane::content

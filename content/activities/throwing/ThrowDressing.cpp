/*
 * Supplies the pieces that throw games have in common and wraps a game's builder into an
 * ActivityKind. buildLauncher and throwingSpot are for that builder to call, while throwKind adds
 * the button and the autoplay strategy. The button holds no launcher: a press searches the act for
 * one and calls Launch.
 */
#include "content/activities/throwing/ThrowDressing.h"

#include "content/activities/ActivityPlacement.h"
#include "content/activities/collect/CollectDressing.h"
#include "content/gameplay/GamePlayScene.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/models/Pieces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/throwing/BallLauncher.h"
#include "game/activities/throwing/ThrowAutoplay.h"
#include "game/activities/throwing/ThrowNames.h"

namespace starmane::content {
namespace {

namespace names = throw_names;
namespace widgets = engine::ui::widgets;
using engine::SceneObject;

// A big round button where the jump button was: the throw.
void buildThrowButton(SceneObject& part, ActivityContext& context) {
    part.addComponent<engine::ui::RectTransform>().stretch();
    engine::ui::Button& button =
        widgets::button(part, "Throw", {{1.f, 1.f}, {170.f, 170.f}, {-140.f, -140.f}},
                        context.term(names::ThrowLabel), engine::render::rgb(255, 140, 60));
    button.object().getComponent<engine::ui::Image>()->sprite = "circle";
    const auto act = engine::handleTo(context);
    // Searching at press time lets the button and the launcher be built in either order. With the
    // act gone or no launcher in it, a press does nothing.
    button.onClick.subscribe(part.handle(), [act] {
        if (!act) return;
        if (auto* launcher = act->object().getComponentInChildren<BallLauncher>())
            launcher->Launch();
    });
}

}  // namespace

BallLauncher& buildLauncher(SceneObject& content, float peak) {
    // The rule belongs to the two layers, not to this launcher, so it covers whatever is placed on
    // them. Without a physics service it is skipped and the launcher is still made.
    if (auto* physics = content.engine().service<engine::Physics>())
        physics->setLayerCollision(kPlayerLayer, kThrownLayer, false);
    auto& launcher = content.addComponent<BallLauncher>();
    launcher.h = peak;
    return launcher;
}

SceneObject& throwingSpot(SceneObject& content, const engine::Vec3& at,
                          const engine::Vec3& facing) {
    SceneObject& made = spot(content, "ThrowingSpot", at, facing);
    groundMarker(made, 2.2f);
    targetBeacon(made, 3.f);
    arrivalVolume(made, {2.f, 3.f, 2.f});
    // Switched off last, once marker, beacon and volume are attached, so activating this one
    // object brings them back together.
    made.setActive(false);
    return made;
}

ActivityKind throwKind(std::string_view name,
                       std::function<void(SceneObject&, ActivityContext&)> build,
                       engine::ContentNames names, std::vector<std::string> parameters) {
    // The parameter names hides the namespace alias of the same name, but lookup before :: ignores
    // variables. So names::ThrowButton still comes from throw_names, while std::move(names) takes
    // the parameter.
    return {.name = std::string(name),
            .build = std::move(build),
            .hudParts = {{std::string(names::ThrowButton), buildThrowButton, false}},
            .parameters = std::move(parameters),
            .names = std::move(names),
            .strategy = autoplay::throwAutoplay};
}

}  // namespace starmane::content

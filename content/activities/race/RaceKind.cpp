/*
 * Builds a race act and registers it as an activity kind. Places are given as metres along the
 * trail plus an offset to the side, and are turned into positions inside content. The start spot
 * carries the Racing component, which is handed the standing position, the rivals and the finish
 * line. The rivals are left disabled and the line inactive, so the scene is complete but at rest
 * until the race begins.
 */
#include "content/activities/ActivityPlacement.h"
#include "content/activities/chase/ChaseDressing.h"
#include "content/gameplay/EpisodeWorlds.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "game/activities/chase/ChasePath.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/activities/race/FinishLine.h"
#include "game/activities/race/RaceAutoplay.h"
#include "game/activities/race/RaceNames.h"
#include "game/activities/race/Racing.h"

#include <array>
#include <string>
#include <vector>

// The race: three friends line up beside the unicorn and run along the trail to a finish line
// and on past it; the unicorn steers itself and wins by crossing first.
namespace starmane::content::race {
namespace {

namespace render = engine::render;
namespace names = race_names;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

// Metres along the trail from the act's start.
constexpr float kStandingLine = 5.f;
// The unicorn has 35 m to run from the standing line. The rivals' course points at 41, 47 and 50
// lie beyond this, so they do not stop on the line.
constexpr float kFinish = 40.f;
// The rivals' courses run past the line and end there.
const std::vector<float> kRivalCourse{11.f, 17.f, 23.f, 29.f, 35.f, 41.f, 47.f, 50.f};

// A negative side and a positive one are opposite lanes. RivalSky and RivalRose share the lane at
// -2.2, so RivalRose starts 3 m back, at 5 - 3 = 2 m along the trail, and is the slower of the
// two, which keeps them from running into each other.
struct Rival {
    const char* name;
    float side;
    float behind;  // metres behind the standing line
    float speed;
    Color coat;
    Color mane;
};
// The fastest still a stride slower than a unicorn that steers well.
const std::array<Rival, 3> kRivals{{
    {"RivalSky", -2.2f, 0.f, 5.2f, render::rgb(200, 226, 255), render::rgb(90, 190, 240)},
    {"RivalSun", 2.2f, 0.f, 4.9f, render::rgb(255, 240, 196), render::rgb(255, 150, 90)},
    {"RivalRose", -2.2f, 3.f, 4.6f, render::rgb(255, 214, 232), render::rgb(250, 110, 160)},
}};

render::Material solid(const Color& color) {
    return render::Material::solid(color);
}

// An arch over the trail with a chequered banner, and the line's trigger under it.
SceneObject& buildFinishLine(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const Vec3 at = onTrail(episode, act, kFinish);
    // The second point is what the line faces. Looking along the trail puts local x across it, and
    // the posts, banner and stripe rely on that.
    SceneObject& line = spot(content, "FinishLine", at, at + trailDirection(episode, act, kFinish));
    // Posts at -6 and 6 make a 12 m gate, the same width as the banner, the stripe and the
    // trigger; change all of them together.
    for (const float side : {-1.f, 1.f}) {
        render::addPiece(line, side < 0.f ? "PostLeft" : "PostRight", render::MeshKind::Cylinder,
                         {{6.f * side, 2.f, 0.f}, {}, {0.35f, 4.f, 0.35f}},
                         solid(render::rgb(255, 255, 255)));
    }
    // Twelve squares 1 m wide, with centres from -5.5 to 5.5, fill the gate exactly from -6 to 6.
    for (int square = 0; square < 12; ++square) {
        const bool dark = square % 2 == 0;
        render::addPiece(line, "Banner" + std::to_string(square), render::MeshKind::Box,
                         {{-5.5f + static_cast<float>(square), 3.7f, 0.f}, {}, {1.f, 0.8f, 0.1f}},
                         solid(dark ? render::rgb(40, 40, 60) : render::rgb(250, 250, 250)));
    }
    // Its underside is at 0.03 - 0.025 = 0.005, just off the ground, so the two surfaces do not
    // flicker through each other.
    render::addPiece(line, "Stripe", render::MeshKind::Box,
                     {{0.f, 0.03f, 0.f}, {}, {12.f, 0.05f, 0.6f}},
                     solid(render::rgb(250, 250, 250)));
    arrivalVolume(line, {12.f, 4.f, 1.5f});
    SceneObject& marker = line.scene().createObject("Marker", &line);
    marker.setTag("EndingPoint");
    // Above the banner, whose top edge is at 3.7 + 0.4 = 4.1.
    marker.transform().setLocalPosition({0.f, 4.6f, 0.f});

    auto& finish = line.addComponent<FinishLine>();
    finish.winStatement = context.term(names::Won);
    finish.winAnimation = std::string(chase_names::Celebrate.name);
    // A child of content and not of the line, so it is unaffected when the line is switched off
    // below.
    SceneObject& view = content.scene().createObject("FinishCamera", &content);
    // Stands 5 m past the line, 6 m to the side and 2.5 m up, looking back at the arriving
    // runners.
    view.transform().setLocalPosition(onTrail(episode, act, kFinish + 5.f, 6.f) +
                                      Vec3(0.f, 2.5f, 0.f));
    // lookAt takes a world point while at is local to content, hence the conversion. The aim is 1
    // m above the ground at the line.
    view.transform().lookAt(content.transform().transformPoint(at + Vec3(0.f, 1.f, 0.f)));
    finish.camPosition = view.handle();
    // An inactive line cannot be crossed; Racing gets its handle from buildRace.
    line.setActive(false);
    return line;
}

void buildRace(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const Vec3 standing = onTrail(episode, act, kStandingLine);
    const Vec3 heading = trailDirection(episode, act, kStandingLine);
    // Trigger, marker and Racing share this object, and the walk-up spot of the context is this
    // same object.
    SceneObject& start = spot(content, "Racing", standing, standing + heading);
    arrivalVolume(start, {3.f, 3.f, 3.f});
    auto& race = start.addComponent<Racing>();
    race.standingPostion = spot(content, "StandingPosition", standing, standing + heading).handle();
    race.vfx = groundMarker(start, 3.f).handle();
    context.walkUpSpot = start.handle();
    // The same side is used for the starting place and for the whole course, so a rival keeps to
    // its lane instead of cutting across at the start.
    for (const Rival& rival : kRivals) {
        ChasePath& runner = buildRivalRunner(
            content, rival.name, friendLook(rival.coat, rival.mane),
            onTrail(episode, act, kStandingLine - rival.behind, rival.side), heading, rival.speed);
        layCourse(runner, content, episode, act, kRivalCourse, rival.side);
        // It sets off when the race does.
        runner.setEnabled(false);
        // Racing needs these handles because the runners are disabled and do not set off by
        // themselves.
        race.opponents.push_back(engine::handleTo(runner));
    }
    race.finishLine = buildFinishLine(content, context).handle();
}

}  // namespace

// The act takes no parameters: distances, lanes and speeds are all fixed in the tables above.
void registerKind(engine::Engine& engine) {
    ActivityKinds::install(engine).add({.name = std::string(names::Kind),
                                        .build = buildRace,
                                        .hudParts = {},
                                        .parameters = {},
                                        .names = names::declare(),
                                        .strategy = autoplay::raceAutoplay});
}

}  // namespace starmane::content::race

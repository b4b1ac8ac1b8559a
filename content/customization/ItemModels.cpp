/*
 * Dresses a unicorn model with its customization items, built from simple meshes. A builder per
 * kind (wing, mane, horn, band, tail) turns an item number into a list of posed, coloured pieces,
 * with small helpers laying out repeated rows of beads, puffs, tufts, locks and rings.
 * addItemModels finds the parts of the model and hands them to dressPart, which makes one group
 * per item on the part, fills it and records its handle for the caller. Item 0 has to be made
 * first on a part, because for most kinds it takes over the children the part already has.
 */
#include "content/customization/ItemModels.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/models/Pieces.h"
#include "engine/render/models/Unicorn.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace starmane::content::customization {
namespace {

namespace render = engine::render;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;
using render::MeshKind;
using render::rgb;
using Items = CharaterCustomization::Items;
// The upper limit for the number of items addItemModels builds of a kind.
constexpr int kItems = CharaterCustomization::ItemCount;

// How a piece is coloured: its own colour (glowing, or see-through), or a colour of the
// unicorn's look, which follows the unicorn it is on.
struct Finish {
    Color color{1.f};
    // Multiplies the colour to make the emission, so 0 gives no glow at any colour.
    float glow = 0.f;
    bool seeThrough = false;
    // When set, color is only a placeholder: addPieces puts the look's mane colour in its place.
    bool maneColour = false;
};
Finish solid(const Color& color, float glow = 0.f) {
    return {color, glow};
}
Finish glass(const Color& color, float glow) {
    return {color, glow, true};
}
Finish maneColoured() {
    return {Color(1.f), 0.f, false, true};
}

// One mesh of an item, posed within the item's group. Wing pieces are written for the right wing,
// out along +x, and turned over for the left one as they are added.
struct Piece {
    MeshKind mesh;
    render::PiecePose pose;
    Finish finish;
};
using Pieces = std::vector<Piece>;

render::Material material(const Finish& finish) {
    render::Material made = finish.seeThrough ? render::Material::seeThrough(finish.color)
                                              : render::Material::solid(finish.color);
    // The emission is the piece's own colour scaled by its glow. Going through Vec3 drops the
    // colour's alpha and 1 takes its place, so a see-through piece's alpha does not reach its
    // emission.
    made.emission = Color(Vec3(finish.color) * finish.glow, 1.f);
    return made;
}

// A right wing's piece on the left wing.
render::PiecePose mirrored(render::PiecePose pose) {
    // Reflects the pose in the plane x = 0: the x position and the turns about y and z change
    // sign, while the turn about x stays. A crystal shard at x 0.45 turned -90 about z lands at x
    // -0.45 turned 90. The scale needs no change because the spheres and cones of the wings are
    // symmetric.
    pose.position.x = -pose.position.x;
    pose.eulerDegrees.y = -pose.eulerDegrees.y;
    pose.eulerDegrees.z = -pose.eulerDegrees.z;
    return pose;
}

// A head band rings the top of the head above the eyes, sloping down a little to the forehead.
constexpr float kBandHeight = 0.36f;
constexpr float kBandHalfWidth = 0.32f;
constexpr float kBandHalfDepth = 0.31f;
// Used twice, as the tilt of the ring in bandRing and as the slope in onBand, so that beads stay
// on the ring when it changes.
constexpr float kBandSlopeDegrees = 8.f;

// A point on a head band's ring, `degrees` round from the forehead towards the right ear,
// lifted a little above the band.
Vec3 onBand(float degrees, float lift) {
    // 0 degrees is the forehead (x 0, z 0.31) and 90 the right side (x 0.32, z 0). The height
    // falls with z to follow the tilted ring: 0.36 - 0.31 * tan(8) is about 0.316 at the forehead,
    // 0.36 at the sides and about 0.404 at the back, each plus the lift.
    const float a = degrees * std::numbers::pi_v<float> / 180.f;
    const float z = kBandHalfDepth * std::cos(a);
    const float slope = std::tan(kBandSlopeDegrees * std::numbers::pi_v<float> / 180.f);
    return {kBandHalfWidth * std::sin(a), kBandHeight - z * slope + lift, z};
}

// The ring snug round the head, standing a little proud of it: the unit torus reaches 0.65 out
// from its centre (a ring of 0.5 and a tube of 0.15).
Piece bandRing(const Finish& finish, float thickness = 0.3f) {
    constexpr float proud = 0.02f;
    constexpr float reach = 0.65f;
    // Dividing by the reach makes the outer edge of the ring land 0.02 outside the band's half
    // sizes: the x scale is 0.34 / 0.65, about 0.52, and the z scale 0.33 / 0.65, about 0.51. The
    // thickness scales only the ring's height, not how far it stands out.
    return {MeshKind::Torus,
            {{0.f, kBandHeight, 0.f},
             {kBandSlopeDegrees, 0.f, 0.f},
             {(kBandHalfWidth + proud) / reach, thickness, (kBandHalfDepth + proud) / reach}},
            finish};
}

// Beads round a band from `from` to `to` degrees.
void beads(Pieces& pieces, int count, float from, float to, float size, const Finish& finish,
           float lift = 0.03f) {
    for (int i = 0; i < count; ++i) {
        // Both ends get a bead, so the gaps are (to - from) / (count - 1). A single bead takes t =
        // 0.5, which avoids dividing by zero and puts it halfway between `from` and `to`.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
        pieces.push_back(
            {MeshKind::Sphere, {onBand(from + (to - from) * t, lift), {}, Vec3(size)}, finish});
    }
}

// A row of pointed tufts up the back of the neck, each leaning a little to the other side of
// the last so that the row shows from behind too.
void tufts(Pieces& pieces, int count, float tilt, float turn, Vec3 size,
           const std::vector<Finish>& finishes) {
    // The count must be at least 2, since t divides by count - 1, and finishes must not be empty,
    // since its size is the divisor that cycles the colours.
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const float lean = i % 2 == 0 ? 1.f : -1.f;
        // The tufts climb from y -0.36 to 0.40. size.z is not a depth: it is the height lost
        // between the lowest and the highest tuft, so {0.24, 0.52, 0.08} goes from 0.52 tall to
        // 0.44. The depth comes from the width, as 0.8 of it. The tilt changes by `turn` over the
        // row, for example from -40 to -28 degrees.
        pieces.push_back({MeshKind::Cone,
                          {{lean * 0.04f, -0.36f + t * 0.76f, -0.06f},
                           {tilt + t * turn, 0.f, lean * 20.f},
                           {size.x, size.y - t * size.z, size.x * 0.8f}},
                          finishes[static_cast<std::size_t>(i) % finishes.size()]});
    }
}

// Round puffs up the crest of the neck, side to side, as the unicorn's own mane grows.
void puffs(Pieces& pieces, int count, float size, const std::vector<Finish>& finishes) {
    // As in tufts, this needs a count of at least 2 and at least one finish. The puffs climb from
    // y -0.38 to 0.40 and lose 0.05 in size on the way, from 0.3 to 0.25 for the rainbow mane.
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        pieces.push_back({MeshKind::Sphere,
                          {{i % 2 == 0 ? 0.05f : -0.05f, -0.38f + t * 0.78f, -0.06f},
                           {},
                           Vec3(size - t * 0.05f)},
                          finishes[static_cast<std::size_t>(i) % finishes.size()]});
    }
}

// Locks falling down the right side of the neck, as the unicorn's own mane falls, or down both.
void locks(Pieces& pieces, int perSide, float length, const std::vector<Finish>& finishes,
           bool bothSides) {
    // Counts on across both sides instead of starting again, so with three locks a side and two
    // finishes the right side gets 0, 1, 0 and the left 1, 0, 1.
    std::size_t colour = 0;
    for (const float side : {1.f, -1.f}) {
        // The right side comes first in the list, so stopping here leaves a one-sided mane on the
        // right.
        if (side < 0.f && !bothSides) break;
        for (int i = 0; i < perSide; ++i) {
            // The max keeps a lone lock from dividing by zero; it then gets t = 0, the lowest
            // place in the row.
            const float t = static_cast<float>(i) / static_cast<float>(std::max(perSide - 1, 1));
            // Longer locks are hung lower, by 0.3 of their length, so that they grow downwards
            // rather than up over the crest. At length 0.7 the centres run from y -0.51 to 0.09.
            pieces.push_back({MeshKind::Capsule,
                              {{side * 0.17f, -0.3f + t * 0.6f - length * 0.3f, -0.02f},
                               {-10.f, 0.f, side * 14.f},
                               {0.15f, length * 0.5f, 0.13f}},
                              finishes[colour++ % finishes.size()]});
        }
    }
}

// Rings round a horn's spike, narrowing up it.
void hornRings(Pieces& pieces, int count, float span, float width,
               const std::vector<Finish>& finishes) {
    for (int i = 0; i < count; ++i) {
        // Divides by count, not count - 1, so the last ring stops short of the full span and a
        // count of 1 is fine. Four rings over 0.36 sit at y 0.05, 0.14, 0.23 and 0.32, and the top
        // one has 1 - 0.75 * 0.7 = 0.475 of the full width.
        const float t = static_cast<float>(i) / static_cast<float>(count);
        pieces.push_back(
            {MeshKind::Torus,
             {{0.f, 0.05f + t * span, 0.f}, {12.f, 0.f, 0.f}, Vec3(width * (1.f - t * 0.7f))},
             finishes[static_cast<std::size_t>(i) % finishes.size()]});
    }
}

// Built once on the first call and shared by reference afterwards. The order and the count of six
// matter: mane picks colours by index, and the rainbow tail reads 0 to 5 without wrapping round.
const std::vector<Finish>& rainbow() {
    static const std::vector<Finish> colours{solid(rgb(255, 94, 126)), solid(rgb(255, 162, 77)),
                                             solid(rgb(255, 225, 77)), solid(rgb(110, 226, 122)),
                                             solid(rgb(94, 184, 255)), solid(rgb(176, 124, 255))};
    return colours;
}

// --- The items, 1 to 5 of each kind (item 0 is the model's own part, or a plain band) -------

Pieces wing(int item) {
    const Finish gold = solid(rgb(255, 204, 70), 0.25f);
    // Here and in the other builders, a number without a case of its own gets the default item.
    // Wing has no case 0 because dressPart does not call it for the model's own wings.
    switch (item) {
        case 1:  // rainbow feathers
            return {{MeshKind::Sphere,
                     {{0.32f, 0.f, -0.06f}, {}, {0.64f, 0.16f, 0.44f}},
                     solid(rgb(255, 140, 200))},
                    {MeshKind::Sphere,
                     {{0.55f, 0.04f, -0.24f}, {0.f, -20.f, 0.f}, {0.56f, 0.15f, 0.36f}},
                     solid(rgb(255, 224, 102))},
                    {MeshKind::Sphere,
                     {{0.76f, 0.08f, -0.42f}, {0.f, -38.f, 0.f}, {0.46f, 0.13f, 0.28f}},
                     solid(rgb(108, 200, 255))}};
        case 2:  // butterfly
            return {{MeshKind::Sphere,
                     {{0.42f, 0.1f, 0.08f}, {0.f, 15.f, 0.f}, {0.78f, 0.1f, 0.58f}},
                     solid(rgb(180, 120, 255))},
                    {MeshKind::Sphere,
                     {{0.34f, 0.f, -0.32f}, {0.f, -25.f, 0.f}, {0.54f, 0.1f, 0.44f}},
                     solid(rgb(255, 138, 216))},
                    {MeshKind::Sphere,
                     {{0.56f, 0.15f, 0.12f}, {}, {0.18f, 0.08f, 0.16f}},
                     solid(rgb(255, 255, 255), 0.3f)},
                    {MeshKind::Sphere,
                     {{0.4f, 0.05f, -0.36f}, {}, {0.12f, 0.08f, 0.12f}},
                     solid(rgb(255, 255, 255), 0.3f)}};
        case 3:  // golden, white-tipped
            return {{MeshKind::Sphere, {{0.38f, 0.f, -0.08f}, {}, {0.8f, 0.17f, 0.48f}}, gold},
                    {MeshKind::Sphere,
                     {{0.72f, 0.08f, -0.3f}, {0.f, -22.f, 0.f}, {0.62f, 0.15f, 0.32f}},
                     gold},
                    {MeshKind::Sphere,
                     {{1.f, 0.14f, -0.46f}, {0.f, -35.f, 0.f}, {0.36f, 0.13f, 0.22f}},
                     solid(rgb(255, 248, 232), 0.3f)}};
        case 4:  // fairy: see-through, with a sparkle
            return {{MeshKind::Sphere,
                     {{0.5f, 0.14f, 0.06f}, {0.f, 18.f, 10.f}, {0.92f, 0.07f, 0.34f}},
                     glass(rgb(150, 220, 255, 210), 0.4f)},
                    {MeshKind::Sphere,
                     {{0.42f, 0.02f, -0.3f}, {0.f, -28.f, 0.f}, {0.72f, 0.07f, 0.26f}},
                     glass(rgb(255, 170, 235, 210), 0.4f)},
                    {MeshKind::Sphere,
                     {{0.95f, 0.2f, 0.14f}, {}, Vec3(0.08f)},
                     solid(rgb(255, 255, 255), 1.f)}};
        default:  // crystal shards
            return {{MeshKind::Cone,
                     {{0.45f, 0.f, -0.02f}, {0.f, 0.f, -90.f}, {0.24f, 0.84f, 0.16f}},
                     solid(rgb(150, 235, 255), 0.5f)},
                    {MeshKind::Cone,
                     {{0.4f, 0.f, -0.28f}, {0.f, -28.f, -90.f}, {0.22f, 0.68f, 0.16f}},
                     solid(rgb(190, 245, 255), 0.5f)},
                    {MeshKind::Cone,
                     {{0.34f, 0.f, -0.5f}, {0.f, -52.f, -90.f}, {0.2f, 0.52f, 0.16f}},
                     solid(rgb(150, 235, 255), 0.5f)}};
    }
}

Pieces mane(int item) {
    Pieces pieces;
    switch (item) {
        case 1:  // rainbow
            puffs(pieces, 6, 0.3f, rainbow());
            // Three locks and three finishes give one colour to each lock, from the lowest up:
            // rainbow colours 4, 2 and 0.
            locks(pieces, 3, 0.36f, {rainbow()[4], rainbow()[2], rainbow()[0]}, false);
            break;
        case 2:  // candy curls
            puffs(pieces, 6, 0.32f, {solid(rgb(255, 138, 200)), solid(rgb(255, 240, 250))});
            break;
        case 3:  // long and flowing
            puffs(pieces, 4, 0.26f, {solid(rgb(200, 160, 255))});
            locks(pieces, 3, 0.7f, {solid(rgb(200, 160, 255)), solid(rgb(156, 180, 255))}, true);
            break;
        case 4:  // spiky
            tufts(pieces, 6, -40.f, 12.f, {0.24f, 0.52f, 0.08f},
                  {solid(rgb(70, 224, 200)), solid(rgb(184, 240, 96))});
            break;
        default:  // golden with sparkles
            puffs(pieces, 5, 0.28f, {solid(rgb(255, 210, 77), 0.25f)});
            locks(pieces, 3, 0.36f, {solid(rgb(255, 196, 60), 0.25f)}, false);
            // Four sparkles on alternate sides, at y -0.25, -0.06, 0.13 and 0.32. They sit at z
            // -0.14, further back than the puffs at -0.06.
            for (int i = 0; i < 4; ++i) {
                const float side = i % 2 == 0 ? 1.f : -1.f;
                pieces.push_back({MeshKind::Sphere,
                                  {{side * 0.15f, -0.25f + 0.19f * static_cast<float>(i), -0.14f},
                                   {},
                                   Vec3(0.1f)},
                                  solid(rgb(255, 255, 255), 0.9f)});
            }
            break;
    }
    return pieces;
}

Pieces horn(int item) {
    Pieces pieces;
    const Finish white = solid(rgb(248, 248, 255), 0.2f);
    switch (item) {
        case 1:  // golden
            pieces.push_back({MeshKind::Cone,
                              {{0.f, 0.28f, 0.f}, {}, {0.13f, 0.58f, 0.13f}},
                              solid(rgb(255, 200, 61), 0.5f)});
            hornRings(pieces, 4, 0.36f, 0.19f, {solid(rgb(232, 169, 42), 0.3f)});
            break;
        case 2:  // crystal
            pieces.push_back({MeshKind::Cone,
                              {{0.f, 0.26f, 0.f}, {}, {0.14f, 0.54f, 0.14f}},
                              solid(rgb(170, 240, 255), 0.7f)});
            // A smaller crystal on either side of the main one. Position and lean both take the
            // sign of `side`, so the pair is symmetric and leans outwards.
            for (const float side : {-1.f, 1.f}) {
                pieces.push_back(
                    {MeshKind::Cone,
                     {{side * 0.07f, 0.1f, 0.f}, {0.f, 0.f, side * -25.f}, {0.07f, 0.24f, 0.07f}},
                     solid(rgb(210, 250, 255), 0.7f)});
            }
            break;
        case 3:  // rainbow rings
            pieces.push_back(
                {MeshKind::Cone, {{0.f, 0.24f, 0.f}, {}, {0.12f, 0.5f, 0.12f}}, white});
            hornRings(pieces, 5, 0.36f, 0.18f, rainbow());
            break;
        case 4:  // candy cane
            pieces.push_back(
                {MeshKind::Cone, {{0.f, 0.24f, 0.f}, {}, {0.12f, 0.5f, 0.12f}}, white});
            hornRings(pieces, 4, 0.34f, 0.17f, {solid(rgb(255, 77, 106))});
            break;
        default: {  // a star on its tip
            pieces.push_back({MeshKind::Cone,
                              {{0.f, 0.2f, 0.f}, {}, {0.1f, 0.4f, 0.1f}},
                              solid(rgb(255, 127, 200), 0.3f)});
            const Finish star = solid(rgb(255, 225, 77), 0.6f);
            // Three flat bars cross at one centre, 60 degrees apart. Each bar gives two opposite
            // points, so together they make a six-pointed star, and the sphere added after them
            // covers the crossing.
            for (const float turn : {0.f, 60.f, 120.f}) {
                pieces.push_back({MeshKind::Box,
                                  {{0.f, 0.47f, 0.f}, {0.f, 0.f, turn}, {0.28f, 0.06f, 0.04f}},
                                  star});
            }
            pieces.push_back({MeshKind::Sphere, {{0.f, 0.47f, 0.f}, {}, Vec3(0.1f)}, star});
            break;
        }
    }
    return pieces;
}

Pieces band(int item) {
    Pieces pieces;
    switch (item) {
        // This builder needs a case 0, unlike the others: the head has no band of its own to take
        // over, so dressPart asks for this item too.
        case 0:  // a plain ribbon in the unicorn's mane colour
            pieces.push_back(bandRing(maneColoured()));
            break;
        case 1:  // flower crown
            pieces.push_back(bandRing(solid(rgb(107, 203, 119)), 0.26f));
            // The count must match the number of petal colours below. Each call places one bead,
            // which beads puts halfway between its start and 0: the starts -80, -40, 0, 40 and 80
            // give flowers at -40, -20, 0, 20 and 40 degrees.
            for (int i = 0; i < 5; ++i) {
                const Color petals[] = {rgb(255, 138, 200), rgb(255, 225, 77), rgb(255, 255, 255),
                                        rgb(200, 160, 255), rgb(255, 138, 200)};
                beads(pieces, 1, -80.f + 40.f * static_cast<float>(i), 0.f, 0.12f,
                      solid(petals[i]));
            }
            break;
        case 2:  // tiara
            pieces.push_back(bandRing(solid(rgb(255, 210, 80), 0.3f), 0.28f));
            pieces.push_back({MeshKind::Sphere,
                              {onBand(0.f, 0.09f), {}, {0.1f, 0.15f, 0.06f}},
                              solid(rgb(255, 92, 168), 0.5f)});
            beads(pieces, 2, -35.f, 35.f, 0.07f, solid(rgb(120, 200, 255), 0.5f), 0.05f);
            break;
        case 3: {  // bow, above the right ear
            pieces.push_back(bandRing(solid(rgb(255, 128, 184))));
            const Finish bow = solid(rgb(255, 79, 160));
            // 100 degrees is just behind the right side of the head, at z about -0.05. The extra
            // 0.02 in x moves the knot outwards, clear of the ring.
            const Vec3 knot = onBand(100.f, 0.04f) + Vec3(0.02f, 0.f, 0.f);
            pieces.push_back({MeshKind::Sphere, {knot, {}, Vec3(0.09f)}, bow});
            // The two loops lie in front of and behind the knot, along z, because the bow sits on
            // the side of the head and is seen from there. Their tilts are opposite, so the loops
            // mirror each other.
            for (const float side : {-1.f, 1.f}) {
                pieces.push_back({MeshKind::Sphere,
                                  {knot + Vec3(0.f, 0.01f, side * 0.11f),
                                   {side * 30.f, 0.f, 0.f},
                                   {0.06f, 0.13f, 0.17f}},
                                  bow});
            }
            break;
        }
        case 4:  // stars
            pieces.push_back(bandRing(solid(rgb(77, 140, 255))));
            beads(pieces, 5, -70.f, 70.f, 0.08f, solid(rgb(255, 225, 77), 0.7f));
            break;
        default:  // pearls
            // There is no ring here; the pearls alone make the band. Eleven beads over 300 degrees
            // stand 30 degrees apart, with a gap of 60 at the back. The lift of 0 puts their
            // centres on the band's line.
            beads(pieces, 11, -150.f, 150.f, 0.09f, solid(rgb(255, 246, 236), 0.15f), 0.f);
            // A slightly larger pink pearl over the middle one of the row, which is also at 0
            // degrees; its size and lift make it show in front.
            beads(pieces, 1, 0.f, 0.f, 0.11f, solid(rgb(255, 170, 210), 0.2f), 0.02f);
            break;
    }
    return pieces;
}

Pieces tail(int item) {
    Pieces pieces;
    switch (item) {
        case 1:  // rainbow
            // Six balls along the tail, which runs up +y from its part. The sine swells the
            // middle: the size is 0.22 at both ends and about 0.315 for the third and fourth ball.
            // The loop must not outrun the six rainbow colours, as the index does not wrap.
            for (int i = 0; i < 6; ++i) {
                const float t = static_cast<float>(i) / 5.f;
                const float size = 0.22f + 0.1f * std::sin(t * std::numbers::pi_v<float>);
                pieces.push_back({MeshKind::Sphere,
                                  {{0.f, 0.12f + t * 0.88f, 0.f}, {}, Vec3(size)},
                                  rainbow()[static_cast<std::size_t>(i)]});
            }
            break;
        case 2:  // a fluffy puff
            pieces = {
                {MeshKind::Sphere, {{0.f, 0.3f, 0.f}, {}, Vec3(0.42f)}, solid(rgb(255, 170, 216))},
                {MeshKind::Sphere,
                 {{0.1f, 0.45f, 0.05f}, {}, Vec3(0.32f)},
                 solid(rgb(255, 255, 255))},
                {MeshKind::Sphere,
                 {{-0.1f, 0.42f, -0.04f}, {}, Vec3(0.3f)},
                 solid(rgb(255, 208, 234))},
                {MeshKind::Sphere, {{0.f, 0.6f, 0.f}, {}, Vec3(0.28f)}, solid(rgb(255, 170, 216))}};
            break;
        case 3:  // long and silky
            pieces = {
                {MeshKind::Sphere, {{0.f, 0.12f, 0.f}, {}, Vec3(0.2f)}, solid(rgb(200, 160, 255))},
                {MeshKind::Capsule,
                 {{0.f, 0.58f, 0.f}, {}, {0.2f, 0.5f, 0.18f}},
                 solid(rgb(200, 160, 255))},
                {MeshKind::Cone,
                 {{0.f, 1.2f, 0.f}, {180.f, 0.f, 0.f}, {0.24f, 0.34f, 0.2f}},
                 solid(rgb(156, 180, 255))}};
            break;
        case 4:  // a mermaid's fin
            pieces = {{MeshKind::Capsule,
                       {{0.f, 0.35f, 0.f}, {}, {0.16f, 0.3f, 0.16f}},
                       solid(rgb(60, 216, 208), 0.15f)}};
            // The two halves of the fin mirror each other about the tail's middle, spreading
            // outwards towards the end.
            for (const float side : {-1.f, 1.f}) {
                pieces.push_back(
                    {MeshKind::Sphere,
                     {{side * 0.15f, 0.8f, 0.f}, {0.f, 0.f, side * -35.f}, {0.14f, 0.42f, 0.08f}},
                     solid(rgb(160, 124, 255), 0.15f)});
            }
            break;
        default:  // a comet
            pieces = {{MeshKind::Sphere,
                       {{0.f, 0.2f, 0.f}, {}, Vec3(0.22f)},
                       solid(rgb(255, 201, 77), 0.3f)},
                      {MeshKind::Sphere,
                       {{0.f, 0.55f, 0.f}, {}, {0.3f, 0.55f, 0.26f}},
                       solid(rgb(255, 201, 77), 0.3f)},
                      {MeshKind::Sphere,
                       {{0.f, 0.92f, 0.f}, {}, Vec3(0.2f)},
                       solid(rgb(255, 255, 255), 0.8f)}};
            // Three sparks past the comet's head at x -0.12, 0 and 0.12. The i % 2 raises the
            // middle one by 0.04, so that they form a shallow arc.
            for (int i = 0; i < 3; ++i) {
                pieces.push_back(
                    {MeshKind::Sphere,
                     {{(i - 1) * 0.12f, 1.06f + 0.04f * static_cast<float>(i % 2), 0.f},
                      {},
                      Vec3(0.08f)},
                     solid(rgb(255, 255, 255), 0.9f)});
            }
            break;
    }
    return pieces;
}

// --- Putting them on --------------------------------------------------------------------------

std::string itemName(Items kind, int number) {
    return std::string(CharaterCustomization::kindName(kind)) + std::to_string(number);
}

// Makes the group that holds one item's pieces on a part. An item is shown or hidden by its group
// as a whole, and only number 0 starts active, so a new model wears its starters. The roll turns
// the whole group about z, on top of the poses of its pieces.
SceneObject& itemGroup(SceneObject& part, Items kind, int number, float roll = 0.f) {
    SceneObject& group =
        render::addGroup(part, itemName(kind, number), Vec3(0.f), {0.f, 0.f, roll});
    group.setActive(number == 0);
    return group;
}

void addPieces(SceneObject& group, const Pieces& pieces, bool mirror,
               const render::UnicornLook& look) {
    int index = 0;
    for (const Piece& piece : pieces) {
        // A copy, as the list is const and the mane colour belongs to this unicorn's look rather
        // than to the item.
        Finish finish = piece.finish;
        if (finish.maneColour) finish.color = look.mane;
        SceneObject& made =
            render::addPiece(group, "Piece" + std::to_string(index++), piece.mesh,
                             mirror ? mirrored(piece.pose) : piece.pose, material(finish));
        // The colour set above is the look's present one; the slot also marks the piece as painted
        // with the mane colour.
        if (piece.finish.maneColour)
            made.addComponent<render::PaintSlot>(render::UnicornPaint::Mane);
    }
}

// The part's own pieces become item 0: moved, as they are, into the item's group.
SceneObject& standardAsItem0(SceneObject& part, Items kind, float roll) {
    // The list is copied before the group is made. Otherwise the group, itself a new child of the
    // part, would be among the pieces to move, and moving them would change the list while it is
    // walked.
    const std::vector<SceneObject*> own = part.transform().children();
    SceneObject& group = itemGroup(part, kind, 0, roll);
    for (SceneObject* piece : own) piece->transform().setParent(&group.transform(), false);
    return group;
}

using Build = Pieces (*)(int item);

// A kind dressed on one part: wings on each wing (so that each flaps), the others on their part.
struct Kind {
    Items kind;
    // Called with the item number; it must handle 0 when ownIs0 is false.
    Build build;
    // The part's own pieces are the kind's item 0.
    bool ownIs0;
};

// Makes items 0 to items - 1 of one kind on each of the given sides. With no sides, the result
// still has an entry for each item, just without parts, so callers can index it the same way.
KindModels dressPart(const std::vector<SceneObject*>& sides, const Kind& dressed, int items,
                     const render::UnicornLook& look) {
    const auto [kind, build, ownIs0] = dressed;
    KindModels models{kind, std::vector<ItemModel>(static_cast<std::size_t>(items))};
    for (SceneObject* side : sides) {
        // With two sides the first must be the left one, since it is the one mirrored;
        // addItemModels lists the wings in that order. A part on its own is built as written.
        const bool mirror = sides.size() > 1 && side == sides.front();
        // Opposite signs raise both wings: the right one reaches along +x and lifts with a
        // positive turn about z, the left one along -x and lifts with a negative one.
        const float roll = kind != Items::Wings ? 0.f : mirror ? -kWingItemRoll : kWingItemRoll;
        // Must start at 0: standardAsItem0 takes whatever children the side has at that moment, so
        // any item group made earlier would be swept into item 0.
        for (int n = 0; n < items; ++n) {
            SceneObject& group = n == 0 && ownIs0 ? standardAsItem0(*side, kind, roll)
                                                  : itemGroup(*side, kind, n, roll);
            if (n > 0 || !ownIs0) addPieces(group, build(n), mirror, look);
            // Both wings add their group to the same entry, so one wings item holds two parts,
            // left then right, and the other kinds hold one.
            models.Objects[static_cast<std::size_t>(n)].parts.push_back(group.handle());
        }
    }
    return models;
}

}  // namespace

std::vector<KindModels> addItemModels(render::UnicornModel& model, int items) {
    // At least the starter is built, even for 0 or a negative number, and a number above the limit
    // is cut down to it.
    items = std::clamp(items, 1, kItems);
    std::vector<KindModels> kinds;
    // A named object, so it lives until the function returns and spans all the groups and pieces
    // made below.
    const engine::Scene::Construction construction(model.object().scene());
    const render::UnicornLook& look = model.look();
    SceneObject* wings = model.part(render::UnicornPart::Wings);
    std::vector<SceneObject*> wingSides;
    // The order matters: dressPart mirrors the first of two sides. A wing that is not found is
    // left out, and a model without a wings part gives an empty list.
    for (const char* side : {"WingLeft", "WingRight"}) {
        if (SceneObject* found = wings ? wings->child(side) : nullptr) wingSides.push_back(found);
    }
    // Gives the part as a list of one, or an empty list if the model lacks it; the kind is then
    // still added below, which keeps the order of the result fixed.
    const auto one = [&model](render::UnicornPart part) {
        SceneObject* found = model.part(part);
        return found ? std::vector<SceneObject*>{found} : std::vector<SceneObject*>{};
    };
    kinds.push_back(dressPart(wingSides, {Items::Wings, wing, true}, items, look));
    kinds.push_back(
        dressPart(one(render::UnicornPart::Mane), {Items::Hair, mane, true}, items, look));
    kinds.push_back(
        dressPart(one(render::UnicornPart::Horn), {Items::Horns, horn, true}, items, look));
    // False because band builds its own item 0. With true, whatever the head already holds would
    // move into item 0 and be hidden along with it when another band is shown.
    kinds.push_back(
        dressPart(one(render::UnicornPart::Head), {Items::Bands, band, false}, items, look));
    kinds.push_back(
        dressPart(one(render::UnicornPart::Tail), {Items::Tails, tail, true}, items, look));
    return kinds;
}

}  // namespace starmane::content::customization

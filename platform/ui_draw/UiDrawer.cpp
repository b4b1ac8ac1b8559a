/*
 * Turns the items of a laid-out UI into Dear ImGui draw commands: images as shapes built in code
 * or as textures rendered elsewhere, and text line by line. Each item is routed by what it
 * carries, and a sprite's name is looked up in a table of drawing functions. Those functions work
 * in coordinates from 0 to 1, which a Frame maps onto the widget's rect in pixels. Later calls
 * paint over earlier ones, so the order of calls within a shape is its layering. Every clip rect
 * pushed on the list is popped again by the function that pushed it.
 */
#include "platform/ui_draw/UiDrawer.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Text.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::Rect;
namespace shapes = engine::ui::shapes;

constexpr float pi = std::numbers::pi_v<float>;

// A channel outside 0 to 1 is clamped before packing, so a red of 1.2 becomes 255 in its byte.
ImU32 packColor(const Color& color) {
    const Color c = glm::clamp(color, Color(0.f), Color(1.f));
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// Mixes towards white and leaves alpha as it is, so the tones of a fading widget fade together. A
// channel of 0.2 lightened by 0.25 becomes 0.2 + 0.8 * 0.25 = 0.4.
Color lighter(const Color& color, float amount) {
    return Color(glm::mix(engine::Vec3(color), engine::Vec3(1.f), amount), color.a);
}
// Scales towards black, again without touching alpha: 0.8 darkened by 0.25 becomes 0.6.
Color darker(const Color& color, float amount) {
    return Color(engine::Vec3(color) * (1.f - amount), color.a);
}

// Maps the unit square (y down) onto a rect.
struct Frame {
    // For a rect at (10, 20) that is 100 wide and 50 high, the point (0.5, 0.2) maps to (60, 30).
    Rect rect;
    ImVec2 operator()(float u, float v) const {
        return ImVec2(rect.min.x + u * rect.width(), rect.min.y + v * rect.height());
    }
    // Radii and line widths have no direction of their own, so they follow the shorter side: on a
    // rect of 100 by 50, a fraction of 0.1 is 5 pixels.
    float size(float fraction) const { return fraction * std::min(rect.width(), rect.height()); }
};

// The largest square that fits, centred: a rect of 100 by 60 at the origin gives (20, 0) to (80,
// 60).
Rect squareIn(const Rect& rect) {
    const float side = std::min(rect.width(), rect.height());
    const Vec2 centre = rect.center();
    return {centre - Vec2(side * 0.5f), centre + Vec2(side * 0.5f)};
}

// The radii are fractions of the rect's width and height, so equal ones make a circle only in a
// square rect. With y running down, growing angles go clockwise on screen, the direction ImGui's
// anti-aliased fill expects.
void ellipse(ImDrawList& list, const Frame& f, float cu, float cv, float ru, float rv, ImU32 col) {
    constexpr int segments = 32;
    std::array<ImVec2, segments> points;
    for (int i = 0; i < segments; ++i) {
        const float a = 2.f * pi * static_cast<float>(i) / segments;
        points[static_cast<std::size_t>(i)] = f(cu + ru * std::cos(a), cv + rv * std::sin(a));
    }
    list.AddConvexPolyFilled(points.data(), segments, col);
}

// The radius is a fraction of the shorter side: 0.25 on 100 by 40 rounds the corners by 10 pixels.
void rounded(ImDrawList& list, const Frame& f, const Color& color, float radius) {
    list.AddRectFilled(f(0.f, 0.f), f(1.f, 1.f), packColor(color), f.size(radius));
}

void button(ImDrawList& list, const Frame& f, const Color& color) {
    const float radius = f.size(0.22f);
    // The dark base reaches the bottom while the face stops at 0.92, so a strip of it stays
    // visible as the button's thickness. It starts at 0.06 to keep it from showing at the top
    // corners.
    list.AddRectFilled(f(0.f, 0.06f), f(1.f, 1.f), packColor(darker(color, 0.35f)), radius);
    list.AddRectFilled(f(0.f, 0.f), f(1.f, 0.92f), packColor(color), radius);
    list.AddRectFilled(f(0.04f, 0.06f), f(0.96f, 0.42f), packColor(lighter(color, 0.25f)), radius);
}

void gem(ImDrawList& list, const Frame& f, const Color& color) {
    // The outline is convex and fills the whole stone; the facets then reuse its corners, so their
    // edges meet it exactly. What they leave uncovered keeps the plain colour.
    const std::array<ImVec2, 5> outline{f(0.3f, 0.1f), f(0.7f, 0.1f), f(0.95f, 0.38f),
                                        f(0.5f, 0.95f), f(0.05f, 0.38f)};
    list.AddConvexPolyFilled(outline.data(), 5, packColor(color));
    list.AddTriangleFilled(f(0.3f, 0.1f), f(0.7f, 0.1f), f(0.5f, 0.38f),
                           packColor(lighter(color, 0.45f)));
    list.AddTriangleFilled(f(0.05f, 0.38f), f(0.5f, 0.38f), f(0.5f, 0.95f),
                           packColor(darker(color, 0.2f)));
    list.AddTriangleFilled(f(0.7f, 0.1f), f(0.95f, 0.38f), f(0.5f, 0.38f),
                           packColor(lighter(color, 0.2f)));
}

void heart(ImDrawList& list, const Frame& f, const Color& color) {
    const ImU32 col = packColor(color);
    ellipse(list, f, 0.3f, 0.34f, 0.24f, 0.24f, col);
    ellipse(list, f, 0.7f, 0.34f, 0.24f, 0.24f, col);
    // The triangle's top edge is almost as wide as the two lobes together, 0.07 to 0.93 against
    // 0.06 to 0.94, so the sides run on from the lobes to the point.
    list.AddTriangleFilled(f(0.07f, 0.42f), f(0.93f, 0.42f), f(0.5f, 0.93f), col);
    ellipse(list, f, 0.28f, 0.3f, 0.08f, 0.06f, packColor(lighter(color, 0.5f)));
}

void star(ImDrawList& list, const Frame& f, const Color& color) {
    std::array<ImVec2, 10> points;
    for (int i = 0; i < 10; ++i) {
        // Even points are tips and odd ones the notches between them. The first tip points up, at
        // (0.5, 0.04); the centre lies at 0.54 because the lower tips reach down only to about
        // 0.94.
        const float radius = i % 2 == 0 ? 0.5f : 0.21f;
        const float a = -pi / 2.f + pi * static_cast<float>(i) / 5.f;
        points[static_cast<std::size_t>(i)] =
            f(0.5f + radius * std::cos(a), 0.54f + radius * std::sin(a));
    }
    const ImVec2 centre = f(0.5f, 0.54f);
    const ImU32 light = packColor(color);
    const ImU32 shade = packColor(darker(color, 0.18f));
    // A star is not convex, so it is built as a fan round its centre. The modulo joins the last
    // point to the first, and the two tones split each arm in half like a fold.
    for (std::size_t i = 0; i < points.size(); ++i) {
        list.AddTriangleFilled(centre, points[i], points[(i + 1) % points.size()],
                               i % 2 == 0 ? light : shade);
    }
}

void key(ImDrawList& list, const Frame& f, const Color& color) {
    const ImU32 col = packColor(color);
    // The stroke covers distances from 0.11 to 0.21 round the centre. The shaft starts 0.14 away
    // from it, inside the stroke, so it joins the ring without reaching into the hole.
    list.AddCircle(f(0.28f, 0.5f), f.size(0.16f), col, 24, f.size(0.1f));
    list.AddRectFilled(f(0.42f, 0.45f), f(0.95f, 0.56f), col);
    list.AddRectFilled(f(0.74f, 0.56f), f(0.82f, 0.72f), col);
    list.AddRectFilled(f(0.86f, 0.56f), f(0.95f, 0.68f), col);
}

void lock(ImDrawList& list, const Frame& f, const Color& color) {
    // With y running down, the angles from pi to 2 pi are the upper half of the circle. The
    // shackle comes before the body, which covers its two ends.
    list.PathArcTo(f(0.5f, 0.45f), f.size(0.22f), pi, 2.f * pi, 16);
    list.PathStroke(packColor(darker(color, 0.25f)), 0, f.size(0.09f));
    list.AddRectFilled(f(0.15f, 0.42f), f(0.85f, 0.95f), packColor(color), f.size(0.08f));
    ellipse(list, f, 0.5f, 0.62f, 0.07f, 0.07f, packColor(darker(color, 0.6f)));
    list.AddRectFilled(f(0.47f, 0.62f), f(0.53f, 0.8f), packColor(darker(color, 0.6f)));
}

void coin(ImDrawList& list, const Frame& f, const Color& color) {
    // The dark disc shows as a rim of 0.12 round the lighter face, and the small ellipse is a
    // glint.
    ellipse(list, f, 0.5f, 0.5f, 0.5f, 0.5f, packColor(darker(color, 0.2f)));
    ellipse(list, f, 0.5f, 0.5f, 0.38f, 0.38f, packColor(color));
    ellipse(list, f, 0.4f, 0.36f, 0.09f, 0.06f, packColor(lighter(color, 0.5f)));
}

// A cog: eight teeth round a wheel with a hole, the settings' sign in any language.
void gear(ImDrawList& list, const Frame& f, const Color& color) {
    const ImU32 col = packColor(color);
    for (int i = 0; i < 8; ++i) {
        const float a = pi * static_cast<float>(i) / 4.f;
        const float c = std::cos(a);
        const float s = std::sin(a);
        // Turns a point given along and across a tooth into the tooth's direction, so one set of
        // corners serves all eight. At i = 2 the angle is a quarter turn and "along" points down.
        const auto at = [&](float along, float across) {
            return f(0.5f + along * c - across * s, 0.5f + along * s + across * c);
        };
        // The teeth start at 0.3, within the wheel's radius of 0.36, so no gap shows at their
        // roots.
        list.AddQuadFilled(at(0.3f, -0.08f), at(0.5f, -0.06f), at(0.5f, 0.06f), at(0.3f, 0.08f),
                           col);
    }
    ellipse(list, f, 0.5f, 0.5f, 0.36f, 0.36f, col);
    // The hole is a dark disc painted on top, so what lies behind the gear does not show through
    // it.
    ellipse(list, f, 0.5f, 0.5f, 0.14f, 0.14f, packColor(darker(color, 0.55f)));
}

// A hand pointing up with its index finger: the tutorials' pointer.
void hand(ImDrawList& list, const Frame& f, const Color& color) {
    const ImU32 edge = packColor(darker(color, 0.35f));
    const ImU32 skin = packColor(color);
    // Draws a part as a dark shape 0.03 larger on each side with the skin over it. The outline of
    // a later part therefore crosses the parts drawn before it.
    const auto part = [&](float x0, float y0, float x1, float y1, float round) {
        list.AddRectFilled(f(x0 - 0.03f, y0 - 0.03f), f(x1 + 0.03f, y1 + 0.03f), edge,
                           f.size(round + 0.03f));
        list.AddRectFilled(f(x0, y0), f(x1, y1), skin, f.size(round));
    };
    part(0.26f, 0.04f, 0.42f, 0.6f, 0.08f);  // index finger, to the left like a pointer
    part(0.44f, 0.4f, 0.58f, 0.6f, 0.07f);   // the folded fingers' knuckles
    part(0.58f, 0.42f, 0.72f, 0.62f, 0.07f);
    part(0.72f, 0.46f, 0.86f, 0.64f, 0.07f);
    part(0.06f, 0.56f, 0.3f, 0.74f, 0.09f);  // thumb
    part(0.2f, 0.54f, 0.86f, 0.96f, 0.16f);  // palm
    // These two patches must follow the parts: they paint over the outlines where the palm meets
    // the fingers and the thumb, so the pieces join into one hand.
    list.AddRectFilled(f(0.26f, 0.5f), f(0.86f, 0.62f), skin);
    list.AddRectFilled(f(0.2f, 0.6f), f(0.3f, 0.72f), skin);
    ellipse(list, f, 0.34f, 0.11f, 0.045f, 0.035f, packColor(lighter(color, 0.5f)));
}

// An ellipse turned by `angle` (radians, clockwise on screen) about its centre.
void turnedEllipse(ImDrawList& list, const Frame& f, float cu, float cv, float ru, float rv,
                   float angle, ImU32 col) {
    constexpr int segments = 24;
    std::array<ImVec2, segments> points;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    for (int i = 0; i < segments; ++i) {
        const float a = 2.f * pi * static_cast<float>(i) / segments;
        const float u = ru * std::cos(a);
        const float v = rv * std::sin(a);
        // The turn happens in the 0 to 1 coordinates, before the frame maps them, so a rect that
        // is not square stretches the turned shape as well.
        points[static_cast<std::size_t>(i)] = f(cu + u * c - v * s, cv + u * s + v * c);
    }
    list.AddConvexPolyFilled(points.data(), segments, col);
}

// A lock of hair: a ribbon from its root (u0, v0) to its tip (u1, v1), bowed sideways by
// `bow` and tapering from `width`, with a lighter streak along it.
void hairLock(ImDrawList& list, const Frame& f, const Color& color, float u0, float v0, float u1,
              float v1, float bow, float width) {
    constexpr int steps = 12;
    const float du = u1 - u0;
    const float dv = v1 - v0;
    // The lower bound keeps the divisions below defined when root and tip coincide.
    const float length = std::max(std::sqrt(du * du + dv * dv), 1e-4f);
    // The unit normal of the line from root to tip. For a lock falling straight down it is (-1,
    // 0), so a positive bow bends to the left on screen and a negative one to the right.
    const float nu = -dv / length;
    const float nv = du / length;
    std::array<ImVec2, steps + 1> left;
    std::array<ImVec2, steps + 1> right;
    std::array<ImVec2, steps + 1> streak;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        // The sine is zero at both ends, so root and tip stay where the caller put them and the
        // bend is greatest halfway.
        const float bend = bow * std::sin(pi * t);
        const float u = u0 + du * t + nu * bend;
        const float v = v0 + dv * t + nv * bend;
        // Half the width at the root, and a tenth of that at the tip: a width of 0.2 gives 0.1 and
        // then 0.01, so the lock ends blunt rather than in a point.
        const float half = 0.5f * width * (1.f - 0.9f * t);
        const auto at = static_cast<std::size_t>(i);
        left[at] = f(u + nu * half, v + nv * half);
        right[at] = f(u - nu * half, v - nv * half);
        streak[at] = f(u + nu * half * 0.35f, v + nv * half * 0.35f);
    }
    const ImU32 col = packColor(color);
    // A bowed ribbon is not convex, so it is filled piece by piece between neighbouring steps.
    for (std::size_t i = 0; i < steps; ++i) {
        list.AddQuadFilled(left[i], left[i + 1], right[i + 1], right[i], col);
    }
    // Only the first 10 of the 13 points are used, so the streak ends three quarters of the way
    // along, before the lock gets too thin for it.
    list.AddPolyline(streak.data(), steps - 2, packColor(lighter(color, 0.45f)), 0,
                     f.size(width * 0.18f));
}

// A unicorn's head and neck, looking right, in its coat colour, with a golden horn and a
// pink mane.
void unicorn(ImDrawList& list, const Frame& f, const Color& color) {
    // The mane and horn have colours of their own but take the coat's alpha, so the whole figure
    // fades as one.
    const Color mane(0.96f, 0.45f, 0.72f, color.a);
    const Color horn(1.f, 0.82f, 0.3f, color.a);
    const ImU32 coat = packColor(color);
    // Neck, head, muzzle and ear overlap in one tone and read as a single outline. The features
    // have to follow, as the coat would cover them.
    list.AddQuadFilled(f(0.22f, 0.98f), f(0.3f, 0.5f), f(0.56f, 0.46f), f(0.66f, 0.98f), coat);
    ellipse(list, f, 0.5f, 0.44f, 0.24f, 0.2f, coat);
    turnedEllipse(list, f, 0.72f, 0.56f, 0.2f, 0.12f, 0.5f, coat);
    ellipse(list, f, 0.84f, 0.64f, 0.025f, 0.02f, packColor(darker(color, 0.45f)));
    list.AddTriangleFilled(f(0.36f, 0.3f), f(0.42f, 0.1f), f(0.5f, 0.27f), coat);
    list.AddTriangleFilled(f(0.5f, 0.28f), f(0.6f, 0.3f), f(0.7f, 0.02f), packColor(horn));
    list.AddLine(f(0.55f, 0.24f), f(0.62f, 0.2f), packColor(darker(horn, 0.25f)), f.size(0.02f));
    ellipse(list, f, 0.6f, 0.43f, 0.035f, 0.045f, packColor(Color(0.15f, 0.1f, 0.25f, color.a)));
    ellipse(list, f, 0.61f, 0.42f, 0.012f, 0.015f, packColor(Color(1.f, 1.f, 1.f, color.a)));
    // The locks come last and fall over the back of the head and the neck, the darker one first so
    // that it lies behind.
    hairLock(list, f, darker(mane, 0.12f), 0.3f, 0.3f, 0.1f, 0.95f, -0.06f, 0.16f);
    hairLock(list, f, mane, 0.38f, 0.26f, 0.2f, 0.85f, -0.08f, 0.14f);
}

// A flowing mane: three locks falling side by side.
void mane(ImDrawList& list, const Frame& f, const Color& color) {
    hairLock(list, f, darker(color, 0.15f), 0.62f, 0.1f, 0.8f, 0.95f, -0.1f, 0.26f);
    hairLock(list, f, lighter(color, 0.1f), 0.36f, 0.1f, 0.22f, 0.92f, 0.1f, 0.28f);
    // The widest lock, in the plain colour, goes on top of the darker and lighter ones and covers
    // their inner edges.
    hairLock(list, f, color, 0.5f, 0.06f, 0.52f, 0.98f, -0.12f, 0.32f);
}

// A tail sweeping down from its root at the top right.
void tail(ImDrawList& list, const Frame& f, const Color& color) {
    // The three locks start close together and end far apart. Their bows are positive, so all of
    // them swing out to the left on the way down.
    hairLock(list, f, darker(color, 0.15f), 0.78f, 0.08f, 0.34f, 0.96f, 0.22f, 0.26f);
    hairLock(list, f, color, 0.8f, 0.06f, 0.12f, 0.8f, 0.3f, 0.3f);
    hairLock(list, f, lighter(color, 0.15f), 0.82f, 0.1f, 0.5f, 0.98f, 0.14f, 0.18f);
}

// A pair of wings raised from the middle: each a rounded arm with long feathers hanging from
// it, longer towards the tip.
void wings(ImDrawList& list, const Frame& f, const Color& color) {
    for (float side : {-1.f, 1.f}) {
        // Mirrors a direction for the left wing: an angle of 1.25 becomes about 1.89, the same
        // slope on the other side of the vertical.
        const auto turn = [side](float angle) { return side > 0.f ? angle : pi - angle; };
        // Counts down so that the outermost feather is drawn first and each inner one overlaps it.
        // The outermost is 0.35 long and the innermost 0.2, and the outer ones also stand out
        // further sideways.
        for (int k = 3; k >= 0; --k) {
            const float t = static_cast<float>(k);
            const float length = 0.2f + 0.05f * t;
            const float angle = 1.25f - 0.22f * t;
            const float rootU = 0.5f + side * (0.1f + 0.1f * t);
            const float rootV = 0.5f - 0.07f * t;
            // The ellipse is placed by its centre, so it moves half its length from the root; its
            // upper end then stays at the root.
            const float u = rootU + side * std::cos(angle) * length * 0.5f;
            const float v = rootV + std::sin(angle) * length * 0.5f;
            const Color shade = k % 2 == 0 ? color : darker(color, 0.12f);
            turnedEllipse(list, f, u, v, length * 0.5f, 0.055f, turn(angle), packColor(shade));
        }
        // Drawn after the feathers to hide their roots.
        turnedEllipse(list, f, 0.5f + side * 0.23f, 0.36f, 0.25f, 0.1f, turn(-0.6f),
                      packColor(lighter(color, 0.3f)));
    }
    ellipse(list, f, 0.5f, 0.5f, 0.06f, 0.08f, packColor(darker(color, 0.25f)));
}

// A tick on a round badge: taken.
void check(ImDrawList& list, const Frame& f, const Color& color) {
    ellipse(list, f, 0.5f, 0.5f, 0.5f, 0.5f, packColor(color));
    // The tick is always white, but with the badge's alpha so that both fade together.
    const std::array<ImVec2, 3> tick{f(0.26f, 0.52f), f(0.43f, 0.7f), f(0.76f, 0.32f)};
    list.AddPolyline(tick.data(), 3, packColor(Color(1.f, 1.f, 1.f, color.a)), 0, f.size(0.12f));
}

// A wrapped present with a ribbon and a bow.
void gift(ImDrawList& list, const Frame& f, const Color& color) {
    const ImU32 ribbon = packColor(lighter(color, 0.6f));
    list.AddRectFilled(f(0.12f, 0.42f), f(0.88f, 0.95f), packColor(color), f.size(0.04f));
    // The lid is wider than the box by 0.06 on each side and overlaps its top. The ribbon follows
    // so that it runs over both.
    list.AddRectFilled(f(0.06f, 0.3f), f(0.94f, 0.46f), packColor(lighter(color, 0.2f)),
                       f.size(0.04f));
    list.AddRectFilled(f(0.44f, 0.3f), f(0.56f, 0.95f), ribbon);
    turnedEllipse(list, f, 0.36f, 0.2f, 0.14f, 0.08f, 0.5f, ribbon);
    turnedEllipse(list, f, 0.64f, 0.2f, 0.14f, 0.08f, -0.5f, ribbon);
    ellipse(list, f, 0.5f, 0.26f, 0.06f, 0.06f, packColor(lighter(color, 0.4f)));
}

// A treasure chest: a domed lid over a wooden box, held by bands of the colour's light tone,
// with a lock plate in the middle.
void chest(ImDrawList& list, const Frame& f, const Color& color) {
    const ImU32 metal = packColor(lighter(color, 0.65f));
    list.AddRectFilled(f(0.06f, 0.44f), f(0.94f, 0.94f), packColor(darker(color, 0.15f)),
                       f.size(0.06f));
    list.AddRectFilled(f(0.06f, 0.12f), f(0.94f, 0.46f), packColor(color), f.size(0.2f));
    list.AddRectFilled(f(0.1f, 0.16f), f(0.9f, 0.26f), packColor(lighter(color, 0.2f)),
                       f.size(0.06f));
    // This band covers the seam, as the lid ends at 0.46 and the box begins at 0.44.
    list.AddRectFilled(f(0.06f, 0.42f), f(0.94f, 0.5f), metal);
    for (const float u : {0.18f, 0.74f})
        list.AddRectFilled(f(u, 0.12f), f(u + 0.08f, 0.94f), metal);
    list.AddRectFilled(f(0.4f, 0.36f), f(0.6f, 0.62f), metal, f.size(0.04f));
    ellipse(list, f, 0.5f, 0.47f, 0.035f, 0.035f, packColor(darker(color, 0.6f)));
    list.AddRectFilled(f(0.485f, 0.47f), f(0.515f, 0.56f), packColor(darker(color, 0.6f)));
}

// A clock face with its hands at ten to two.
void clock(ImDrawList& list, const Frame& f, const Color& color) {
    ellipse(list, f, 0.5f, 0.5f, 0.48f, 0.48f, packColor(darker(color, 0.25f)));
    // The pale face leaves a rim of 0.08 showing from the dark disc beneath.
    ellipse(list, f, 0.5f, 0.5f, 0.4f, 0.4f, packColor(lighter(color, 0.7f)));
    const ImU32 hand = packColor(darker(color, 0.5f));
    list.AddLine(f(0.5f, 0.5f), f(0.5f, 0.2f), hand, f.size(0.07f));
    list.AddLine(f(0.5f, 0.5f), f(0.71f, 0.58f), hand, f.size(0.07f));
    ellipse(list, f, 0.5f, 0.5f, 0.06f, 0.06f, hand);
}

// A unicorn's horn: a spike with stripes winding round it.
void horn(ImDrawList& list, const Frame& f, const Color& color) {
    list.AddTriangleFilled(f(0.5f, 0.04f), f(0.3f, 0.96f), f(0.7f, 0.96f), packColor(color));
    const ImU32 stripe = packColor(darker(color, 0.25f));
    for (int i = 0; i < 3; ++i) {
        const float v = 0.42f + 0.18f * static_cast<float>(i);
        // Half the horn's width at height v, from 0 at the tip (0.04) to 0.2 at the base (0.96).
        // At v = 0.6 it is 0.2 * 0.56 / 0.92, about 0.12.
        const float half = 0.2f * (v - 0.04f) / 0.92f;
        // The left end lies 0.08 lower than the right, and this slant makes the stripes seem to
        // wind round the horn.
        list.AddQuadFilled(f(0.5f - half, v + 0.05f), f(0.5f + half, v - 0.03f),
                           f(0.5f + half, v + 0.02f), f(0.5f - half, v + 0.1f), stripe);
    }
}

// A head band: an arch with a jewel on top.
void band(ImDrawList& list, const Frame& f, const Color& color) {
    // The upper half of a circle. Its top lies at 0.7 - 0.36 = 0.34, which is why the jewel sits
    // at 0.32.
    list.PathArcTo(f(0.5f, 0.7f), f.size(0.36f), pi, 2.f * pi, 24);
    list.PathStroke(packColor(color), 0, f.size(0.12f));
    ellipse(list, f, 0.5f, 0.32f, 0.11f, 0.11f, packColor(lighter(color, 0.35f)));
    ellipse(list, f, 0.5f, 0.32f, 0.06f, 0.06f, packColor(color));
}

// The emotes' faces: a round face with a darker rim and features in a dark ink.
ImU32 faceInk(const Color& color) {
    // Only the alpha comes from the face's colour, so the features fade with it but stay dark on
    // any hue.
    return packColor(Color(0.3f, 0.16f, 0.12f, color.a));
}

void face(ImDrawList& list, const Frame& f, const Color& color) {
    // Has to be drawn before the features, as it fills the whole head. The larger, darker disc
    // leaves a rim of 0.04.
    ellipse(list, f, 0.5f, 0.5f, 0.48f, 0.48f, packColor(darker(color, 0.2f)));
    ellipse(list, f, 0.5f, 0.5f, 0.44f, 0.44f, packColor(color));
    ellipse(list, f, 0.36f, 0.3f, 0.1f, 0.06f, packColor(lighter(color, 0.5f)));
}

// A smile from (0.3, v) to (0.7, v), `depth` deep.
void smile(ImDrawList& list, const Frame& f, const Color& color, float v, float depth) {
    std::array<ImVec2, 12> points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Divided by one less than the number of points, so that t reaches 1 and the smile ends
        // exactly at 0.7. A depth of 0.1 at v = 0.62 puts the middle near 0.72, since y runs down.
        const float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        points[i] = f(0.3f + 0.4f * t, v + depth * std::sin(pi * t));
    }
    list.AddPolyline(points.data(), static_cast<int>(points.size()), faceInk(color), 0,
                     f.size(0.05f));
}

// Eyes shut in a happy curve (arches) or asleep (hanging lids).
void closedEyes(ImDrawList& list, const Frame& f, const Color& color, bool happy) {
    for (float u : {0.35f, 0.65f}) {
        // The upper half circle makes a happy arch, the lower half a hanging lid. The centres
        // differ so that both kinds lie at about the same height on the face, the arches topping
        // out at 0.36 and the lids bottoming at 0.46.
        list.PathArcTo(f(u, happy ? 0.44f : 0.38f), f.size(0.08f), happy ? pi : 0.f,
                       happy ? 2.f * pi : pi, 10);
        list.PathStroke(faceInk(color), 0, f.size(0.045f));
    }
}

void openEyes(ImDrawList& list, const Frame& f, const Color& color, float size) {
    for (float u : {0.35f, 0.65f}) {
        // The eye is taller than wide, and its glint is placed and scaled by the same size, so
        // larger eyes keep the look: 0.07 gives an eye radius of 0.049 by 0.07.
        ellipse(list, f, u, 0.4f, size * 0.7f, size, faceInk(color));
        ellipse(list, f, u + size * 0.25f, 0.4f - size * 0.4f, size * 0.25f, size * 0.25f,
                packColor(Color(1.f, 1.f, 1.f, color.a)));
    }
}

void happyFace(ImDrawList& list, const Frame& f, const Color& color) {
    face(list, f, color);
    openEyes(list, f, color, 0.07f);
    smile(list, f, color, 0.62f, 0.1f);
}

// Laughing: eyes squeezed shut and a wide open mouth.
void laughFace(ImDrawList& list, const Frame& f, const Color& color) {
    face(list, f, color);
    closedEyes(list, f, color, true);
    // The lower half of a disc. The fill closes the path with a straight line between the arc's
    // ends, which gives the mouth its flat top.
    list.PathArcTo(f(0.5f, 0.6f), f.size(0.2f), 0.f, pi, 16);
    list.PathFillConvex(faceInk(color));
    ellipse(list, f, 0.5f, 0.72f, 0.09f, 0.05f, packColor(Color(0.95f, 0.45f, 0.5f, color.a)));
}

// Amazed: round eyes and a round mouth.
void wowFace(ImDrawList& list, const Frame& f, const Color& color) {
    face(list, f, color);
    openEyes(list, f, color, 0.09f);
    ellipse(list, f, 0.5f, 0.7f, 0.08f, 0.1f, faceInk(color));
}

// Asleep: shut eyes, a small mouth and two letters z drifting up.
void sleepyFace(ImDrawList& list, const Frame& f, const Color& color) {
    face(list, f, color);
    closedEyes(list, f, color, false);
    ellipse(list, f, 0.5f, 0.68f, 0.06f, 0.04f, faceInk(color));
    const ImU32 z = packColor(Color(0.45f, 0.55f, 0.95f, color.a));
    // Each triple is the left edge, the top and the size of one letter. The second is higher and
    // smaller, as if further away.
    for (const auto& [u, v, s] :
         {std::array<float, 3>{0.78f, 0.2f, 0.12f}, std::array<float, 3>{0.92f, 0.04f, 0.08f}}) {
        // The corners in the order of writing a z: along the top, slanting back, then along the
        // bottom.
        const std::array<ImVec2, 4> letter{f(u, v), f(u + s, v), f(u, v + s), f(u + s, v + s)};
        list.AddPolyline(letter.data(), 4, z, 0, f.size(0.035f));
    }
}

// In love: hearts for eyes and a smile.
void loveFace(ImDrawList& list, const Frame& f, const Color& color) {
    face(list, f, color);
    for (float u : {0.35f, 0.65f}) {
        const ImVec2 from = f(u - 0.11f, 0.3f);
        const ImVec2 to = f(u + 0.11f, 0.52f);
        // A frame of its own, 0.22 across in the face's units, lets the whole heart be reused as
        // an eye.
        heart(list, Frame{Rect{{from.x, from.y}, {to.x, to.y}}},
              Color(0.95f, 0.25f, 0.4f, color.a));
    }
    smile(list, f, color, 0.64f, 0.1f);
}

// Winking: one eye open, one shut, a smile.
void winkFace(ImDrawList& list, const Frame& f, const Color& color) {
    face(list, f, color);
    ellipse(list, f, 0.35f, 0.4f, 0.05f, 0.07f, faceInk(color));
    list.AddLine(f(0.58f, 0.42f), f(0.72f, 0.4f), faceInk(color), f.size(0.045f));
    smile(list, f, color, 0.62f, 0.12f);
}

// A camera: a body with a lens and a flash on top.
void camera(ImDrawList& list, const Frame& f, const Color& color) {
    // Goes first, so that the body covers the lower edge of the flash housing.
    list.AddRectFilled(f(0.32f, 0.18f), f(0.56f, 0.32f), packColor(darker(color, 0.2f)),
                       f.size(0.04f));
    list.AddRectFilled(f(0.06f, 0.28f), f(0.94f, 0.84f), packColor(color), f.size(0.1f));
    ellipse(list, f, 0.5f, 0.56f, 0.22f, 0.22f, packColor(darker(color, 0.55f)));
    ellipse(list, f, 0.5f, 0.56f, 0.14f, 0.14f, packColor(Color(0.45f, 0.7f, 0.95f, color.a)));
    ellipse(list, f, 0.46f, 0.52f, 0.04f, 0.04f, packColor(Color(1.f, 1.f, 1.f, color.a)));
    ellipse(list, f, 0.8f, 0.38f, 0.05f, 0.04f, packColor(lighter(color, 0.6f)));
}

// A prize wheel: six sectors in two tones inside a rim, a hub, and the pointer on top.
void wheel(ImDrawList& list, const Frame& f, const Color& color) {
    ellipse(list, f, 0.5f, 0.54f, 0.46f, 0.46f, packColor(darker(color, 0.35f)));
    const ImVec2 centre = f(0.5f, 0.54f);
    constexpr int sectors = 6;
    constexpr int steps = 6;
    for (int s = 0; s < sectors; ++s) {
        // The centre and the seven rim points of one sector. At 60 degrees a sector is convex, so
        // it can be filled in one call.
        std::array<ImVec2, steps + 2> pie;
        pie[0] = centre;
        for (int i = 0; i <= steps; ++i) {
            // Both ends of the sector are included: sector 1 runs from 60 to 120 degrees, and
            // sector 2 starts at that same last point, so no gap opens between them.
            const float a = 2.f * pi * (static_cast<float>(s) + static_cast<float>(i) / steps) /
                            static_cast<float>(sectors);
            pie[static_cast<std::size_t>(i + 1)] =
                f(0.5f + 0.38f * std::cos(a), 0.54f + 0.38f * std::sin(a));
        }
        list.AddConvexPolyFilled(pie.data(), static_cast<int>(pie.size()),
                                 packColor(s % 2 == 0 ? color : lighter(color, 0.55f)));
    }
    ellipse(list, f, 0.5f, 0.54f, 0.09f, 0.09f, packColor(darker(color, 0.35f)));
    // Drawn last because its tip, at 0.22, reaches over the sectors, whose upper edge is at 0.16.
    list.AddTriangleFilled(f(0.38f, 0.02f), f(0.62f, 0.02f), f(0.5f, 0.22f),
                           packColor(lighter(color, 0.8f)));
}

// A calendar page: a coloured band with two rings over a white sheet of days, one ticked.
void calendar(ImDrawList& list, const Frame& f, const Color& color) {
    list.AddRectFilled(f(0.08f, 0.14f), f(0.92f, 0.94f), packColor(Color(1.f, 1.f, 1.f, color.a)),
                       f.size(0.1f));
    list.AddRectFilled(f(0.08f, 0.14f), f(0.92f, 0.36f), packColor(color), f.size(0.1f));
    for (const float u : {0.3f, 0.7f}) {
        list.AddRectFilled(f(u - 0.04f, 0.04f), f(u + 0.04f, 0.24f),
                           packColor(darker(color, 0.45f)), f.size(0.04f));
    }
    const ImU32 day = packColor(lighter(color, 0.55f));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Cells of 0.16 with gaps of 0.06 between them: the columns start at 0.2, 0.42 and
            // 0.64, the rows at 0.46 and 0.68.
            const float u = 0.2f + 0.22f * static_cast<float>(column);
            const float v = 0.46f + 0.22f * static_cast<float>(row);
            list.AddRectFilled(f(u, v), f(u + 0.16f, v + 0.16f),
                               row == 1 && column == 2 ? packColor(color) : day, f.size(0.03f));
        }
    }
}

// A lightning bolt: a boost.
void bolt(ImDrawList& list, const Frame& f, const Color& color) {
    const ImU32 col = packColor(color);
    // The zigzag outline is not convex, so it is made of two triangles that overlap in the middle,
    // with a third as the highlight.
    list.AddTriangleFilled(f(0.62f, 0.02f), f(0.16f, 0.6f), f(0.6f, 0.52f), col);
    list.AddTriangleFilled(f(0.4f, 0.48f), f(0.86f, 0.4f), f(0.34f, 0.98f), col);
    list.AddTriangleFilled(f(0.56f, 0.12f), f(0.3f, 0.5f), f(0.5f, 0.46f),
                           packColor(lighter(color, 0.5f)));
}

// A video to watch: a screen with a play mark, on every offer paid with a video.
void video(ImDrawList& list, const Frame& f, const Color& color) {
    // Shows as a border of 0.04 round the lighter screen.
    list.AddRectFilled(f(0.02f, 0.14f), f(0.98f, 0.86f), packColor(darker(color, 0.3f)),
                       f.size(0.16f));
    list.AddRectFilled(f(0.06f, 0.18f), f(0.94f, 0.82f), packColor(color), f.size(0.13f));
    list.AddTriangleFilled(f(0.4f, 0.32f), f(0.4f, 0.68f), f(0.7f, 0.5f),
                           packColor(Color(1.f, 1.f, 1.f, color.a)));
}

using ShapeDraw = void (*)(ImDrawList&, const Frame&, const Color&);

// An egg, fuller below than above, with a sheen on its upper left; it fills its whole rect.
void egg(ImDrawList& list, const Frame& f, const Color& color) {
    constexpr int segments = 40;
    std::array<ImVec2, segments> points;
    for (int i = 0; i < segments; ++i) {
        const float a = 2.f * pi * static_cast<float>(i) / segments;
        // Grows from 0.86 at the top to 1.14 at the bottom, which moves the widest place below the
        // middle. The width factor peaks at about 1.01, and the division by 1.02 keeps the egg
        // inside its rect.
        const float fuller = 0.86f + 0.14f * (1.f - std::cos(a));
        points[static_cast<std::size_t>(i)] =
            f(0.5f + 0.5f * std::sin(a) * fuller / 1.02f, 0.5f - 0.5f * std::cos(a));
    }
    list.AddConvexPolyFilled(points.data(), segments, packColor(color));
    ellipse(list, f, 0.34f, 0.3f, 0.08f, 0.12f, packColor(lighter(color, 0.45f)));
}

// One entry of the catalogue. The name is only a view, so its text must outlive the table.
struct Shape {
    std::string_view name;
    ShapeDraw draw;
    bool square;  // keeps its proportions in any rect
};

// The stable's care buttons: a drop of water and an apple.
void drop(ImDrawList& list, const Frame& f, const Color& color) {
    const ImU32 col = packColor(color);
    ellipse(list, f, 0.5f, 0.64f, 0.3f, 0.3f, col);
    // The corners of the triangle's base lie just inside the circle, so the sides pass into the
    // curve without a step.
    list.AddTriangleFilled(f(0.5f, 0.04f), f(0.22f, 0.56f), f(0.78f, 0.56f), col);
    ellipse(list, f, 0.4f, 0.62f, 0.07f, 0.11f, packColor(lighter(color, 0.6f)));
}

void apple(ImDrawList& list, const Frame& f, const Color& color) {
    const ImU32 col = packColor(color);
    // The two halves cross at u = 0.5 a little below their tops, which leaves the dip that the
    // stem stands in.
    ellipse(list, f, 0.36f, 0.6f, 0.28f, 0.32f, col);
    ellipse(list, f, 0.64f, 0.6f, 0.28f, 0.32f, col);
    list.AddRectFilled(f(0.47f, 0.12f), f(0.53f, 0.34f), packColor(darker(color, 0.55f)));
    turnedEllipse(list, f, 0.66f, 0.2f, 0.14f, 0.07f, -0.5f,
                  packColor(Color(0.35f, 0.75f, 0.3f, color.a)));
    ellipse(list, f, 0.3f, 0.5f, 0.07f, 0.1f, packColor(lighter(color, 0.5f)));
}

// Built on the first call and shared afterwards. The count in the type has to grow with the list:
// an entry too many does not compile, and a missing one would leave a last entry without a name or
// a function.
const std::array<Shape, 35>& catalogue() {
    static const std::array<Shape, 35> kit{{
        {shapes::Circle,
         [](ImDrawList& l, const Frame& f, const Color& c) {
             // Listed as not square, so in a wide rect this shape becomes an ellipse that fills
             // it.
             ellipse(l, f, 0.5f, 0.5f, 0.5f, 0.5f, packColor(c));
         },
         false},
        {shapes::Rounded,
         [](ImDrawList& l, const Frame& f, const Color& c) { rounded(l, f, c, 0.25f); }, false},
        {shapes::Button, button, false},
        {shapes::Gem, gem, true},
        {shapes::Heart, heart, true},
        {shapes::Star, star, true},
        {shapes::Key, key, true},
        {shapes::Lock, lock, true},
        {shapes::Coin, coin, true},
        {shapes::Gear, gear, true},
        {shapes::Hand, hand, true},
        {shapes::Unicorn, unicorn, true},
        {shapes::Mane, mane, true},
        {shapes::Tail, tail, true},
        {shapes::Wings, wings, true},
        {shapes::Check, check, true},
        {shapes::Gift, gift, true},
        {shapes::Chest, chest, true},
        {shapes::Clock, clock, true},
        {shapes::Horn, horn, true},
        {shapes::Band, band, true},
        {shapes::Happy, happyFace, true},
        {shapes::Laugh, laughFace, true},
        {shapes::Wow, wowFace, true},
        {shapes::Sleepy, sleepyFace, true},
        {shapes::Love, loveFace, true},
        {shapes::Wink, winkFace, true},
        {shapes::Camera, camera, true},
        {shapes::Drop, drop, true},
        {shapes::Apple, apple, true},
        {shapes::Egg, egg, false},
        {shapes::Wheel, wheel, true},
        {shapes::Bolt, bolt, true},
        {shapes::Calendar, calendar, true},
        {shapes::Video, video, true},
    }};
    return kit;
}

// Compares whole names exactly and gives null for an unknown one. The pointer stays valid, as the
// table lives until the program ends.
const Shape* findShape(std::string_view name) {
    for (const Shape& shape : catalogue()) {
        if (shape.name == name) return &shape;
    }
    return nullptr;
}

// A pie from the top, clockwise (counter-clockwise when reversed), over `fraction` of a turn:
// of the circle inside the rect, or clipped to the whole rect. Up to half a turn the pie is one
// convex shape, drawn whole so no seams show between its slices.
void radialFill(ImDrawList& list, const Rect& rect, float fraction, bool reversed, bool round,
                ImU32 col) {
    const Vec2 centre = rect.center();
    // For a circle the caller passes a square, so half its width is enough. Otherwise the pie must
    // reach beyond the corners for the clip rect to trim: a rect of 60 by 80 has half a diagonal
    // of 50, which gives a radius of 51.
    const float radius = round ? rect.width() * 0.5f : glm::length(rect.size()) * 0.5f + 1.f;
    // A full turn has 48 slices of 7.5 degrees each. A quarter gets 12, and a tiny fraction still
    // gets 2.
    const int steps = std::max(2, static_cast<int>(std::ceil(fraction * 48.f)));
    std::vector<ImVec2> rim;
    for (int i = 0; i <= steps; ++i) {
        const float turn = fraction * static_cast<float>(i) / static_cast<float>(steps);
        // Starts at the top and, with y running down, grows clockwise. A fraction of 0.25 ends at
        // angle 0, pointing right.
        const float a = -pi / 2.f + (reversed ? -1.f : 1.f) * turn * 2.f * pi;
        rim.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    const ImVec2 middle(centre.x, centre.y);
    // The last argument intersects this with the clip rect already in force, so a surrounding clip
    // still holds.
    list.PushClipRect(ImVec2(rect.min.x, rect.min.y), ImVec2(rect.max.x, rect.max.y), true);
    if (fraction <= 0.5f) {
        // Clockwise on screen, as the anti-aliased fill wants it.
        if (reversed) std::reverse(rim.begin(), rim.end());
        rim.insert(rim.begin(), middle);
        list.AddConvexPolyFilled(rim.data(), static_cast<int>(rim.size()), col);
    } else {
        // Past half a turn the pie is no longer convex in general, so it is filled slice by slice
        // round the centre.
        for (std::size_t i = 1; i < rim.size(); ++i)
            list.AddTriangleFilled(middle, rim[i - 1], rim[i], col);
    }
    list.PopClipRect();
}

// The part of `rect` a horizontal or vertical fill shows.
Rect linearFill(const engine::ui::Image& image, const Rect& rect) {
    // With x from 100 to 300 and an amount of 0.25, a horizontal fill shows 100 to 150, or 250 to
    // 300 from the end.
    const float amount = image.fillAmount();
    Rect shown = rect;
    if (image.fillMethod == engine::ui::FillMethod::Horizontal) {
        const float width = rect.width() * amount;
        if (image.fillFromEnd)
            shown.min.x = rect.max.x - width;
        else
            shown.max.x = rect.min.x + width;
    } else {
        // Any method but Horizontal is treated as vertical here; the caller has already dealt with
        // the radial and unfilled cases. As y runs down, the fill rises from the bottom, or hangs
        // from the top when it starts from the end.
        const float height = rect.height() * amount;
        if (image.fillFromEnd)
            shown.max.y = rect.min.y + height;
        else
            shown.min.y = rect.max.y - height;
    }
    return shown;
}

// The corner radius of the plain, rounded and circle shapes, which rendered views and
// outlines follow.
float cornerRadius(const engine::ui::Image& image, const Rect& rect) {
    const float shortSide = std::min(rect.width(), rect.height());
    if (image.sprite == "circle") return shortSide * 0.5f;
    // Must match the fraction the catalogue passes for this shape, or the outline would leave the
    // shape's corners. On 100 by 40 it gives 10 pixels.
    if (image.sprite == "rounded") return shortSide * 0.25f;
    return 0.f;
}

void drawOutline(const engine::ui::Image& image, const Rect& rect, float alpha, ImDrawList& list) {
    if (image.outlineWidth <= 0.f) return;
    Color rim = image.outlineColor;
    // The rim has its own colour but fades with the widget.
    rim.a *= alpha;
    // Drawn inside the rect, so the rim never spills over a neighbour.
    const float inset = image.outlineWidth * 0.5f;
    const ImVec2 min(rect.min.x + inset, rect.min.y + inset);
    const ImVec2 max(rect.max.x - inset, rect.max.y - inset);
    // Reduced by the same inset, so that the rim's outer edge keeps the shape's own curve; small
    // radii stop at a square corner.
    const float radius = std::max(cornerRadius(image, rect) - inset, 0.f);
    if (image.sprite == "circle") {
        const ImVec2 centre((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
        list.AddCircle(centre, std::min(max.x - min.x, max.y - min.y) * 0.5f, packColor(rim), 0,
                       image.outlineWidth);
    } else {
        list.AddRect(min, max, packColor(rim), radius, 0, image.outlineWidth);
    }
}

}  // namespace

// Tells whether a name has a drawing of its own. An unknown name is still drawn, as a rounded box.
bool UiDrawer::knownSprite(std::string_view sprite) {
    return findShape(sprite) != nullptr;
}

void UiDrawer::draw(const engine::ui::UiSystem& ui, ImDrawList& list,
                    const ViewTextures& views) const {
    // Items are painted in the order in which the UI hands them over, so a later one covers an
    // earlier one.
    ui.visitDrawItems(
        [this, &list, &views](const engine::ui::DrawItem& item) { drawItem(item, list, views); });
}

void UiDrawer::drawItem(const engine::ui::DrawItem& item, ImDrawList& list,
                        const ViewTextures& views) const {
    // An invisible item ends here, before its view is asked for.
    if (item.color.a <= 0.f) return;
    if (item.clip) {
        // Leaves before the push, so pushes and pops stay balanced.
        if (item.clip->empty()) return;
        list.PushClipRect(ImVec2(item.clip->min.x, item.clip->min.y),
                          ImVec2(item.clip->max.x, item.clip->max.y), true);
    }
    // Marks where this item's vertices begin, so that the turn below moves them and not those of
    // earlier items.
    const int firstVertex = list.VtxBuffer.Size;
    // Without a callback, or when it answers 0 for this image, the image is drawn as an ordinary
    // sprite.
    const unsigned view = item.image != nullptr && views ? views(*item.image) : 0u;
    if (view != 0) {
        drawView(*item.image, item.rect, item.color, view, list);
    } else if (item.image != nullptr) {
        drawImage(*item.image, item.rect, item.color, list);
    }
    // An item may carry both; the text then lies over the image, in the same colour.
    if (item.text != nullptr) drawText(*item.text, item.color, list);
    // A turned widget is drawn upright, then its vertices are turned into place.
    if (item.turn.turned()) {
        // Works on finished vertices in pixels, shapes and glyphs alike, so no drawing function
        // has to know about turning.
        for (int i = firstVertex; i < list.VtxBuffer.Size; ++i) {
            ImVec2& position = list.VtxBuffer[i].pos;
            const Vec2 turned = item.turn.toScreen(Vec2(position.x, position.y));
            position = ImVec2(turned.x, turned.y);
        }
    }
    if (item.clip) list.PopClipRect();
}

void UiDrawer::drawImage(const engine::ui::Image& image, const Rect& rect, const Color& color,
                         ImDrawList& list) const {
    using engine::ui::FillMethod;
    // With nothing filled there is no outline either.
    if (rect.empty() || image.fillAmount() <= 0.f) return;
    if (image.fillMethod == FillMethod::Radial) {
        // A circle fills as a pie; other shapes as their rect.
        const bool pie = image.sprite == "circle";
        // The pie stands in for the sprite, and the return below skips the outline as well.
        radialFill(list, pie ? squareIn(rect) : rect, image.fillAmount(), image.fillFromEnd, pie,
                   packColor(color));
        return;
    }
    // A complete fill needs no clip rect, and neither does an image without a fill method.
    const bool clipped = image.fillMethod != FillMethod::None && image.fillAmount() < 1.f;
    if (clipped) {
        const Rect shown = linearFill(image, rect);
        // The shape is drawn at full size and cut off, so a half-filled star shows half a star
        // rather than a squeezed one.
        list.PushClipRect(ImVec2(shown.min.x, shown.min.y), ImVec2(shown.max.x, shown.max.y), true);
    }
    const Shape* shape = findShape(image.sprite);
    // Without a sprite the image is a plain box; a name the catalogue lacks gets a slightly
    // rounded one instead, so it still shows up.
    if (image.sprite.empty()) {
        list.AddRectFilled(ImVec2(rect.min.x, rect.min.y), ImVec2(rect.max.x, rect.max.y),
                           packColor(color));
    } else if (shape == nullptr) {
        rounded(list, Frame{rect}, color, 0.2f);
    } else {
        // Either the shape or the image can ask for even proportions: a heart in a rect of 100 by
        // 60 is drawn in the 60 by 60 square at its centre.
        const bool square = shape->square || image.preserveAspect;
        shape->draw(list, Frame{square ? squareIn(rect) : rect}, color);
    }
    // Popped before the outline, so that a partly filled bar still has its rim round the whole
    // rect.
    if (clipped) list.PopClipRect();
    drawOutline(image, rect, color.a, list);
}

void UiDrawer::drawView(const engine::ui::Image& image, const Rect& rect, const Color& color,
                        unsigned texture, ImDrawList& list) {
    // Rendered images are bottom-up, so v runs from 1 at the top to 0.
    const float rounding = cornerRadius(image, rect);
    // The texture's number is carried in the id itself and is not an address. The colour tints the
    // picture and fades it through its alpha.
    list.AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)),
                         ImVec2(rect.min.x, rect.min.y), ImVec2(rect.max.x, rect.max.y),
                         ImVec2(0.f, 1.f), ImVec2(1.f, 0.f), packColor(color), rounding);
}

void UiDrawer::drawText(const engine::ui::Text& text, const Color& color, ImDrawList& list) const {
    const float size = text.pixelFontSize();
    if (size <= 0.f) return;
    const ImU32 col = packColor(color);
    // The lines come already broken and placed. Each is passed with its end, so its text needs no
    // terminating zero.
    for (const engine::ui::TextLine& line : text.lines()) {
        list.AddText(font_, size, ImVec2(line.position.x, line.position.y), col, line.text.data(),
                     line.text.data() + line.text.size());
    }
}

}  // namespace platform

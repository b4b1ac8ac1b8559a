#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <string_view>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace engine::render {

// The parts of the unicorn model, each a named object that customization can find, recolour
// or swap. Legs holds LegFrontLeft, LegFrontRight, LegBackLeft, LegBackRight (pivoting at the
// hip, for walk cycles); Wings holds WingLeft and WingRight (pivoting at the shoulder).
enum class UnicornPart { Body, Neck, Head, Horn, Mane, Tail, Legs, Wings };

// The root-relative path of a part ("Body/Neck/Head").
std::string_view unicornPartPath(UnicornPart part);

// Which colour of the look a piece wears.
enum class UnicornPaint { Coat, Mane, Horn, Hooves, Eyes, Wings, Muzzle };

struct UnicornLook {
    Color coat{0.98f, 0.96f, 1.f, 1.f};
    Color mane{0.96f, 0.45f, 0.78f, 1.f};
    Color horn{1.f, 0.82f, 0.35f, 1.f};
    Color hooves{0.62f, 0.5f, 0.72f, 1.f};
    Color eyes{0.16f, 0.1f, 0.24f, 1.f};
    Color wings{0.86f, 0.9f, 1.f, 1.f};
    Color muzzle{1.f, 0.86f, 0.9f, 1.f};
    bool wingsVisible = true;
    // The horn's glow (0: none).
    float hornGlow = 0.25f;

    const Color& color(UnicornPaint paint) const;
    Color& color(UnicornPaint paint);
};

// Marks a mesh piece of the model as wearing one colour of the look.
class PaintSlot : public Component {
  public:
    explicit PaintSlot(UnicornPaint paint = UnicornPaint::Coat) : paint(paint) {}
    UnicornPaint paint;
};

// Builds the pieces of one part under `part` in the look's colours.
using UnicornPartBuilder = std::function<void(SceneObject& part, const UnicornLook& look)>;

// On the model's root: its look, and the customization calls.
class UnicornModel : public Component {
  public:
    const UnicornLook& look() const { return look_; }
    void setLook(const UnicornLook& look);
    void setColor(UnicornPaint paint, const Color& color);
    void setWingsVisible(bool visible);
    // Off: it still casts its shadow but takes none from itself, as a close-up's coarse
    // self-shadows read as grey blotches on a pale coat. Kept through repaints and new parts.
    void setReceivesShadows(bool receives);

    // The part's object, or null if it was removed.
    SceneObject* part(UnicornPart part) const;
    // Replaces the part's own mesh pieces (keeping the parts below it) with what `builder`
    // makes; the new pieces take the look's colours. False if the part is missing.
    bool replacePart(UnicornPart part, const UnicornPartBuilder& builder);

  private:
    friend SceneObject& buildUnicorn(Scene&, const UnicornLook&, SceneObject*);
    void applyLook();
    UnicornLook look_;
    bool receivesShadows_ = true;
};

// A low-poly unicorn standing on y = 0 at the origin of its root, facing +Z, about 2.1 tall to
// the horn tip. The root is named "Unicorn" and carries a UnicornModel.
SceneObject& buildUnicorn(Scene& scene, const UnicornLook& look = {},
                          SceneObject* parent = nullptr);

// The standard pieces of a part, for replacePart to restore or extend.
void buildStandardPart(UnicornPart part, SceneObject& object, const UnicornLook& look);

}  // namespace engine::render

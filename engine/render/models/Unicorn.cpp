/*
 * Builds a unicorn as a tree of named groups filled with primitive meshes, and keeps it
 * repaintable afterwards. buildUnicorn creates the groups parent first, fills each through
 * buildStandardPart, then puts a UnicornModel on the root. Pieces made by paintPiece carry a
 * PaintSlot naming their paint rather than a colour, so applyLook can later walk the slots and
 * derive each material afresh from the stored look. Parts are found again by path, so the group
 * names given in buildUnicorn and the paths in unicornPartPath must agree.
 */
#include "engine/render/models/Unicorn.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/models/Pieces.h"

#include <array>
#include <cmath>

namespace engine::render {
namespace {

// isPart searches this list, so a part added to the enum must be added here too; otherwise
// replacing its parent part would destroy it along with the old pieces.
constexpr std::array<UnicornPart, 8> allParts{
    UnicornPart::Body, UnicornPart::Neck, UnicornPart::Head, UnicornPart::Horn,
    UnicornPart::Mane, UnicornPart::Tail, UnicornPart::Legs, UnicornPart::Wings};

// Both building and repainting get their materials here, so a piece looks the same either way.
// Only the horn emits light: a colour channel of 0.8 with a hornGlow of 0.5 adds 0.4 unlit.
Material paintMaterial(UnicornPaint paint, const UnicornLook& look) {
    const Color& color = look.color(paint);
    if (paint == UnicornPaint::Horn) return Material::glowing(color, look.hornGlow);
    return Material::solid(color);
}

void paintPiece(SceneObject& parent, std::string name, MeshKind kind, const PiecePose& pose,
                UnicornPaint paint, const UnicornLook& look) {
    SceneObject& piece = addPiece(parent, std::move(name), kind, pose, paintMaterial(paint, look));
    // The slot sits on the same object as the renderer, which is where applyLook looks for both. A
    // piece added with plain addPiece has no slot and keeps the material it was given.
    piece.addComponent<PaintSlot>(paint);
}

// A young unicorn: a round belly on short, sturdy legs, a big round head with large eyes
// looking ahead, and a full mane and tail that show from behind, where the camera follows.
void buildBody(SceneObject& body, const UnicornLook& look) {
    // Turning the capsule 90 degrees about X lays its long axis along Z. A capsule is 2 tall
    // before scaling, so 0.54 makes it 1.08 long, from z = -0.56 to 0.52, and both ends finish
    // inside the chest and rump spheres.
    paintPiece(body, "Torso", MeshKind::Capsule,
               {{0.f, -0.02f, -0.02f}, {90.f, 0.f, 0.f}, {0.86f, 0.54f, 0.84f}}, UnicornPaint::Coat,
               look);
    paintPiece(body, "Chest", MeshKind::Sphere, {{0.f, 0.06f, 0.38f}, {}, {0.84f, 0.82f, 0.78f}},
               UnicornPaint::Coat, look);
    paintPiece(body, "Rump", MeshKind::Sphere, {{0.f, 0.04f, -0.44f}, {}, {0.88f, 0.84f, 0.84f}},
               UnicornPaint::Coat, look);
}

// A short, sturdy neck, thick where it meets the chest.
void buildNeck(SceneObject& neck, const UnicornLook& look) {
    // The capsule reaches from y = -0.08 to 0.76 (0.34 ± 0.42), just short of the head's pivot,
    // which buildUnicorn puts at 0.82; change the two together.
    paintPiece(neck, "NeckMesh", MeshKind::Capsule, {{0.f, 0.34f, 0.f}, {}, {0.5f, 0.42f, 0.5f}},
               UnicornPaint::Coat, look);
    paintPiece(neck, "NeckBase", MeshKind::Sphere, {{0.f, 0.14f, 0.03f}, {}, {0.64f, 0.62f, 0.62f}},
               UnicornPaint::Coat, look);
}

// One eye, big and dark with two sparkles, turned `degrees` from straight ahead to its side so
// that it looks forward and still shows past the cheek from behind; a few lashes curl out of it.
void buildEye(SceneObject& head, float side, const UnicornLook& look) {
    const std::string suffix = side < 0.f ? "Left" : "Right";
    constexpr float degrees = 50.f;
    const float a = glm::radians(degrees);
    // `out` is the way the eye faces and `noseward` is at right angles to it, along the face
    // towards the nose. Details placed with these two stay on the eye's front when `degrees`
    // changes, and `side` mirrors them.
    const Vec3 out{side * std::sin(a), 0.f, std::cos(a)};
    const Vec3 noseward{-side * std::cos(a), 0.f, std::sin(a)};
    const Vec3 centre{side * 0.305f, 0.15f, 0.2f};
    paintPiece(head, "Eye" + suffix, MeshKind::Sphere,
               {centre, {0.f, side * degrees, 0.f}, {0.22f, 0.27f, 0.13f}}, UnicornPaint::Eyes,
               look);
    // The sparkles have no paint slot, so they stay white whatever the look's eye colour. Their
    // offsets along `out` make them stand proud of the eye, which is only 0.065 deep from its
    // centre: the larger one reaches 0.05 + 0.04 = 0.09.
    const Material shine = Material::glowing(Color(1.f), 0.7f);
    addPiece(head, "EyeShine" + suffix, MeshKind::Sphere,
             {centre + out * 0.05f + Vec3(0.f, 0.06f, 0.f) + noseward * 0.01f, {}, Vec3(0.08f)},
             shine);
    addPiece(head, "EyeSparkle" + suffix, MeshKind::Sphere,
             {centre + out * 0.055f - Vec3(0.f, 0.065f, 0.f) + noseward * 0.045f, {}, Vec3(0.04f)},
             shine);
    for (int lash = 0; lash < 3; ++lash) {
        // t runs -1, 0, 1, so the lashes start 0, 0.04 and 0.08 away from the nose side, with the
        // middle one 0.02 higher, and tilt by -10, -25 and -40 degrees.
        const float t = static_cast<float>(lash) - 1.f;
        paintPiece(
            head, "Lash" + suffix + std::to_string(lash), MeshKind::Cone,
            {centre + Vec3(0.f, 0.12f - 0.02f * std::abs(t), 0.f) - noseward * (0.04f + 0.04f * t),
             {-25.f - 15.f * t, side * degrees, side * -35.f},
             {0.035f, 0.12f, 0.035f}},
            UnicornPaint::Eyes, look);
    }
}

void buildHead(SceneObject& head, const UnicornLook& look) {
    paintPiece(head, "Skull", MeshKind::Sphere, {{0.f, 0.1f, -0.04f}, {}, {0.84f, 0.78f, 0.8f}},
               UnicornPaint::Coat, look);
    paintPiece(head, "Muzzle", MeshKind::Sphere, {{0.f, -0.12f, 0.3f}, {}, {0.54f, 0.4f, 0.44f}},
               UnicornPaint::Muzzle, look);
    // Also without a paint slot: the cheeks stay this pink in every look.
    const Material blush = Material::solid(Color(1.f, 0.6f, 0.72f, 1.f));
    for (const float side : {-1.f, 1.f}) {
        const std::string suffix = side < 0.f ? "Left" : "Right";
        buildEye(head, side, look);
        // Nostrils, smile and lashes share the Eyes paint, and the inner ears share the Muzzle
        // paint, so changing either colour changes these details too.
        paintPiece(head, "Nostril" + suffix, MeshKind::Sphere,
                   {{side * 0.09f, -0.07f, 0.51f}, {}, {0.06f, 0.04f, 0.04f}}, UnicornPaint::Eyes,
                   look);
        // Each half of a small smile under the nostrils, rising to its corner.
        paintPiece(head, "Smile" + suffix, MeshKind::Capsule,
                   {{side * 0.034f, -0.235f, 0.47f},
                    {-35.f, side * 12.f, side * -70.f},
                    {0.02f, 0.035f, 0.02f}},
                   UnicornPaint::Eyes, look);
        addPiece(head, "Blush" + suffix, MeshKind::Sphere,
                 {{side * 0.28f, -0.05f, 0.28f}, {0.f, side * 45.f, 0.f}, {0.13f, 0.07f, 0.04f}},
                 blush);
        paintPiece(head, "Ear" + suffix, MeshKind::Cone,
                   {{side * 0.23f, 0.46f, -0.12f}, {-8.f, 0.f, side * -22.f}, {0.16f, 0.3f, 0.12f}},
                   UnicornPaint::Coat, look);
        paintPiece(
            head, "InnerEar" + suffix, MeshKind::Cone,
            {{side * 0.228f, 0.45f, -0.09f}, {-8.f, 0.f, side * -22.f}, {0.09f, 0.2f, 0.05f}},
            UnicornPaint::Muzzle, look);
    }
    // The forelock falls to one side of the horn; a lock behind the ears joins the mane.
    paintPiece(head, "Forelock", MeshKind::Sphere,
               {{0.12f, 0.44f, 0.24f}, {20.f, 0.f, -25.f}, {0.26f, 0.14f, 0.2f}},
               UnicornPaint::Mane, look);
    paintPiece(head, "Crown", MeshKind::Sphere, {{-0.06f, 0.5f, 0.06f}, {}, Vec3(0.22f)},
               UnicornPaint::Mane, look);
    paintPiece(head, "BackLock", MeshKind::Sphere, {{0.f, 0.36f, -0.32f}, {}, Vec3(0.3f)},
               UnicornPaint::Mane, look);
}

void buildHorn(SceneObject& horn, const UnicornLook& look) {
    paintPiece(horn, "Spike", MeshKind::Cone, {{0.f, 0.3f, 0.f}, {}, {0.13f, 0.42f, 0.13f}},
               UnicornPaint::Horn, look);
    for (int ring = 0; ring < 3; ++ring) {
        // t is 0, 1/3 and 2/3, so the rings climb through y = 0.12, 0.21 and 0.29 while their
        // scale shrinks from 0.16 to about 0.12 and 0.085, following the taper of the spike.
        const float t = static_cast<float>(ring) / 3.f;
        paintPiece(horn, "Ring" + std::to_string(ring), MeshKind::Torus,
                   {{0.f, 0.12f + t * 0.26f, 0.f}, {8.f, 0.f, 0.f}, Vec3(0.16f * (1.f - t * 0.7f))},
                   UnicornPaint::Horn, look);
    }
}

// Round tufts along the crest of the neck, each a little to one side of the last, and locks
// that fall over the right side.
void buildMane(SceneObject& mane, const UnicornLook& look) {
    constexpr int tufts = 6;
    for (int i = 0; i < tufts; ++i) {
        // Dividing by tufts - 1 makes t reach exactly 1 at the last tuft, so the row spans y =
        // -0.4 to 0.38 however many tufts there are; the count must stay above 1.
        const float t = static_cast<float>(i) / (tufts - 1);
        paintPiece(mane, "Tuft" + std::to_string(i), MeshKind::Sphere,
                   {{i % 2 == 0 ? 0.05f : -0.05f, -0.4f + t * 0.78f, -0.04f},
                    {},
                    {0.26f, 0.28f - t * 0.04f, 0.26f}},
                   UnicornPaint::Mane, look);
    }
    for (int i = 0; i < 3; ++i) {
        const float t = static_cast<float>(i) / 2.f;
        paintPiece(mane, "Lock" + std::to_string(i), MeshKind::Capsule,
                   {{0.16f, -0.28f + t * 0.52f, 0.02f}, {0.f, 0.f, 20.f}, {0.14f, 0.16f, 0.14f}},
                   UnicornPaint::Mane, look);
    }
}

// A full, round tail that curls up at its end.
void buildTail(SceneObject& tail, const UnicornLook& look) {
    // Pieces are stacked along the group's +Y, which buildUnicorn turns by -140 degrees to point
    // down and back. The growing z offsets then lift the end, which makes the curl. The tail uses
    // the Mane paint, so both change colour together.
    paintPiece(tail, "Root", MeshKind::Sphere, {{0.f, 0.12f, 0.f}, {}, {0.22f, 0.3f, 0.22f}},
               UnicornPaint::Mane, look);
    paintPiece(tail, "Plume", MeshKind::Sphere, {{0.f, 0.42f, 0.04f}, {}, {0.42f, 0.5f, 0.38f}},
               UnicornPaint::Mane, look);
    paintPiece(tail, "Fluff", MeshKind::Sphere, {{0.05f, 0.66f, 0.1f}, {}, {0.36f, 0.42f, 0.32f}},
               UnicornPaint::Mane, look);
    paintPiece(tail, "Tip", MeshKind::Sphere, {{-0.02f, 0.86f, 0.18f}, {}, {0.26f, 0.3f, 0.24f}},
               UnicornPaint::Mane, look);
    paintPiece(tail, "Curl", MeshKind::Sphere, {{0.f, 0.97f, 0.3f}, {}, Vec3(0.15f)},
               UnicornPaint::Mane, look);
}

void buildLegs(SceneObject& legs, const UnicornLook& look) {
    struct Hip {
        const char* name;
        Vec3 position;
    };
    // Hip heights are measured from the ground, because the Legs group sits at the root's origin
    // and not under the body. The hoof's underside lands on y = 0: 0.95 - 0.875 - 0.15 / 2.
    // Changing one of these numbers alone lifts the unicorn or sinks it.
    constexpr std::array<Hip, 4> hips{{{"LegFrontLeft", {-0.22f, 0.95f, 0.5f}},
                                       {"LegFrontRight", {0.22f, 0.95f, 0.5f}},
                                       {"LegBackLeft", {-0.22f, 0.95f, -0.52f}},
                                       {"LegBackRight", {0.22f, 0.95f, -0.52f}}}};
    for (const Hip& hip : hips) {
        // Each leg is its own group with the pivot at the hip, so turning that one object swings
        // the upper leg, lower leg and hoof together.
        SceneObject& leg = addGroup(legs, hip.name, hip.position);
        paintPiece(leg, "Upper", MeshKind::Capsule, {{0.f, -0.24f, 0.f}, {}, {0.29f, 0.26f, 0.31f}},
                   UnicornPaint::Coat, look);
        paintPiece(leg, "Lower", MeshKind::Capsule, {{0.f, -0.58f, 0.f}, {}, {0.23f, 0.22f, 0.23f}},
                   UnicornPaint::Coat, look);
        paintPiece(leg, "Hoof", MeshKind::Cylinder,
                   {{0.f, -0.875f, 0.02f}, {}, {0.27f, 0.15f, 0.29f}}, UnicornPaint::Hooves, look);
    }
}

// Small wings folded along the back: a round shoulder and three plump feathers lying back
// from it, thick enough to show as wings from behind.
void buildWings(SceneObject& wings, const UnicornLook& look) {
    for (const float side : {-1.f, 1.f}) {
        SceneObject& wing = addGroup(wings, side < 0.f ? "WingLeft" : "WingRight",
                                     {side * 0.24f, 0.f, 0.f}, {0.f, side * 25.f, side * 28.f});
        paintPiece(wing, "Feathers", MeshKind::Sphere,
                   {{side * 0.16f, 0.02f, -0.04f}, {}, {0.38f, 0.2f, 0.34f}}, UnicornPaint::Wings,
                   look);
        for (int feather = 0; feather < 3; ++feather) {
            const float f = static_cast<float>(feather);
            // The three feathers fan out at 50, 72 and 94 degrees, from sideways towards straight
            // back, with lengths 0.5, 0.43 and 0.36.
            const float fan = 50.f + 22.f * f;
            const float length = 0.5f - 0.07f * f;
            const float a = glm::radians(fan);
            // The direction the capsule's long axis takes after the rotation below; the two must
            // change together. Moving the centre half a length along it keeps the feather's inner
            // end at the shoulder. The y scale is also half the length, since a capsule is 2 tall.
            const Vec3 along{side * std::cos(a), 0.f, -std::sin(a)};
            paintPiece(wing, "Tip" + std::to_string(feather), MeshKind::Capsule,
                       {Vec3(side * 0.12f, -0.01f * f, -0.04f) + along * (length * 0.5f),
                        {0.f, side * fan, side * -90.f},
                        {0.13f, length * 0.5f, 0.18f}},
                       UnicornPaint::Wings, look);
        }
    }
}

// Compares only the last step of each path, such as "Head" from "Body/Neck/Head". The match is by
// name alone, so a piece placed directly under a part must not be called "Horn", "Tail" or the
// like, or replacePart will take it for a part and keep it.
bool isPart(const SceneObject& object) {
    for (UnicornPart part : allParts) {
        const std::string_view path = unicornPartPath(part);
        const auto slash = path.rfind('/');
        const std::string_view name =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (object.name() == name) return true;
    }
    return false;
}

}  // namespace

// Paths start below the unicorn's root and mirror the nesting in buildUnicorn. The mane hangs on
// the neck, so it does not turn with the head, and the legs hang on the root, so moving the body
// leaves them standing.
std::string_view unicornPartPath(UnicornPart part) {
    switch (part) {
        case UnicornPart::Body:
            return "Body";
        case UnicornPart::Neck:
            return "Body/Neck";
        case UnicornPart::Head:
            return "Body/Neck/Head";
        case UnicornPart::Horn:
            return "Body/Neck/Head/Horn";
        case UnicornPart::Mane:
            return "Body/Neck/Mane";
        case UnicornPart::Tail:
            return "Body/Tail";
        case UnicornPart::Legs:
            return "Legs";
        case UnicornPart::Wings:
            return "Body/Wings";
    }
    return "";
}

const Color& UnicornLook::color(UnicornPaint paint) const {
    switch (paint) {
        case UnicornPaint::Coat:
            return coat;
        case UnicornPaint::Mane:
            return mane;
        case UnicornPaint::Horn:
            return horn;
        case UnicornPaint::Hooves:
            return hooves;
        case UnicornPaint::Eyes:
            return eyes;
        case UnicornPaint::Wings:
            return wings;
        case UnicornPaint::Muzzle:
            return muzzle;
    }
    return coat;
}

Color& UnicornLook::color(UnicornPaint paint) {
    // Reuses the const overload's switch. Without as_const the call would pick this overload again
    // and recurse forever; casting const away is valid because this object is not const here.
    return const_cast<Color&>(std::as_const(*this).color(paint));
}

// Only adds pieces to an object that already exists and is posed; creating the group is up to
// buildUnicorn, and clearing old pieces up to replacePart.
void buildStandardPart(UnicornPart part, SceneObject& object, const UnicornLook& look) {
    switch (part) {
        case UnicornPart::Body:
            buildBody(object, look);
            break;
        case UnicornPart::Neck:
            buildNeck(object, look);
            break;
        case UnicornPart::Head:
            buildHead(object, look);
            break;
        case UnicornPart::Horn:
            buildHorn(object, look);
            break;
        case UnicornPart::Mane:
            buildMane(object, look);
            break;
        case UnicornPart::Tail:
            buildTail(object, look);
            break;
        case UnicornPart::Legs:
            buildLegs(object, look);
            break;
        case UnicornPart::Wings:
            buildWings(object, look);
            break;
    }
}

SceneObject& buildUnicorn(Scene& scene, const UnicornLook& look, SceneObject* parent) {
    const Scene::Construction construction(scene);
    SceneObject& root = scene.createObject("Unicorn", parent);
    // Cameras pick objects by layer, so a unicorn under a parent takes the parent's layer; this is
    // done before any part is added.
    if (parent != nullptr) root.setLayer(parent->layer());
    auto build = [&look](UnicornPart part, SceneObject& object) -> SceneObject& {
        buildStandardPart(part, object, look);
        return object;
    };
    SceneObject& body = build(UnicornPart::Body, addGroup(root, "Body", {0.f, 1.12f, 0.f}));
    // The neck leans 30 degrees forward and the head turns back by the same 30, so the face stays
    // level with the body. Change one angle and the other must follow.
    SceneObject& neck =
        build(UnicornPart::Neck, addGroup(body, "Neck", {0.f, 0.22f, 0.6f}, {30.f, 0.f, 0.f}));
    SceneObject& head =
        build(UnicornPart::Head, addGroup(neck, "Head", {0.f, 0.82f, 0.06f}, {-30.f, 0.f, 0.f}));
    build(UnicornPart::Horn, addGroup(head, "Horn", {0.f, 0.36f, 0.14f}, {22.f, 0.f, 0.f}));
    build(UnicornPart::Mane, addGroup(neck, "Mane", {0.f, 0.42f, -0.16f}));
    build(UnicornPart::Tail, addGroup(body, "Tail", {0.f, 0.18f, -0.88f}, {-140.f, 0.f, 0.f}));
    build(UnicornPart::Legs, addGroup(root, "Legs", Vec3(0.f)));
    build(UnicornPart::Wings, addGroup(body, "Wings", {0.f, 0.3f, 0.2f}));
    auto& model = root.addComponent<UnicornModel>();
    model.look_ = look;
    // The pieces already have their colours, but the part builders do not read wingsVisible; this
    // call is what hides the wings of a look without them.
    model.applyLook();
    return root;
}

// Searches by path on each call and keeps no pointer, so the result follows the tree as it is now.
// Returns null when no object is at that path, for example after a group was renamed.
SceneObject* UnicornModel::part(UnicornPart part) const {
    Transform* found = transform().find(unicornPartPath(part));
    return found == nullptr ? nullptr : &found->object();
}

void UnicornModel::setLook(const UnicornLook& look) {
    look_ = look;
    applyLook();
}

void UnicornModel::setColor(UnicornPaint paint, const Color& color) {
    look_.color(paint) = color;
    applyLook();
}

void UnicornModel::setWingsVisible(bool visible) {
    look_.wingsVisible = visible;
    applyLook();
}

// Swaps a part's own pieces but keeps its object, and so its pose, as well as the parts nested in
// it: a new neck still carries the head and mane. Returns false and changes nothing when the part
// is not found. An empty builder just leaves the part without pieces of its own.
bool UnicornModel::replacePart(UnicornPart which, const UnicornPartBuilder& builder) {
    SceneObject* object = part(which);
    if (object == nullptr) return false;
    // Loops over a copy of the child list, so destroying a child cannot disturb the iteration.
    for (SceneObject* child : std::vector<SceneObject*>(object->transform().children())) {
        if (!isPart(*child)) object->scene().destroy(*child);
    }
    {
        const Scene::Construction construction(object->scene());
        if (builder) builder(*object, look_);
    }
    // Gives new pieces that carry a PaintSlot the current look and shadow setting; the builder's
    // other pieces keep their own materials.
    applyLook();
    return true;
}

void UnicornModel::setReceivesShadows(bool receives) {
    receivesShadows_ = receives;
    applyLook();
}

void UnicornModel::applyLook() {
    for (PaintSlot* slot : object().getComponentsInChildren<PaintSlot>(true)) {
        // Pieces that replacePart has just destroyed can still turn up in this search, so those
        // waiting to be removed are passed over.
        if (slot->destroyPending()) continue;
        if (auto* renderer = slot->object().getComponent<MeshRenderer>()) {
            Material painted = paintMaterial(slot->paint, look_);
            painted.receiveShadows = receivesShadows_;
            // Replaces the whole material, so colour, emission or transparency set by hand on a
            // painted piece is lost at the next look change. Shadow casting is kept on the
            // renderer and is not touched.
            renderer->setMaterial(painted);
        }
    }
    if (SceneObject* wings = part(UnicornPart::Wings)) wings->setActive(look_.wingsVisible);
}

}  // namespace engine::render

/*
 * Builds the unicorn and scenery models into a test scene and inspects the resulting object trees.
 * The unicorn tests find pieces by part and by PaintSlot, then recolour, hide or replace them
 * through UnicornModel. The scenery tests compare world scales to show that a seed fixes a shape,
 * and check the fence's post count and the water's material.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/models/Scenery.h"
#include "engine/render/models/Unicorn.h"
#include "tests/support/SceneTest.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::SceneObject;
using namespace engine::render;

class UnicornTest : public starmane::testing::SceneTest {
  protected:
    // Runs one frame after building, so tests see the model as it is once the scene has been
    // updated. The scene holds the object, and the returned reference points into it.
    UnicornModel& build() {
        SceneObject& root = buildUnicorn(scene());
        step();
        return *root.getComponent<UnicornModel>();
    }

    // Gathers the colours through the PaintSlot tags, so pieces added later are found too. Each
    // tagged object must also carry a MeshRenderer, as the pointer is used unchecked.
    static std::vector<Color> colorsWith(const UnicornModel& model, UnicornPaint paint) {
        std::vector<Color> colors;
        for (auto* slot : model.object().getComponentsInChildren<PaintSlot>(true)) {
            if (slot->paint == paint)
                colors.push_back(slot->object().getComponent<MeshRenderer>()->material().color);
        }
        return colors;
    }
};

TEST_F(UnicornTest, EveryPartIsANamedObjectWithMeshes) {
    UnicornModel& model = build();
    EXPECT_EQ(model.object().name(), "Unicorn");
    for (UnicornPart part :
         {UnicornPart::Body, UnicornPart::Neck, UnicornPart::Head, UnicornPart::Horn,
          UnicornPart::Mane, UnicornPart::Tail, UnicornPart::Legs, UnicornPart::Wings}) {
        SceneObject* object = model.part(part);
        ASSERT_NE(object, nullptr) << unicornPartPath(part);
        EXPECT_FALSE(object->getComponentsInChildren<MeshRenderer>(true).empty())
            << unicornPartPath(part);
    }
    for (const char* leg : {"LegFrontLeft", "LegFrontRight", "LegBackLeft", "LegBackRight"}) {
        EXPECT_NE(model.part(UnicornPart::Legs)->child(leg), nullptr) << leg;
    }
    // It stands on the ground: the lowest hoof touches y = 0.
    float lowest = 1e9f;
    for (auto* renderer : model.object().getComponentsInChildren<MeshRenderer>()) {
        const auto& t = renderer->transform();
        // Treats each mesh as one unit high and upright, so its bottom lies half the world scale
        // below its centre. A centre at y = 0.1 with a scale of 0.2 touches 0.
        lowest = std::min(lowest, t.position().y - t.lossyScale().y * 0.5f);
    }
    EXPECT_NEAR(lowest, 0.f, 0.03f);
}

TEST_F(UnicornTest, RecolouringChangesOnlyThatPaint) {
    UnicornModel& model = build();
    // These are copies of the colours, so the later comparison is against the values from before
    // the change.
    const auto coatBefore = colorsWith(model, UnicornPaint::Coat);
    const Color blue{0.2f, 0.3f, 1.f, 1.f};
    model.setColor(UnicornPaint::Mane, blue);
    const auto mane = colorsWith(model, UnicornPaint::Mane);
    // Without a minimum count, the loop below would pass on an empty list.
    ASSERT_GE(mane.size(), 5u);
    for (const Color& color : mane) EXPECT_EQ(color, blue);
    EXPECT_EQ(colorsWith(model, UnicornPaint::Coat), coatBefore);
    // The look has to follow the renderers, because a part builder such as the one given to
    // replacePart takes its colours from a look.
    EXPECT_EQ(model.look().mane, blue);
}

TEST_F(UnicornTest, WingsCanBeHidden) {
    UnicornModel& model = build();
    EXPECT_TRUE(model.part(UnicornPart::Wings)->activeSelf());
    model.setWingsVisible(false);
    EXPECT_FALSE(model.part(UnicornPart::Wings)->activeSelf());
}

TEST_F(UnicornTest, ReplacingAPartKeepsThePartsBelowIt) {
    UnicornModel& model = build();
    const bool replaced =
        model.replacePart(UnicornPart::Head, [](SceneObject& head, const UnicornLook& look) {
            // The new piece is created as a child of the head, which is what lets child("Hat")
            // find it afterwards.
            SceneObject& hat = head.scene().createObject("Hat", &head);
            hat.addComponent<MeshRenderer>(MeshKind::Cone, Material::solid(look.mane));
            // The tag makes the hat follow the mane colour; the recolouring at the end of the test
            // depends on it.
            hat.addComponent<PaintSlot>(UnicornPaint::Mane);
        });
    ASSERT_TRUE(replaced);
    // The lookups wait for a frame to pass after the replacement.
    step();
    SceneObject* head = model.part(UnicornPart::Head);
    EXPECT_NE(head->child("Hat"), nullptr);
    EXPECT_EQ(head->child("Skull"), nullptr) << "the old pieces are gone";
    EXPECT_NE(model.part(UnicornPart::Horn), nullptr) << "the horn is a part of its own";
    model.setColor(UnicornPaint::Mane, Color(0.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(head->child("Hat")->getComponent<MeshRenderer>()->material().color,
              Color(0.f, 1.f, 0.f, 1.f));
}

class SceneryTest : public starmane::testing::SceneTest {
  protected:
    // Reduces a model to the world scales of its renderers, in tree order. Two models are equal
    // here only if they have the same number of pieces with the same sizes in the same order.
    static std::vector<engine::Vec3> scales(const SceneObject& root) {
        std::vector<engine::Vec3> out;
        for (auto* renderer : root.getComponentsInChildren<MeshRenderer>())
            out.push_back(renderer->transform().lossyScale());
        return out;
    }
};

TEST_F(SceneryTest, SameSeedSameModelAndOtherSeedsVary) {
    for (TreeKind kind : {TreeKind::Pine, TreeKind::Round, TreeKind::Birch}) {
        // The models stand in one scene, so this also shows that an earlier build does not disturb
        // the next. Seed 7 must repeat exactly, and seed 8 must differ.
        const auto a = scales(buildTree(scene(), kind, 7));
        const auto b = scales(buildTree(scene(), kind, 7));
        const auto c = scales(buildTree(scene(), kind, 8));
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, b);
        EXPECT_NE(a, c);
    }
    EXPECT_EQ(scales(buildRock(scene(), 3)), scales(buildRock(scene(), 3)));
}

TEST_F(SceneryTest, FencePostsFollowTheLengthAndBadLengthsStillStand) {
    struct Case {
        float length;
        float spacing;
        std::size_t posts;
    };
    // There is one post more than there are spans: 6 / 1.5 = 4 spans need 5 posts. A length of 1
    // is shorter than the spacing but still gets a post at each end, as does -3. A spacing of 0
    // gives 6 posts rather than a division by zero.
    for (const Case c :
         {Case{6.f, 1.5f, 5}, Case{1.f, 1.5f, 2}, Case{-3.f, 1.5f, 2}, Case{1.f, 0.f, 6}}) {
        SceneObject& fence = buildFence(scene(), c.length, c.spacing);
        std::size_t posts = 0;
        // Looks at direct children only and adds the bool as 0 or 1, so rails and other pieces are
        // not counted.
        for (SceneObject* child : fence.transform().children())
            posts += child->name().starts_with("Post");
        EXPECT_EQ(posts, c.posts) << "length " << c.length << " spacing " << c.spacing;
    }
}

TEST_F(SceneryTest, WaterIsSeeThroughAndCastsNoShadow) {
    SceneObject& water = buildWater(scene(), {4.f, 3.f});
    auto* surface = water.child("Surface")->getComponent<MeshRenderer>();
    EXPECT_TRUE(surface->material().transparent);
    // The flag and the alpha are checked separately, since one does not imply the other.
    EXPECT_LT(surface->material().color.a, 1.f);
    EXPECT_FALSE(surface->castShadows());
    EXPECT_FLOAT_EQ(surface->transform().lossyScale().x, 4.f);
}

}  // namespace

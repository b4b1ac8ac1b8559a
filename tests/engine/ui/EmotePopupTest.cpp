/*
 * Shows emotes by name in one shared picture and checks the sprite, the visibility and the pop in
 * its scale. The popup() helper builds the canvas, a picture and two known emotes for each test.
 * The pop is followed step by step with the game's time stopped.
 */
#include "engine/core/Scene.h"
#include "engine/ui/EmotePopup.h"
#include "engine/ui/Widgets.h"
#include "tests/support/SceneTest.h"

namespace {

using engine::ui::EmotePopup;

class EmotePopupTest : public starmane::testing::SceneTest {
  protected:
    EmotePopup& popup() {
        engine::SceneObject& canvas = engine::ui::widgets::canvas(scene());
        engine::ui::Image& picture =
            engine::ui::widgets::image(canvas, "Emote", {{0.5f, 0.5f}, {100.f, 100.f}, {}});
        // Hidden from the start, so an active picture later proves that show() switched it on.
        picture.object().setActive(false);
        auto& made = canvas.addComponent<EmotePopup>();
        made.picture = engine::handleTo(picture);
        made.emotes = {{"Heart", "heart", engine::Color(1.f, 0.f, 0.f, 1.f)},
                       {"Laugh", "laugh", engine::Color(1.f)}};
        return made;
    }
};

TEST_F(EmotePopupTest, ShowsAnEmoteByNameWithAPopAndClosesIt) {
    EmotePopup& emote = popup();
    EXPECT_EQ(emote.names(), (std::vector<std::string>{"Heart", "Laugh"}));
    ASSERT_TRUE(emote.show("Laugh"));
    EXPECT_EQ(emote.shown(), "Laugh");
    EXPECT_EQ(emote.picture->sprite, "laugh");
    EXPECT_TRUE(emote.picture->object().activeSelf());
    // It starts small, grows past its size and settles at it, in real time.
    time().setTimeScale(0.f);
    float largest = 0.f;
    // Read before any step has run, so this is the scale the pop begins from.
    EXPECT_LT(emote.picture->object().transform().localScale().x, 0.5f);
    for (int i = 0; i < 30; ++i) {
        step();
        // The peak is gathered on every step because the overshoot is over by the time the scale
        // settles at 1.
        largest = std::max(largest, emote.picture->object().transform().localScale().x);
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_FALSE(emote.popping());
    EXPECT_FLOAT_EQ(emote.picture->object().transform().localScale().x, 1.f);

    emote.close();
    EXPECT_EQ(emote.shown(), "");
    EXPECT_FALSE(emote.picture->object().activeSelf());
}

TEST_F(EmotePopupTest, ANameItDoesNotKnowChangesNothing) {
    EmotePopup& emote = popup();
    ASSERT_TRUE(emote.show("Heart"));
    // A failed show must leave both the name and the sprite of the emote already up.
    EXPECT_FALSE(emote.show("Grumpy"));
    EXPECT_EQ(emote.shown(), "Heart");
    EXPECT_EQ(emote.picture->sprite, "heart");
}

}  // namespace

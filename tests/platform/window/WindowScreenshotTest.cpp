/*
 * Builds small scenes, renders them in a real window and checks single pixels or pixel counts of
 * the captured frame. The fixture's helpers fill the scene, step() from the base fixture advances
 * the engine on its virtual clock, and captureFrame then hands back an image indexed from the top
 * left. Scene changes need a step before the capture that is to show them. Colours are compared
 * with tolerances or as ratios between channels, since light and blending shift the exact values.
 * Most tests keep the frame as a PNG when a check has failed.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/StillPicture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/ui_draw/FontMetrics.h"
#include "platform/window/GameWindow.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TempPath.h"

#include <gtest/gtest.h>
#include <glm/gtx/string_cast.hpp>

#include <filesystem>
#include <fstream>

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using namespace engine::render;

// A real window under the test display (Xvfb in CI). No display is a failure with the reason,
// never a skip: the screenshot is how we know the game shows anything at all.
class WindowScreenshotTest : public starmane::testing::SceneTest {
  protected:
    void SetUp() override {
        std::string error;
        platform::GameWindow::Options options;
        options.vsync = false;
        options.paceFrames = false;
        window_ = platform::GameWindow::open(options, error);
        ASSERT_NE(window_, nullptr) << "no game window: " << error
                                    << " (the tests run under xvfb-run; see scripts/test.sh)";
        ui_ = &engine::ui::UiSystem::install(engine());
        platform::installFontMetrics(engine());
    }

    // Looks at (0, 0.5, 0) from 8 units back and 2 up, which is the spot where the first test puts
    // its box.
    engine::SceneObject& addCamera() {
        auto& object = scene().createObject("Main Camera");
        object.transform().setPosition({0.f, 2.f, -8.f});
        object.transform().lookAt({0.f, 0.5f, 0.f});
        object.addComponent<Camera>();
        return object;
    }

    void addSun() {
        auto& sun = scene().createObject("Sun");
        sun.transform().setEulerAngles({50.f, 30.f, 0.f});
        sun.addComponent<DirectionalLight>();
    }

    engine::SceneObject& addBox(const Vec3& position, const Color& color) {
        auto& box = scene().createObject("Box");
        box.transform().setPosition(position);
        box.transform().setLocalScale(Vec3(1.5f));
        box.addComponent<MeshRenderer>(MeshKind::Box, Material::solid(color));
        return box;
    }

    // Nothing is emitted until the test calls emit(): there is no play on awake and the rate is
    // zero. With zero speed and a 10 s lifetime the particles stay within 0.4 of the position for
    // the few frames a test runs.
    engine::ParticleSystem& addBurst(const Vec3& position) {
        auto& object = scene().createObject("Sparkles");
        object.transform().setPosition(position);
        auto& particles = object.addComponent<engine::ParticleSystem>();
        particles.playOnAwake = false;
        particles.looping = false;
        particles.emissionRate = 0.f;
        particles.shape = engine::EmitterShape::Sphere;
        particles.shapeRadius = 0.4f;
        particles.startSpeed = {0.f, 0.f};
        particles.startLifetime = {10.f, 10.f};
        particles.startSize = {0.5f, 0.5f};
        particles.startColor = Color(1.f, 0.9f, 0.1f, 1.f);
        return particles;
    }

    engine::ui::RectTransform& addButton(const std::string& label) {
        using namespace engine::ui;
        auto& canvasObject = scene().createObject("Canvas");
        canvasObject.addComponent<RectTransform>().stretch();
        canvasObject.addComponent<Canvas>();
        auto& buttonObject = scene().createObject("PlayButton", &canvasObject);
        auto& rect = buttonObject.addComponent<RectTransform>();
        // UI offsets grow downwards, as the map widget in the second test shows, so anchor (0.5,
        // 1) is the bottom centre and -90 lifts the button into the screen.
        rect.anchorAt({0.5f, 1.f}, {320.f, 110.f}, {0.f, -90.f});
        auto& image = buttonObject.addComponent<Image>();
        image.sprite = "button";
        image.color = Color(0.55f, 0.25f, 0.85f, 1.f);
        buttonObject.addComponent<Button>();
        auto& labelObject = scene().createObject("Label", &buttonObject);
        labelObject.addComponent<RectTransform>().stretch();
        auto& text = labelObject.addComponent<Text>();
        text.text = label;
        text.fontSize = 48.f;
        text.color = Color(1.f);
        return rect;
    }

    engine::ui::UiSystem* ui_ = nullptr;
    std::unique_ptr<platform::GameWindow> window_;
};

// A failed frame is kept so the reason can be seen.
void keepForInspection(const platform::Image& frame) {
    const auto path = starmane::testing::testTempPath("window-failed", ".png");
    std::string error;
    // ADD_FAILURE serves to print the path. Callers come here only when the test has failed
    // already, so it cannot turn a pass into a failure.
    if (platform::writePng(frame, path.string(), error)) {
        ADD_FAILURE() << "the frame is in " << path;
    }
}

// Compares red, green and blue and ignores alpha. The tolerance is inclusive: against 255 with
// tolerance 10, 245 passes and 244 does not.
bool near(glm::u8vec4 pixel, glm::u8vec4 expected, int tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(int(pixel[i]) - int(expected[i])) > tolerance) return false;
    }
    return true;
}

TEST_F(WindowScreenshotTest, ShowsSkyLitObjectParticlesAndButtonText) {
    auto& camera = addCamera();
    addSun();
    addBox({0.f, 0.5f, 0.f}, Color(0.9f, 0.15f, 0.1f, 1.f));
    const Vec3 burstAt{-2.8f, 1.2f, 0.f};
    auto& burst = addBurst(burstAt);
    auto& button = addButton("PLAY");
    step();
    burst.emit(60);
    window_->pumpEvents(engine());
    // Two frames are about 1/30 s, far below the particles' lifetime, so the whole burst is still
    // there when the frame is captured.
    step(2);

    const platform::Image frame = window_->captureFrame(engine());
    ASSERT_EQ(frame.width, window_->framebufferSize().x);
    // worldToScreen gets the captured frame's own size, so its results can be used directly as
    // pixel coordinates in that frame.
    const Vec2 size(frame.width, frame.height);

    // The sky: blue above, brighter towards the horizon.
    const auto zenith = frame.at(frame.width / 2, 4);
    EXPECT_GT(zenith.b, 170) << "sky pixel " << glm::to_string(glm::ivec4(zenith));
    EXPECT_GT(zenith.b, zenith.r + 40);

    // The lit red box where the camera projects it.
    const auto* cam = camera.getComponent<Camera>();
    const auto boxOnScreen = cam->worldToScreen({0.f, 0.5f, 0.f}, size);
    ASSERT_TRUE(boxOnScreen.has_value());
    const auto box = frame.at(int(boxOnScreen->x), int(boxOnScreen->y));
    EXPECT_GT(box.r, 110) << "box pixel " << glm::to_string(glm::ivec4(box));
    // Lighting changes the brightness but roughly keeps the ratios, so red is compared with the
    // other channels. The material has 0.9 red to 0.15 green, a ratio of 6, which leaves a wide
    // margin over 2.
    EXPECT_GT(box.r, 2 * box.g);
    EXPECT_GT(box.r, 2 * box.b);

    // Yellow particles around the burst.
    const auto burstOnScreen = cam->worldToScreen(burstAt, size);
    ASSERT_TRUE(burstOnScreen.has_value());
    int yellow = 0;
    // Every second pixel of a square reaching 60 px each way gives 61 × 61 = 3721 samples. The
    // square is not clamped to the frame, so a burst moved elsewhere must stay at least 60 px from
    // the edges.
    for (int dy = -60; dy <= 60; dy += 2) {
        for (int dx = -60; dx <= 60; dx += 2) {
            const auto p = frame.at(int(burstOnScreen->x) + dx, int(burstOnScreen->y) + dy);
            // The start colour is about (255, 230, 26) in bytes; the limits leave room for
            // blending with the sky.
            if (p.r > 200 && p.g > 170 && p.b < 110) ++yellow;
        }
    }
    EXPECT_GT(yellow, 20) << "particle pixels near the burst";

    // The button: its fill, and white text inside it.
    const engine::ui::Rect rect = button.screenRect();
    // An empty rect would make the loops below run zero times and fail with bare zero counts, so
    // the sizes are reported here first.
    ASSERT_FALSE(rect.empty()) << rect.min.x << "," << rect.min.y << " " << rect.max.x << ","
                               << rect.max.y << " screen " << ui_->screenSize().x << "x"
                               << ui_->screenSize().y << " fb " << window_->framebufferSize().x;
    int white = 0;
    int purple = 0;
    // Every second pixel is sampled: a 320 × 110 px button gives 160 × 55 = 8800 samples, against
    // which the limits of 500 and 80 are low.
    for (int y = int(rect.min.y); y < int(rect.max.y); y += 2) {
        for (int x = int(rect.min.x); x < int(rect.max.x); x += 2) {
            const auto p = frame.at(x, y);
            if (near(p, {255, 255, 255, 255}, 30)) ++white;
            // The fill is about (140, 64, 217), so blue leads green by 153 and red leads it by 76.
            // White text has equal channels and is not counted.
            if (p.b > p.g + 60 && p.r > p.g + 30) ++purple;
        }
    }
    EXPECT_GT(purple, 500) << "button fill";
    EXPECT_GT(white, 80) << "label pixels inside the button";

    if (HasFailure()) keepForInspection(frame);
}

TEST_F(WindowScreenshotTest, SecondCamerasDrawIntoTheirViewportOrTheirWidget) {
    addCamera();
    auto& inset = scene().createObject("Inset Camera");
    inset.transform().setPosition({0.f, 20.f, 0.f});
    inset.transform().setEulerAngles({90.f, 0.f, 0.f});
    auto& insetCamera = inset.addComponent<Camera>();
    // Viewports are fractions of the window with y counted from the bottom, while widget anchors
    // count from the top. This one covers the right and bottom quarter of each side.
    insetCamera.viewport = {0.75f, 0.f, 0.25f, 0.25f};  // bottom right
    insetCamera.depth = 1;
    // Nothing stands in this scene, so each solid clear colour fills its camera's whole area and
    // one pixel is enough to recognise it.
    insetCamera.clearMode = ClearMode::SolidColor;
    insetCamera.clearColor = Color(1.f, 0.f, 1.f, 1.f);

    using namespace engine::ui;
    auto& mapCameraObject = scene().createObject("Map Camera");
    mapCameraObject.transform().setPosition({0.f, 30.f, 0.f});
    mapCameraObject.transform().setEulerAngles({90.f, 0.f, 0.f});
    auto& mapCamera = mapCameraObject.addComponent<Camera>();
    mapCamera.clearMode = ClearMode::SolidColor;
    mapCamera.clearColor = Color(0.f, 1.f, 0.f, 1.f);
    auto& canvasObject = scene().createObject("Canvas");
    canvasObject.addComponent<RectTransform>().stretch();
    canvasObject.addComponent<Canvas>();
    auto& map = scene().createObject("Map", &canvasObject);
    auto& mapRect = map.addComponent<RectTransform>();
    mapRect.anchorAt({0.f, 0.f}, {200.f, 200.f}, {120.f, 120.f});
    // The image refers to the scene object that carries the camera. This link is what sends the
    // camera's view to the widget.
    map.addComponent<Image>().cameraView = mapCameraObject.handle();
    window_->pumpEvents(engine());
    step(2);

    const platform::Image frame = window_->captureFrame(engine());
    const auto insetPixel = frame.at(frame.width - 20, frame.height - 20);
    EXPECT_TRUE(near(insetPixel, {255, 0, 255, 255}, 10)) << glm::to_string(glm::ivec4(insetPixel));
    const auto mapPixel = frame.at(120, 120);
    EXPECT_TRUE(near(mapPixel, {0, 255, 0, 255}, 10)) << glm::to_string(glm::ivec4(mapPixel));
    // The map's camera shows only in its widget, not over the window.
    const auto sky = frame.at(frame.width / 2, 10);
    EXPECT_FALSE(near(sky, {0, 255, 0, 255}, 60)) << glm::to_string(glm::ivec4(sky));
    if (HasFailure()) keepForInspection(frame);
}

TEST_F(WindowScreenshotTest, AStillPictureShowsItsSetCutOutAndIsDrawnAgainOnlyWhenAsked) {
    using namespace engine::ui;
    addSun();
    auto& canvasObject = scene().createObject("Canvas");
    canvasObject.addComponent<RectTransform>().stretch();
    canvasObject.addComponent<Canvas>();
    auto& card = scene().createObject("Card", &canvasObject);
    card.addComponent<RectTransform>().anchorAt({0.f, 0.f}, {300.f, 300.f}, {200.f, 200.f});
    card.addComponent<Image>().color = Color(0.f, 0.f, 1.f, 1.f);  // the card under the picture
    auto& face = scene().createObject("Face", &card);
    face.addComponent<RectTransform>().stretch();
    auto& image = face.addComponent<Image>();
    StillPicture& picture = makeStillPicture(image, {{0.f, 0.f, 4.f}, {0.f, 0.f, 0.f}, 30.f});
    // The picture has a set of its own; the box must be created in that set's scene and under its
    // root to be filmed.
    auto& box = picture.set->scene().createObject("Box", picture.set.get());
    box.transform().setLocalScale(Vec3(1.f));
    auto& renderer =
        box.addComponent<MeshRenderer>(MeshKind::Box, Material::solid(Color(1.f, 0.f, 0.f, 1.f)));
    window_->pumpEvents(engine());
    step(2);

    // Each call captures a new frame. The first pixel is the middle of the card; the second, at
    // (60, 60), is 140 px from it both ways, 10 px inside the card's half width of 150 and clear
    // of the box.
    auto pixels = [&] {
        const platform::Image frame = window_->captureFrame(engine());
        return std::pair{frame.at(200, 200), frame.at(200 - 140, 200 - 140)};
    };
    auto [middle, corner] = pixels();
    EXPECT_GT(middle.r, 80) << "the box " << glm::to_string(glm::ivec4(middle));
    // The card is pure blue, so little blue here means the box covers it.
    EXPECT_LT(middle.b, 60);
    EXPECT_TRUE(near(corner, {0, 0, 255, 255}, 10))
        << "around the box the card shows through " << glm::to_string(glm::ivec4(corner));

    // The box turns green, yet the step that follows must leave the picture red. Only refresh()
    // and one more step bring the new colour out.
    renderer.setMaterial(Material::solid(Color(0.f, 1.f, 0.f, 1.f)));
    step();
    EXPECT_GT(pixels().first.r, 80) << "a still picture is not drawn again unasked";
    picture.refresh();
    step();
    const auto redrawn = pixels().first;
    EXPECT_GT(redrawn.g, 80) << glm::to_string(glm::ivec4(redrawn));
    EXPECT_LT(redrawn.r, 60);

    face.setActive(false);
    step();
    const platform::Image frame = window_->captureFrame(engine());
    EXPECT_TRUE(near(frame.at(200, 200), {0, 0, 255, 255}, 10)) << "the card without its picture";
    // The box is green by now, so green here would mean that the picture's camera draws to the
    // window. The middle of the frame must lie outside the card, which ends around 350 px, so the
    // window has to be more than 700 px wide or high.
    const auto outside = frame.at(frame.width / 2, frame.height / 2);
    EXPECT_LT(outside.g, 60) << "a hidden picture's camera never films onto the window "
                             << glm::to_string(glm::ivec4(outside));
    if (HasFailure()) keepForInspection(frame);
}

// A row of cards each filming a spot of one shared set: every picture has its own sky, not only
// the first one drawn in a frame.
TEST_F(WindowScreenshotTest, EveryPictureOfASharedSetHasItsSky) {
    using namespace engine::ui;
    addSun();
    addCamera();
    auto& canvasObject = scene().createObject("Canvas");
    canvasObject.addComponent<RectTransform>().stretch();
    canvasObject.addComponent<Canvas>();
    engine::SceneObject& stage = makeSharedSet(canvasObject, "Stage");
    auto& ground = scene().createObject("Ground", &stage);
    // A thin slab around the origin. The cameras stand at height 2 and look level, so the ground
    // fills the lower part of each picture and the sky the upper part.
    ground.transform().setLocalScale({40.f, 0.2f, 40.f});
    ground.addComponent<MeshRenderer>(MeshKind::Box, Material::solid(Color(0.f, 0.6f, 0.f, 1.f)));
    constexpr int kCards = 3;
    for (int i = 0; i < kCards; ++i) {
        auto& card = scene().createObject("Card", &canvasObject);
        // The cards sit at x = 150, 370 and 590; being 200 px wide, they have 20 px between them.
        card.addComponent<RectTransform>().anchorAt({0.f, 0.f}, {200.f, 200.f},
                                                    {150.f + 220.f * static_cast<float>(i), 150.f});
        auto& image = card.addComponent<Image>();
        image.color = Color(1.f, 0.f, 1.f, 1.f);  // shows where the picture is cut out
        StillPicture& picture = makeSetPicture(image, stage, {static_cast<float>(i), 2.f, 6.f},
                                               {static_cast<float>(i), 2.f, 0.f});
        // Zenith and horizon get the same yellow, so the sky has no gradient and the check does
        // not depend on the exact row.
        picture.camera->skyZenith = Color(1.f, 1.f, 0.f, 1.f);
        picture.camera->skyHorizon = Color(1.f, 1.f, 0.f, 1.f);
        image.color = Color(1.f);
    }
    window_->pumpEvents(engine());
    step(2);

    const platform::Image frame = window_->captureFrame(engine());
    for (int i = 0; i < kCards; ++i) {
        // Row 90 is 60 px above the middle of the cards at 150, well into the sky. For the last
        // card the column is 150 + 220 × 2 = 590.
        const auto sky = frame.at(150 + 220 * i, 90);
        EXPECT_TRUE(near(sky, {255, 255, 0, 255}, 30))
            << "card " << i << " " << glm::to_string(glm::ivec4(sky));
    }
    if (HasFailure()) keepForInspection(frame);
}

TEST_F(WindowScreenshotTest, SavesThePngFile) {
    addCamera();
    step();
    const auto path = starmane::testing::testTempPath("window", ".png");
    // A file left from before must not pass for the new one. Removing a path that does not exist
    // is no error.
    std::filesystem::remove(path);
    std::string error;
    ASSERT_TRUE(window_->saveScreenshot(engine(), path.string(), error)) << error;
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    // A PNG starts with the byte 0x89 followed by the letters PNG, hence the offset of 1. If fewer
    // bytes were read, the rest of the array stays zero and the comparison fails.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    std::filesystem::remove(path);

    // The folder does not exist, so the write must fail by returning false, with the path named in
    // the message.
    EXPECT_FALSE(window_->saveScreenshot(engine(), "/nonexistent-dir/x.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

}  // namespace

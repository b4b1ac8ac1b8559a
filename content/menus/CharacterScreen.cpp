/*
 * Builds the screen on which a unicorn is chosen, bought and dressed: a scrolling list of cards, a
 * live 3D preview, buy buttons and the customization panels. Prices and names are worked out
 * first, because the cards and buy buttons read them back from the CharacterSelection component.
 * Each card and buy button then appends its handles to that component's lists, so one index means
 * the same unicorn in every list filled here. The preview is a real stage placed far away, whose
 * own camera feeds an image in the panel.
 */
#include "content/menus/MenuScreenBuilders.h"

#include "content/customization/CustomizationPanels.h"

#include "content/menus/ScreenKit.h"
#include "content/ui/Icons.h"
#include "content/ui/UnicornPictures.h"
#include "content/unicorn/UnicornMoves.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/models/Unicorn.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/UnicornPreview.h"
#include "game/state/StoreKeys.h"

#include <array>
#include <memory>
#include <string>

namespace starmane::content::menus {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
namespace render = engine::render;
using engine::Vec3;

// How each unicorn is paid for: gems, or a number of rewarded videos. Unicorn 0 is everyone's.
struct Price {
    // The table below sets at most one of the two above zero. A video count above zero is what
    // configurePrices turns into the paid-by-ads flag.
    int gems = 0;
    int videos = 0;
};
// The position in the table is the unicorn's number: entry 3, {0, 2}, costs two videos and is
// named "Unicorn 4" on screen. If SkinCount grows without new entries here, the code still
// compiles and the added unicorns get {0, 0}.
constexpr std::array<Price, keys::SkinCount> kPrices{{
    {0, 0},   {40, 0},  {60, 0}, {0, 2},   {90, 0},  {120, 0}, {0, 3},   {150, 0}, {180, 0}, {0, 3},
    {220, 0}, {260, 0}, {0, 4},  {300, 0}, {350, 0}, {0, 4},   {420, 0}, {500, 0}, {0, 5},
}};

// The preview's stage stands behind the menu camera and far beyond its reach; only the stage's
// own camera films it.
const Vec3 kStageSpot{0.f, 0.f, -2000.f};
// Filmed from the side the menu's sun lights, the unicorn turned three-quarters to the camera.
const Vec3 kFilmedFrom{3.2f, 3.f, -5.1f};
// Relative to the stage, so kStageSpot is added before the camera is aimed at it.
const Vec3 kFilmedAt{0.f, 1.1f, 0.f};

// The unicorn's moves, plus the show-off the screen plays on each change: a round of rearing and
// bucking that settles back into idle.
std::shared_ptr<const engine::AnimatorController> previewMoves(const std::string& modelPath,
                                                               const std::string& showOff) {
    // Works on a copy, so the extra state does not end up in the controller that unicornMoves
    // hands out.
    auto moves = std::make_shared<engine::AnimatorController>(*unicornMoves(modelPath));
    const engine::AnimatorState* win = moves->findState(unicorn_state::Win);
    // Borrows the Win state's clip, or has none if that state is missing. The way back to Idle has
    // an empty condition list, so no parameter needs setting for the show-off to end.
    moves->addState(showOff, win ? win->clip : nullptr)
        .transition({std::string(unicorn_state::Idle), {}, true, 1.f, 0.3f});
    return moves;
}

// Stage, model and camera are built below the screen's root and so belong to it. The stage is
// placed in the root's space but the camera is aimed at a world point, so the two agree while the
// root sits unturned at the world origin.
UnicornPreview& buildPreviewStage(SceneObject& root, ui::Image& picture) {
    engine::Scene& scene = root.scene();
    SceneObject& stage = scene.createObject("PreviewStage", &root);
    stage.transform().setLocalPosition(kStageSpot);
    SceneObject& pedestal = scene.createObject("Pedestal", &stage);
    pedestal.addComponent<render::MeshRenderer>(render::MeshKind::Cylinder,
                                                render::Material::solid(palette::card));
    // Half of the 0.24 height below zero puts the top of the pedestal at y = 0, where the unicorn
    // stands.
    pedestal.transform().setLocalPosition({0.f, -0.12f, 0.f});
    pedestal.transform().setLocalScale({3.6f, 0.24f, 3.6f});

    // The animator sits above the model, so rearing may lift and turn the whole unicorn.
    SceneObject& turntable = scene.createObject("Turntable", &stage);
    turntable.transform().setLocalEulerAngles({0.f, 75.f, 0.f});
    SceneObject& model = render::buildUnicorn(scene, unicornSkinLook(0), &turntable);
    // Added before the animator is set up, because the controller's extra state must carry the
    // very name this component holds in showOffState.
    auto& preview = stage.addComponent<UnicornPreview>();
    auto& animator = turntable.addComponent<engine::Animator>();
    animator.controller = previewMoves(model.name(), preview.showOffState);
    // Keeps the unicorn moving when game time is slowed or stopped.
    animator.unscaledTime = true;
    SceneObject& spot = scene.createObject("EffectSpot", &turntable);
    spot.transform().setLocalPosition({0.f, 1.2f, 0.f});

    SceneObject& filming = scene.createObject("PreviewCamera", &stage);
    auto& camera = filming.addComponent<render::Camera>();
    camera.fieldOfView = 34.f;
    // The unicorn is about 6.3 units from this camera, while the world around the origin is some
    // 2000 away, so a reach of 60 films the stage and nothing of the menu or level.
    camera.farClip = 60.f;
    camera.skyZenith = engine::Color(0.55f, 0.42f, 0.85f, 1.f);
    camera.skyHorizon = engine::Color(0.98f, 0.8f, 0.92f, 1.f);
    filming.transform().setLocalPosition(kFilmedFrom);
    filming.transform().lookAt(kStageSpot + kFilmedAt);
    picture.cameraView = filming.handle();

    // Relies on buildUnicorn putting the UnicornModel on the very object it returns; the pointer
    // is dereferenced unchecked.
    preview.body = handle(*model.getComponent<render::UnicornModel>());
    preview.anim = handle(animator);
    preview.effectSpot = spot.handle();
    return preview;
}

constexpr float kCardHeight = 160.f;

// A unicorn's face on its card: its head filmed in its colours, on a disc of its mane's.
void face(SceneObject& card, int unicorn) {
    const render::UnicornLook look = unicornSkinLook(unicorn);
    ui::Image& disc =
        picture(card, "Mane", {Vec2(0.5f, 0.f), Vec2(84.f), Vec2(0.f, 52.f)}, "circle", look.mane);
    ui::Image& portrait =
        picture(disc.object(), "Coat", {Vec2(0.5f), Vec2(84.f), Vec2(0.f)}, "circle", look.coat);
    portrait.raycastTarget = false;
    unicornFacePicture(portrait, look);
}

// The price badge: gems, or the videos watched of those needed.
void priceBadge(SceneObject& card, CharacterSelection& screen, int unicorn) {
    ui::Image& badge =
        widgets::image(card, "Gems", {Vec2(0.5f, 1.f), Vec2(100.f, 32.f), Vec2(0.f, -22.f)},
                       palette::shade, "rounded");
    badge.raycastTarget = false;
    const Place icon{Vec2(0.f, 0.5f), Vec2(26.f), Vec2(18.f, 0.f)};
    if (screen.adBasedProps.paidWithVideos(unicorn)) {
        videoBadge(badge.object(), "Icon", icon);
    } else {
        iconImage(badge.object(), "Icon", icon, Icon::Gem);
    }
    // Video badges go into Gems as well as gem badges. Leaving them out would shift the index of
    // every later unicorn.
    screen.Gems.push_back(badge.object().handle());
    screen.pricesText.push_back(handle(label(
        badge.object(), "pricesText", {Vec2(0.5f), Vec2(64.f, 34.f), Vec2(14.f, 0.f)}, "", 20.f)));
}

// Must run once per unicorn in rising order, since each call appends one entry to SelectedButtons,
// Unlocked, Gems, pricesText and UnicornButtons. The green layer is made first so that the face,
// name and badge lie over it.
void unicornCard(SceneObject& row, CharacterSelection& screen, int unicorn) {
    ui::Button& card = button(row, numbered("Unicorn", unicorn),
                              {Vec2(0.f), Vec2(190.f, kCardHeight), Vec2(0.f)}, "", palette::card);
    SceneObject& entry = card.object();
    // The chosen unicorn's card is green under its face and name.
    ui::Image& chosen = widgets::image(entry, "SelectedButtons",
                                       {Vec2(0.5f), Vec2(176.f, kCardHeight - 14.f), Vec2(0.f)},
                                       palette::accept, "rounded");
    // It covers nearly the whole card, 7 units in from each edge, and must not take the taps meant
    // for the card's button.
    chosen.raycastTarget = false;
    screen.SelectedButtons.push_back(chosen.object().handle());
    face(entry, unicorn);
    label(entry, "Name", {Vec2(0.5f, 0.f), Vec2(180.f, 30.f), Vec2(0.f, 106.f)},
          screen.names[static_cast<std::size_t>(unicorn)], 22.f);
    screen.Unlocked.push_back(picture(entry, "Unlocked",
                                      {Vec2(1.f, 0.f), Vec2(32.f), Vec2(-26.f, 26.f)}, "star",
                                      palette::gold)
                                  .object()
                                  .handle());
    priceBadge(entry, screen, unicorn);
    screen.UnicornButtons.push_back(handle(card));
}

// The unicorns three to a row in a scrolling list.
void unicornList(SceneObject& panel, CharacterSelection& screen) {
    constexpr int columns = 3;
    using customization::kListPlace;
    ui::ScrollView& bar =
        widgets::scrollView(panel, "bar",
                            {Vec2(0.f, 0.5f), Vec2(kListPlace.width, kListPlace.height),
                             Vec2(kListPlace.x, kListPlace.y)},
                            true);
    SceneObject& list = bar.content->object();
    // The inner bound cuts the last row short: with 19 unicorns the seventh row starts at 18 and
    // std::min(21, 19) leaves it a single card.
    for (int first = 0; first < keys::SkinCount; first += columns) {
        SceneObject& row = widgets::rect(list, numbered("Row", first / columns),
                                         {Vec2(0.f), Vec2(0.f, kCardHeight)});
        row.addComponent<ui::RowLayout>().spacing = 10.f;
        for (int unicorn = first; unicorn < std::min(first + columns, keys::SkinCount); ++unicorn) {
            unicornCard(row, screen, unicorn);
        }
    }
    screen.bar = handle(bar);
}

// One buy button per unicorn, all in one place under the preview: the looked-at locked
// unicorn's shows.
void buyButtons(SceneObject& panel, CharacterSelection& screen) {
    // Unicorn 0 gets a button too, although it costs nothing, so that the index into Buys stays
    // the unicorn's number.
    for (int unicorn = 0; unicorn < keys::SkinCount; ++unicorn) {
        screen.Buys.push_back(handle(previewBuyButton(
            panel, numbered("Buys", unicorn), screen.adBasedProps.paidWithVideos(unicorn),
            screen.prices[static_cast<std::size_t>(unicorn)])));
    }
}

// Appends to four parallel lists, so it must run exactly once per screen, and before unicornList
// and buyButtons, which index into them.
void configurePrices(CharacterSelection& screen, const engine::Engine& engine) {
    const std::string unicornWord = tr(engine, "CharacterUnicorn", "Unicorn");
    for (int unicorn = 0; unicorn < keys::SkinCount; ++unicorn) {
        const Price& price = kPrices[static_cast<std::size_t>(unicorn)];
        screen.prices.push_back(price.gems);
        screen.adBasedProps.WithAd.push_back(price.videos > 0);
        screen.adBasedProps.adNumber.push_back(price.videos);
        // Players count from one: unicorn 0 is shown as "Unicorn 1".
        screen.names.push_back(unicornWord + " " + std::to_string(unicorn + 1));
    }
}

}  // namespace

// The CharacterSelection component goes on the root itself, where the shop stall's builder looks
// it up afterwards.
void buildCharacterSelection(SceneObject& root) {
    const engine::Engine& engine = root.engine();
    screenCanvas(root, order::screen);
    SceneObject& panel =
        dialogPanel(root, tr(engine, "CharacterTitle", "Choose your Unicorn"), {1180.f, 580.f});
    auto& screen = root.addComponent<CharacterSelection>();
    configurePrices(screen, engine);
    unicornList(panel, screen);

    ui::Image& frame = widgets::image(panel, "PreviewFrame",
                                      {Vec2(1.f, 0.5f), Vec2(476.f, 316.f), Vec2(-270.f, -40.f)},
                                      palette::shade, "rounded");
    frame.raycastTarget = false;
    ui::Image& view =
        picture(frame.object(), "Preview", {Vec2(0.5f), Vec2(460.f, 300.f), Vec2(0.f)}, "");
    // The camera's view fills the whole 460 by 300 image, which leaves a border of 8 units inside
    // the frame.
    view.preserveAspect = false;
    screen.preview = handle(buildPreviewStage(root, view));
    // Looked up by name while the screen is being built, so the effect's template has to be
    // registered by then.
    screen.vfx = root.engine().templates().find("PopVFX");
    screen.UnicornName = handle(label(
        panel, "UnicornName", {Vec2(1.f, 0.5f), Vec2(460.f, 44.f), Vec2(-270.f, 150.f)}, "", 32.f));

    buyButtons(panel, screen);
    screen.StartLevelreal = handle(button(panel, "StartLevelreal",
                                          {Vec2(1.f, 1.f), Vec2(240.f, 72.f), Vec2(-150.f, -50.f)},
                                          tr(engine, "CharacterStart", "Start"), palette::accept));
    screen.Pointer =
        tutorialHand(panel, "Pointer", {Vec2(1.f, 1.f), Vec2(56.f), Vec2(-40.f, -112.f)}).handle();
    screen.BackButton =
        handle(button(panel, "BackButton", {Vec2(0.f, 1.f), Vec2(200.f, 64.f), Vec2(130.f, -48.f)},
                      tr(engine, "Back", "Back"), palette::primary));
    // Comes last and receives the screen with its lists and preview already filled in.
    customization::buildCustomizationPanels(panel, screen);
}

}  // namespace starmane::content::menus

/*
 * Assembles a unicorn model, hangs item models on it and adds the component that dresses it.
 * Player and computer unicorns share buildWearing and differ in look, wearer and number of items,
 * while the shop's unicorn gets a listener of its own. In both paths the item models go on after
 * the unicorn exists, since they attach to its UnicornModel.
 */
#include "content/customization/DressedUnicorn.h"

#include "content/customization/ItemModels.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/menus/CharacterCustomizationListenerPlayerAndAI.h"
#include "game/menus/CustomizationShopListener.h"
#include "game/unicorn/UnicornSkins.h"

namespace starmane::content::customization {
namespace {

namespace render = engine::render;
using Wearer = CharacterCustomizationListenerPlayerAndAI::Wearer;

engine::SceneObject& buildWearing(engine::Scene& scene, const render::UnicornLook& look,
                                  engine::SceneObject* parent, Wearer wearer) {
    // A computer's unicorn only ever draws one of the first few sets.
    const int items = wearer == Wearer::Computer
                          ? CharacterCustomizationListenerPlayerAndAI::ComputerSets
                          : CharaterCustomization::ItemCount;
    // Held until the function returns, so the dresser has its wearer, items and renderer before
    // the construction scope ends. Keep it ahead of buildUnicorn.
    const engine::Scene::Construction construction(scene);
    engine::SceneObject& root = render::buildUnicorn(scene, look, parent);
    auto& model = *root.getComponent<render::UnicornModel>();
    auto& dresser = root.addComponent<CharacterCustomizationListenerPlayerAndAI>();
    dresser.wearer = wearer;
    // The count limits what is built, so a computer's unicorn carries no models for sets it cannot
    // draw.
    dresser.ItemsObjects = addItemModels(model, items);
    dresser.S_Renderer = engine::handleTo(model);
    return root;
}

}  // namespace

engine::SceneObject& buildPlayerUnicornModel(engine::Scene& scene, engine::SceneObject* parent) {
    // The chosen unicorn is read once, here; a later choice does not recolour a model already
    // built.
    return buildWearing(scene, unicornSkinLook(chosenUnicorn()), parent, Wearer::Player);
}

engine::SceneObject& buildComputerUnicornModel(engine::Scene& scene,
                                               const render::UnicornLook& look,
                                               engine::SceneObject* parent) {
    return buildWearing(scene, look, parent, Wearer::Computer);
}

engine::SceneObject& buildShopUnicornModel(engine::Scene& scene, const render::UnicornLook& look,
                                           engine::SceneObject* parent) {
    // Same scope as in buildWearing: it must open before the unicorn is built and close after
    // ItemsObjects is filled.
    const engine::Scene::Construction construction(scene);
    engine::SceneObject& root = render::buildUnicorn(scene, look, parent);
    auto& shop = root.addComponent<CustomizationShopListener>();
    shop.ItemsObjects = addItemModels(*root.getComponent<render::UnicornModel>());
    return root;
}

}  // namespace starmane::content::customization

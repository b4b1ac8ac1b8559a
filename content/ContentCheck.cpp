/*
 * Checks that the names declared by the game's code and its act table lead to something the engine
 * has, and gathers an error text for those that do not. Both checkNames overloads and checkKind
 * end in namesOf, which asks exists about each name; they differ only in the animators they hand
 * over. checkActTable adds the rules for acts, and checkShippedContent runs the whole set and
 * joins the lists. The checks must run after registration, since a name registered later would be
 * reported as missing.
 */
#include "content/ContentCheck.h"
#include "content/cutscenes/OpeningStory.h"

#include "content/ContentPaths.h"
#include "content/activities/ActTable.h"
#include "content/ads/CrossPromotions.h"
#include "content/bonus/BonusScreens.h"
#include "content/bonus/RunTemplates.h"
#include "content/customization/CustomizationPanels.h"
#include "content/cutscenes/OpeningStory.h"
#include "content/economy/CalendarRewards.h"
#include "content/economy/TasksContent.h"
#include "content/menus/MenuScreenBuilders.h"
#include "content/menus/MenuTemplates.h"
#include "content/menus/TimedRewardButtons.h"
#include "content/sound/GameSounds.h"
#include "content/stable/BathContent.h"
#include "content/stable/EatingMenuScreen.h"
#include "content/unicorn/UnicornMoves.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/i18n/Localization.h"
#include "game/activities/collect/CollectNames.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/bonus/gems/GemBonusNames.h"
#include "game/economy/TaskNames.h"
#include "game/level/HubNames.h"
#include "game/stable/PhotoBoothNames.h"
#include "game/stable/SideActivityManager.h"
#include "game/state/PickupSounds.h"

#include <algorithm>

namespace starmane::content {
namespace {

// Built on the first call and kept in a static, so checking many names does not build the
// controller again and the returned reference outlives the call.
const engine::AnimatorController& unicornController() {
    static const auto controller = unicornMoves("");
    return *controller;
}

bool hasParameter(const engine::AnimatorController& controller, std::string_view name) {
    const auto& parameters = controller.parameters();
    return std::any_of(parameters.begin(), parameters.end(),
                       [name](const auto& parameter) { return parameter.name == name; });
}

using Animators = std::map<std::string, std::shared_ptr<const engine::AnimatorController>>;

// The animator a state or parameter is declared of: the unicorn's, or one of the kind's own
// creatures; null when the kind has no animator of that name.
const engine::AnimatorController* animatorOf(const engine::ContentName& name,
                                             const Animators& animators) {
    // An empty animator name is settled before the map is searched, so an entry under an empty key
    // would not be used.
    if (name.animator.empty()) return &unicornController();
    auto own = animators.find(name.animator);
    return own != animators.end() ? own->second.get() : nullptr;
}

bool exists(engine::Engine& engine, const engine::ContentName& name, const Animators& animators) {
    using engine::ContentKind;
    switch (name.kind) {
        case ContentKind::AnimatorState: {
            const engine::AnimatorController* animator = animatorOf(name, animators);
            // The null test comes first, so a state of an unknown animator counts as missing.
            // Index 0 is a valid state, hence the comparison with >= 0.
            return animator && animator->stateIndex(name.name) >= 0;
        }
        case ContentKind::AnimatorParameter: {
            const engine::AnimatorController* animator = animatorOf(name, animators);
            return animator && hasParameter(*animator, name.name);
        }
        case ContentKind::Template:
            return engine.templates().has(name.name);
        case ContentKind::Sound:
            return isGameSound(name.name);
        case ContentKind::Term: {
            const auto* terms = engine::i18n::Localization::of(engine);
            // Without a localization service each term counts as missing, so the lack shows up as
            // errors and not as a null access.
            return terms && terms->has(name.name);
        }
        case ContentKind::Scene:
            return engine.scenes().hasScene(name.name);
    }
    // Reached only by a kind that has no case above; its names are then reported as missing
    // instead of passing unnoticed.
    return false;
}

// Takes the second list by value, so the temporary lists returned by the checks are moved in
// string by string without copying their text.
void append(std::vector<std::string>& to, std::vector<std::string> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

std::vector<std::string> namesOf(engine::Engine& engine, const engine::ContentNames& names,
                                 const Animators& animators) {
    std::vector<std::string> errors;
    for (const engine::ContentName& name : names.names) {
        if (exists(engine, name, animators)) continue;
        // For an animator called "cat" this is " of the cat"; for the unicorn it is empty and that
        // part drops out of the message.
        const std::string whose = name.animator.empty() ? "" : " of the " + name.animator;
        errors.push_back(engine::format("{}: no {}{} named \"{}\"", names.user,
                                        engine::contentKindName(name.kind), whose, name.name));
    }
    return errors;
}

}  // namespace

// With no animators handed over, a name declared of any animator but the unicorn's is reported as
// missing.
std::vector<std::string> checkNames(engine::Engine& engine, const engine::ContentNames& names) {
    return namesOf(engine, names, {});
}

std::vector<std::string> checkNames(engine::Engine& engine, const engine::ContentNames& names,
                                    const Animators& animators) {
    return namesOf(engine, names, animators);
}

std::vector<std::string> checkKind(engine::Engine& engine, const ActivityKind& kind) {
    return namesOf(engine, kind.names, kind.animators);
}

// Carries on past a wrong row, so one run lists the faults of all acts. An act of an unknown kind
// gets a single error for that, its parameters are skipped because there is nothing to compare
// them with, and its terms are still checked.
std::vector<std::string> checkActTable(engine::Engine& engine, const ActTable& table) {
    std::vector<std::string> errors;
    const ActivityKinds* kinds = ActivityKinds::of(engine);
    for (const ActRow& row : table.rows()) {
        const std::string act = engine::format("act ({}, {})", row.episode, row.act);
        const ActivityKind* kind = kinds ? kinds->find(row.kind) : nullptr;
        if (!kind) {
            errors.push_back(engine::format("{}: no activity kind named \"{}\"", act, row.kind));
        }
        // If a kind takes only "count" and the row gives "count" and "speed", this adds one error,
        // for "speed". A parameter that the row leaves out is not noticed by this loop.
        for (const auto& [key, value] : row.parameters.values()) {
            if (kind && std::find(kind->parameters.begin(), kind->parameters.end(), key) ==
                            kind->parameters.end()) {
                errors.push_back(engine::format("{}: kind \"{}\" takes no parameter \"{}\"", act,
                                                row.kind, key));
            }
        }
        // A kind may come without a validate function. One that has it returns an empty text when
        // the settings are good, and it is called even when the loop above found unknown
        // parameters.
        if (kind && kind->validate) {
            if (std::string wrong = kind->validate(row.parameters); !wrong.empty()) {
                errors.push_back(engine::format("{}: {}", act, wrong));
            }
        }
        // The act's label is the user of these names, so a missing term is reported with a text
        // that begins like "act (0, 3): no".
        engine::ContentNames texts{act, {}};
        texts.add(engine::TermName(row.objective));
        for (const std::string& line : row.story) texts.add(engine::TermName(line));
        append(errors, checkNames(engine, texts));
    }
    return errors;
}

std::vector<std::string> checkShippedContent(engine::Engine& engine) {
    std::vector<std::string> errors;
    // A table that could not be read is empty, so checkActTable would find no rows and report
    // nothing; this line keeps the failure visible.
    if (!ActTable::shippedError().empty()) errors.push_back(ActTable::shippedError());
    // Without the kinds service this adds one error, and checkActTable below then also reports the
    // kind of each act as unknown.
    if (const ActivityKinds* kinds = ActivityKinds::of(engine)) {
        for (const auto& kind : kinds->all()) append(errors, checkKind(engine, *kind));
    } else {
        errors.push_back("no activity kinds are registered");
    }
    append(errors, checkActTable(engine, ActTable::shipped()));
    append(errors, checkNames(engine, openingStoryNames()));
    append(errors, checkNames(engine, hub_names::declare()));
    append(errors, checkNames(engine, collect_names::declareGift()));
    append(errors, checkNames(engine, menuTemplateNames()));
    append(errors, checkNames(engine, calendarNames()));
    append(errors, checkNames(engine, menus::timedRewardNames()));
    append(errors, checkNames(engine, menus::freeStuffNames()));
    append(errors, checkNames(engine, menus::chestBoxNames(), menus::chestBoxAnimators()));
    append(errors, checkNames(engine, menus::treasureBoxNames(), menus::treasureBoxAnimators()));
    append(errors, checkNames(engine, customization::customizationNames()));
    append(errors, checkNames(engine, SideActivityManager::declaredNames()));
    append(errors, checkNames(engine, bonus::bonusScreenNames()));
    append(errors, checkNames(engine, bonus::runLevelNames()));
    append(errors, checkNames(engine, photo_booth_names::declare()));
    append(errors, checkNames(engine, eatingMenuNames()));
    append(errors, checkNames(engine, gem_bonus_names::declare()));
    append(errors, checkNames(engine, task_names::declare()));
    // The texts to check come from the loaded tasks, so they are skipped when there is no Tasks
    // service; its absence adds no error here.
    if (const Tasks* tasks = engine.service<Tasks>())
        append(errors, checkNames(engine, taskTerms(*tasks)));
    append(errors, checkNames(engine, bathNames(), bathAnimators()));
    append(errors, checkNames(engine, pickupSoundNames()));
    // The cards are read from their data file here. When that fails, the error text joins the list
    // and the results gathered so far are kept.
    const auto cards = loadCrossPromotions(contentFile("ads/cross_promotions.json"));
    if (const auto* shown = std::get_if<std::vector<CrossPromoCreater>>(&cards)) {
        append(errors, checkNames(engine, crossPromotionNames(*shown)));
    } else {
        errors.push_back(std::get<std::string>(cards));
    }
    return errors;
}

}  // namespace starmane::content

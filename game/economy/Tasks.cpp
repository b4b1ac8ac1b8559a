/*
 * Decides how a goal's row looks, maps conditions to the names their progress is stored under,
 * builds the row's text and moves the bars. evaluateTask touches neither the store nor the screen:
 * its caller passes in the stored values and writes the result back. fillInRealTime is a coroutine
 * that runs over many frames.
 */
#include "game/economy/Tasks.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <array>
#include <utility>

namespace starmane {
namespace {

// A new condition needs its entry here and the array's size raised with it; without an entry it
// gets the name "OFF" and so the store keys of that name.
constexpr std::array<std::pair<TaskCondition, std::string_view>, 17> kConditions{{
    {TaskCondition::OFF, "OFF"},
    {TaskCondition::MAGIC_FRUITS, "MAGIC_FRUITS"},
    {TaskCondition::BREAK_WALLS, "BREAK_WALLS"},
    {TaskCondition::SCATING_BOARDLEVEL, "SCATING_BOARDLEVEL"},
    {TaskCondition::FEED_FISH, "FEED_FISH"},
    {TaskCondition::BATH_UNICORN, "BATH_UNICORN"},
    {TaskCondition::RUN_BONUSLEVEL, "RUN_BONUSLEVEL"},
    {TaskCondition::HURDLE_BONUSLEVEL, "HURDLE_BONUSLEVEL"},
    {TaskCondition::WATERPARK_ACTS, "WATERPARK_ACTS"},
    {TaskCondition::PONYLAND_ACTS, "PONYLAND_ACTS"},
    {TaskCondition::WONDERLAND_ACTS, "WONDERLAND_ACTS"},
    {TaskCondition::CHANGE_SKIN, "CHANGE_SKIN"},
    {TaskCondition::CHANGE_HORN, "CHANGE_HORN"},
    {TaskCondition::CHANGE_WINGS, "CHANGE_WINGS"},
    {TaskCondition::CHANGE_BELLS, "CHANGE_BELLS"},
    {TaskCondition::CHANGE_HAIRS, "CHANGE_HAIRS"},
    {TaskCondition::CHANGE_TAIL, "CHANGE_TAIL"},
}};

}  // namespace

std::string_view taskConditionName(TaskCondition condition) {
    for (const auto& [value, name] : kConditions) {
        if (value == condition) return name;
    }
    return "OFF";
}

std::optional<TaskCondition> taskConditionNamed(std::string_view name) {
    for (const auto& [value, known] : kConditions) {
        if (known == name) return value;
    }
    return std::nullopt;
}

TaskRowLook evaluateTask(int count, int times, int storedState) {
    TaskRowLook look;
    // At least 1, so the division below is never by zero; a count of 2 with 5 needed gives a bar
    // of 0.4.
    const int needed = std::max(times, 1);
    // The count is looked at before the stored state, so a goal whose count went back to 0 loses
    // its old claim.
    if (count < needed) {
        look.state = TaskState::NOT_AVALIABLE;
        look.stored = static_cast<int>(TaskState::NOT_AVALIABLE);
        look.barTo = count > 0 ? static_cast<float>(count) / static_cast<float>(needed) : 0.f;
        return look;
    }
    if (storedState == static_cast<int>(TaskState::CLAIMED)) {
        look.state = TaskState::CLAIMED;
        look.stored = storedState;
        look.claimed = true;
        look.barFrom = look.barTo = 1.f;
        look.countsAsClaimed = true;
        return look;
    }
    look.state = TaskState::AVALIABLE_UNCLAIMED;
    look.stored = static_cast<int>(TaskState::AVALIABLE_UNCLAIMED);
    look.interactable = true;
    look.barTo = 1.f;
    return look;
}

std::string taskRowText(int number, std::string_view description, int times, std::string_view time,
                        std::string_view timesWord) {
    std::string text =
        std::to_string(number) + "-" + std::string(description) + " " + std::to_string(times) + " ";
    text += times > 1 ? timesWord : time;
    return text;
}

std::string taskText(const engine::Engine& engine, std::string_view term) {
    const auto* terms = engine::i18n::Localization::of(engine);
    // Without a Localization the term's own name is shown.
    return terms ? terms->translate(term) : std::string(term);
}

engine::Sequence fillInRealTime(engine::Engine& engine, engine::Handle<engine::ui::Image> bar,
                                float target, float rate,
                                engine::Handle<engine::ui::Image> alongside) {
    // A bar that holds at most 1 would never reach a higher target, and the loop would not end.
    target = std::min(target, 1.f);
    while (bar && bar->fillAmount() < target) {
        co_await engine::nextFrame();
        // The bar may be destroyed while the sequence waits for the frame, so its handle is
        // checked again before use.
        if (!bar) break;
        // At a rate of 0.1 a frame of 0.02 seconds adds 0.002; the bar's last step is cut so that
        // it ends on the target.
        const float step = rate * engine.time().unscaledDelta();
        bar->setFillAmount(std::min(target, bar->fillAmount() + step));
        if (engine::ui::Image* beside = alongside.get())
            beside->setFillAmount(beside->fillAmount() + step);
    }
}

}  // namespace starmane

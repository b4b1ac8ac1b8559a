/*
 * Runs a prize wheel whose spins come from a bank, from a timed wait or for gems. refreshSpinState
 * works out after each frame whether a spin is free; Spin settles the cost, draws the prize,
 * stores it and starts the tweens, and DistributeReward shows the result once the wheel stops. The
 * start of the wait lives in the store with a copy in oldTime, so Spin and ResetTimer call
 * dateCheck after writing it. While spinning_ is set, a second spin and the back button are
 * refused.
 */
#include "game/economy/SpinningWheelController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/analytics/AnalyticsSinks.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/economy/HealthShopListener.h"
#include "game/economy/WheelPrizes.h"
#include "game/state/GameConstants.h"
#include "game/state/StoredDates.h"
#include "game/state/UniversalHealthManger.h"

#include <cmath>
#include <string>

namespace starmane {
namespace {

using engine::ui::setText;

using engine::tween::Ease;

constexpr double kFirstSpinDelay = 0.2;
constexpr int kShortestSpin = 5;  // seconds, whole
constexpr int kLongestSpin = 9;
constexpr int kFewestTurns = 10;
constexpr int kMostTurns = 14;
constexpr float kSpinningPitch = 1.5f;
constexpr float kPitchFrom = 1.f;
constexpr float kPitchTo = 0.8f;
enum Clip : std::size_t { Spinning = 0, GemsOrSpin = 1, Energy = 2 };
enum Picture : std::size_t { GemsPicture = 0, SpinPicture = 1, EnergyPicture = 2 };

// The stored setting is inverted: 0 means that effects are on.
bool soundEffectsOn() {
    return GameConstants::getSoundEffect() == 0;
}

std::string textOf(const std::vector<engine::Handle<engine::ui::Text>>& labels, std::size_t index) {
    const auto* label = index < labels.size() ? labels[index].get() : nullptr;
    return label ? label->text : std::string();
}

// A banked spin, or 20 minutes since the wait began.
bool waitOver(engine::WallTime now, engine::WallTime waitBegan) {
    // A banked spin makes the wait irrelevant. Otherwise a wait begun at 12:00 is over at 12:20,
    // that moment included.
    return SpinningWheelController::GetSpinners() > 0 ||
           now - waitBegan >= SpinningWheelController::SpinWait;
}

// The wheel's angle about its axis, in [0, 360).
float wheelAngle(const engine::SceneObject& wheel) {
    // Turns the right-hand axis by the wheel's rotation and measures where it ends up. atan2
    // answers between -180 and 180 degrees, so -90 is returned as 270.
    const engine::Vec3 across = wheel.transform().localRotation() * engine::axis::right;
    const float degrees = glm::degrees(std::atan2(across.y, across.x));
    return degrees < 0.f ? degrees + 360.f : degrees;
}

}  // namespace

void SpinningWheelController::created() {
    MenuScreen::created();
    engine::setActive(adLable, true);
    if (auto* source = object().getComponent<engine::AudioSource>()) {
        audioSource = engine::handleTo(*source);
    }
    // The spin label and the ad button take turns: one shows only while the other is hidden.
    if (const auto* ad = watchAdbtn.get())
        engine::setActive(RemainingSpins, !ad->object().activeSelf());
    if (auto* router = PluginCallBackManager::instance.get()) router->ScreensCall("SpinWheel");
    onClick(spinBtn, [this] { Spin(); });
    onClick(watchAdbtn, [this] { WatchVideoAdsClicked(); });
    onClick(backBtn, [this] { BackBtn(); });

    sendEvent("Entered", "entery");
    engine::setActive(dialogueBox, false);
    // Has to come before refreshSpinState, which measures the wait from the oldTime loaded here.
    dateCheck();
    refreshSpinState();
    if (GameConstants::read(keys::FirstSpin) == 0) startSequence(firstSpinFree());
}

// The completion callback holds a plain this, so the tweens must be cancelled before the component
// goes away.
void SpinningWheelController::destroyed() {
    // A wheel closed while it turns has its prize in the store already.
    for (engine::tween::TweenRef& tween : tweens_) tween.cancel();
}

engine::Sequence SpinningWheelController::firstSpinFree() {
    co_await engine::wait(kFirstSpinDelay);
    // The mark is written only after the delay, together with the free spin it stands for, and
    // keeps later visits from starting this sequence again.
    GameConstants::updateConstant(keys::FirstSpin.name, 1);
    ResetTimer();
}

void SpinningWheelController::dateCheck() {
    oldTime = readStoredDate(keys::PlayTime);
    nextTime = oldTime + SpinWait;
    stringTime = engine::formatInvariantDate(oldTime);
    stringNextTime = engine::formatInvariantDate(nextTime);
}

void SpinningWheelController::clearSpinWait(engine::WallTime now) {
    // Moves the start of the wait back by its full length, so it counts as over at once: at 12:00
    // it stores 11:40.
    writeStoredDate(keys::PlayTime.name, now - SpinWait);
}

bool SpinningWheelController::spinIsFree(engine::WallTime now) {
    return waitOver(now, readStoredDate(keys::PlayTime));
}

// Ends the current wait and does not begin a new one. dateCheck then reloads oldTime; without it
// the wheel would go on measuring from the old start.
void SpinningWheelController::ResetTimer() {
    newTime = engine().wallClock().now();
    clearSpinWait(newTime);
    dateCheck();
}

void SpinningWheelController::SetSpriner(int number) {
    // The number is added to the bank, not stored as the new balance: Spin passes -1 to use one up
    // and a retry prize passes 1.
    GameConstants::updateConstant(keys::FreeSpins.name, GetSpinners() + number);
}

int SpinningWheelController::GetSpinners() {
    return GameConstants::read(keys::FreeSpins);
}

void SpinningWheelController::afterFrame() {
    refreshSpinState();
}

// The wait is measured from oldTime alone, which a video's free spin moves too: a clock set
// back waits until 20 minutes have passed again.
void SpinningWheelController::refreshSpinState() {
    newTime = engine().wallClock().now();
    const int banked = GetSpinners();
    freeAvailable = waitOver(newTime, oldTime);
    // The bank has priority over the wait: 2 banked spins show "2", none with the wait over shows
    // "1", and none during the wait shows "0".
    setText(RemaininSpins, banked > 0 ? std::to_string(banked) : (freeAvailable ? "1" : "0"));
    // The button's first child is visible only while a spin is not free. The check for children
    // must come before front(), which is undefined on an empty list.
    if (auto* spin = spinBtn.get(); spin && !spin->object().transform().children().empty()) {
        spin->object().transform().children().front()->setActive(!freeAvailable);
    }
    // During a spin the ad button and the label belong to lockControls; going on would undo its
    // settings on the next frame.
    if (spinning_) return;
    if (auto* ad = watchAdbtn.get()) ad->object().setActive(!freeAvailable);
    engine::setActive(RemainingSpins, freeAvailable);
}

void SpinningWheelController::Spin() {
    if (spinning_) return;
    // A banked spin is used before the timed one, and gems are charged only when there is neither.
    const bool banked = GetSpinners() > 0;
    if (banked) SetSpriner(-1);
    const bool free = banked || freeAvailable;
    // Tested before anything is charged, locked or drawn, so a player short of gems only gets the
    // gems page of the shop.
    if (!free && GameConstants::getGems() < SpinPrice) {
        HealthShopListener::Open(HealthShopListener::State::Dimonds);
        return;
    }
    sendEvent("SpinWheel", "spined");
    if (!free) {
        GameConstants::addGems(-SpinPrice);
        if (auto* fx = CoinsCollectFxHeader::Instance.get()) fx->Detected();
    }
    spinning_ = true;
    lockControls(true);

    engine::Random& random = engine().random();
    const auto seconds = static_cast<float>(random.range(kShortestSpin, kLongestSpin + 1));
    if (soundEffectsOn()) playClip(Clip::Spinning, kSpinningPitch);
    const WheelPrize& prize = prizeForDraw(random.range(0, 100));
    const int landing = landingAngle(prize, random);
    // Every spin starts a new wait; a free-spin prize then clears it again.
    writeStoredDate(keys::PlayTime.name, newTime);
    dateCheck();
    // Must follow the date written above: a retry prize clears the wait through ResetTimer, and
    // writing newTime afterwards would bring the wait back.
    grant(prize);
    // Whole turns lengthen the spin without moving the resting place: a landing angle of 90 with
    // 10 turns makes 3690, which stops at 90.
    turnWheel(landing + 360 * random.range(kFewestTurns, kMostTurns + 1), seconds);
}

// The prize goes into the store at once; DistributeReward only shows it.
void SpinningWheelController::grant(const WheelPrize& prize) {
    // The fields set here are kept for DistributeReward, which reads them seconds later, when the
    // wheel has stopped.
    rewardType = prize.rewardType;
    reward = prize.gems;
    if (rewardType == "coins") {
        GameConstants::addGems(reward);
        RewardName = std::to_string(reward);
        resultClip_ = Clip::GemsOrSpin;
    } else if (rewardType == "retry") {
        SetSpriner(1);
        ResetTimer();
        RewardName = textOf(RewardText, 1);
        resultClip_ = Clip::GemsOrSpin;
    } else {
        // Any reward type other than "coins" and "retry" is paid as one unit of energy.
        UniversalHealthManger::AddCount();
        RewardName = textOf(RewardText, 0);
        resultClip_ = Clip::Energy;
    }
}

// A value tween of the angle itself: a rotation tween would take the short way to the same
// orientation and not turn at all.
void SpinningWheelController::turnWheel(int landing, float seconds) {
    auto& tweens = engine::tween::Tweens::install(engine());
    tweens_.clear();
    engine::SceneObject* wheel = spinningWheel.get();
    // With no wheel object the tween still runs, from 0, so its completion unlocks the controls
    // all the same.
    const float from = wheel ? wheelAngle(*wheel) : 0.f;
    const engine::Handle<engine::SceneObject> target = spinningWheel;
    tweens_.push_back(tweens
                          .value(
                              from, static_cast<float>(landing), seconds,
                              [target](float angle) {
                                  // The handle is resolved at each step, so a wheel object that
                                  // disappears during the spin is skipped.
                                  if (auto* turned = target.get())
                                      turned->transform().setLocalEulerAngles(
                                          engine::Vec3(0.f, 0.f, angle));
                              },
                              object().handle())
                          .ease(Ease::OutCirc)
                          .onComplete([this] { DistributeReward(); }));
    const engine::Handle<engine::AudioSource> sound = audioSource;
    tweens_.push_back(tweens
                          .value(
                              kPitchFrom, kPitchTo, seconds,
                              [sound](float pitch) {
                                  if (auto* source = sound.get(); source && soundEffectsOn())
                                      source->setPitch(pitch);
                              },
                              object().handle())
                          .ease(Ease::InOutQuad));
}

void SpinningWheelController::DistributeReward() {
    // Cleared first, so the next refreshSpinState again decides between the ad button and the spin
    // label.
    spinning_ = false;
    // The spinning clip loops and would not end by itself.
    if (auto* source = audioSource.get()) source->stop();
    lockControls(false);
    engine::setActive(dialogueBox, true);
    const auto picture = rewardType == "coins"   ? Picture::GemsPicture
                         : rewardType == "retry" ? Picture::SpinPicture
                                                 : Picture::EnergyPicture;
    // A picture list that is too short leaves the image as it was; the text and the rest of the
    // result still show.
    if (auto* image = rewardImage.get(); image && picture < rewardImages.size()) {
        image->show(rewardImages[picture]);
    }
    setText(rewardText, RewardName);
    // Only the flying gems are added here; the amount was credited in grant.
    if (rewardType == "coins") {
        if (auto* fx = CoinsCollectFxHeader::Instance.get()) fx->MultipleCoinsSpawn();
    }
    if (soundEffectsOn()) playClip(resultClip_, 1.f);
}

void SpinningWheelController::playClip(std::size_t clip, float pitch) {
    auto* source = audioSource.get();
    if (!source || clip >= audioClips.size()) return;
    source->clip = audioClips[clip];
    source->loop = clip == Clip::Spinning;
    source->pitch = pitch;
    source->play();
}

void SpinningWheelController::lockControls(bool locked) {
    for (const auto* button : {&backBtn, &spinBtn}) {
        if (auto* control = button->get()) control->interactable = !locked;
    }
    // The ad button gives way to the spin label during a spin. Unlocking shows the button again
    // but leaves the label alone, and the next refresh settles which of them stays.
    if (auto* ad = watchAdbtn.get()) ad->object().setActive(!locked);
    if (locked) engine::setActive(RemainingSpins, true);
}

void SpinningWheelController::WatchVideoAdsClicked() {
    sendEvent("WatchedVideo", "watch");
    const engine::WallClock& clock = engine().wallClock();
    // Two ways to pay: the first callback is tied to this wheel and also updates its oldTime,
    // while the second captures only the clock and writes the store, so it does not need the
    // wheel.
    PluginCallBackManager::RequestRewardedVideo(
        RewardTypes::FreeSpin,
        {handleTo(*this), [this] { ResetTimer(); }, [&clock] { clearSpinWait(clock.now()); }},
        UnicornMenus::Spin_Reward_Menu);
}

void SpinningWheelController::CloseDialogueBox() {
    engine::setActive(dialogueBox, false);
}

void SpinningWheelController::BackBtn() {
    if (spinning_) return;
    buttonFeedback();
    // Opened during play, the wheel only closes and uncovers what lies below; otherwise the main
    // menu takes its place.
    if (InGamePlay) {
        closeScreen();
        return;
    }
    replaceWith([](MenuManagerScript& menus) { return menus.MainMenu; });
}

void SpinningWheelController::sendEvent(const char* entry, const char* value) {
    analytics::sendEngineEvent(engine(), "SpinningWheel", {{entry, value}});
}

}  // namespace starmane

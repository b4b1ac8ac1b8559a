#pragma once

#include "engine/core/ContentNames.h"

// The content the photo booth reaches by name.
namespace starmane::photo_booth_names {

// The unicorn's happy pose, and its wings' flapping while it plays.
inline constexpr engine::StateName Pose{"For_the_buck"};
inline constexpr std::string_view WingsFlap = "Jump";
inline constexpr engine::SoundName Neigh{"happyhorsevoice "};
// The exit button's object among the booth's controls (the bot leaves by it).
inline constexpr std::string_view ExitButton = "BoothExit";
// The booth's controls.
inline constexpr engine::TermName Front{"BoothFront"};
inline constexpr engine::TermName Side{"BoothSide"};
inline constexpr engine::TermName Close{"BoothClose"};
inline constexpr engine::TermName High{"BoothHigh"};
inline constexpr engine::TermName PoseButton{"BoothPose"};
inline constexpr engine::TermName Exit{"BoothExit"};
inline constexpr engine::TermName ShowEmote{"BoothShowEmote"};
inline constexpr engine::TermName HideEmote{"BoothHideEmote"};
// The emotes, as the picker lists them.
inline constexpr engine::TermName Heart{"EmoteHeart"};
inline constexpr engine::TermName Star{"EmoteStar"};
inline constexpr engine::TermName Happy{"EmoteHappy"};
inline constexpr engine::TermName Laugh{"EmoteLaugh"};
inline constexpr engine::TermName Wow{"EmoteWow"};
inline constexpr engine::TermName Love{"EmoteLove"};
inline constexpr engine::TermName Wink{"EmoteWink"};
inline constexpr engine::TermName Sleepy{"EmoteSleepy"};

inline engine::ContentNames declare() {
    engine::ContentNames names{"the photo booth", {}};
    names.add(Pose)
        .add(Neigh)
        .add(Front, Side, Close, High, PoseButton, Exit, ShowEmote, HideEmote)
        .add(Heart, Star, Happy, Laugh, Wow, Love, Wink, Sleepy);
    return names;
}

}  // namespace starmane::photo_booth_names

#pragma once

#include "engine/core/ContentNames.h"

#include <string>

// What the collection and target acts name: the counter's win burst, the sounds of taking and
// popping, the unicorn's pop thrust and the pop button's face.
namespace starmane::collect_names {

inline constexpr engine::SoundName Win{"win"};
inline constexpr engine::SoundName BarFill{"barfill"};
inline constexpr engine::SoundName PopSound{"pop"};
inline constexpr engine::SoundName Loose{"Loose"};
inline constexpr engine::SoundName Neigh{"happyhorsevoice "};
inline constexpr engine::SoundName GreenLight{"GreenLight"};
inline constexpr engine::SoundName RedLight{"RedLight"};
inline constexpr engine::StateName PopThrust{"baloon_blast_"};
inline constexpr engine::StateName Celebrate{"For_the_buck"};
inline constexpr engine::TemplateName PopVFX{"PopVFX"};
// The tag of the small volume on the unicorn's muzzle that pops balloons and snowmen.
inline constexpr std::string_view FaceTag = "Face";
// Where the unicorn lines up to cross a target (a ring, a hurdle) and where it comes out on the
// other side: children of the target, in front of it and behind it.
inline constexpr std::string_view FrontSpot = "Front";
inline constexpr std::string_view BackSpot = "Back";

// Every counted act: the win and the sounds of a target taken.
inline engine::ContentNames declare(std::string kind) {
    engine::ContentNames names{std::move(kind), {}};
    names.add(Win, BarFill).add(PopVFX).add(Celebrate);
    return names;
}

// What an act's gift box names, whatever the act's kind: its chime, the cheer and the neigh.
inline engine::ContentNames declareGift() {
    engine::ContentNames names{"the act's gift box", {}};
    names.add(Win, Neigh).add(Celebrate);
    return names;
}

// The acts where the unicorn pops what it touches with its face.
inline engine::ContentNames& declarePopping(engine::ContentNames& names) {
    return names.add(PopSound, Loose).add(PopThrust);
}

}  // namespace starmane::collect_names

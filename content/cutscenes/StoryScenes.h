#pragma once

#include "engine/core/Math.h"

namespace starmane::content {

// How an act's opening cut scene is staged around the act's start.
enum class Staging {
    Arrive,  // the unicorn walks up to the start while the camera comes down to it
    Meet,    // a friend comes from the way ahead to talk to the unicorn
    Gaze,    // the unicorn steps forward and the camera rises to look down the way ahead
};

struct StoryScene {
    Staging staging = Staging::Arrive;
    int friendLook = 0;    // which friend comes (an index into the friends' looks)
    bool closing = false;  // the act also ends with a closing cut scene
};

// The staging of every act, by episode and act (both in range 0..3 and 0..9).
const StoryScene& storyScene(int episode, int act);

}  // namespace starmane::content

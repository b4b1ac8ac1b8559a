#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

#include <string>

namespace starmane {

// One act of an episode, configured on the episode's content; the hub holds them by act.
class Level : public engine::Component {
  public:
    std::string ActStatment;
    // Where the unicorn is created for this act; also the in-level shop's return point.
    engine::Handle<engine::SceneObject> ActPosition;
    // The act's activity content, created (or activated in place) when the act starts.
    engine::Template ActObject;
    // Activated in place when the hub does not create act content from templates.
    engine::Handle<engine::SceneObject> ActObjectInPlace;
    bool Cam2 = false;
    bool chooseoldplayer = false;
    bool canPop = false;
    int statmentNumber = 0;
    bool YesGift = false;
    int YesGiftNumber = 0;
    engine::Template CutScenePrefeb;
    engine::Template EndCutScenePrefeb;
    bool HasCutScene = false;
    bool HasEndCutScene = false;
    float CutSceneTime = 0.f;
    float EndCutSceneTime = 0.f;
    bool hasTwoStoryLine = false;
    float FirstStoryLineDelay = 2.f;
    float SecondStoryLineDelay = 2.f;
    bool HasInGameCustomizationMenu = true;
};

}  // namespace starmane

#include "content/cutscenes/OpeningStory.h"
#include "content/cutscenes/Subtitles.h"
#include "content/gameplay/EpisodeWorlds.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/CutSceneActors.h"
#include "game/level/CutSceneEmbedderScript.h"
#include "game/level/GameManagerScript.h"
#include "game/level/Level.h"
#include "platform/navigation/InstallNavigation.h"
#include "platform/ui_draw/FontMetrics.h"
#include "tests/content/menus/GameScenesFixture.h"
#include "tests/support/TempPath.h"

#include <functional>
#include <string>
#include <vector>

namespace starmane::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kScreen{1280.f, 720.f};
// The unicorn is framed whole, not closer than this, nor so far that it is a speck.
constexpr float kNearest = 4.f;
constexpr float kFarthest = 22.f;

// Where an actor's nose, tail, hooves and horn are, roughly, from its place and heading.
std::vector<Vec3> outline(const engine::SceneObject& actor) {
    const engine::Transform& at = actor.transform();
    const float scale = at.localScale().y;
    const Vec3 base = at.position();
    Vec3 ahead = at.forward();
    ahead.y = 0.f;
    ahead = glm::length(ahead) > 0.01f ? glm::normalize(ahead) : Vec3(0.f, 0.f, 1.f);
    const Vec3 up{0.f, scale, 0.f};
    return {base + up * 0.1f, base + up * 2.f, base + ahead * scale + up * 1.6f,
            base - ahead * scale + up * 0.8f};
}

class CutSceneFramingTest : public GameScenesTest {
  protected:
    CutSceneFramingTest() {
        platform::installFontMetrics(engine());
        // The actors walk on the worlds' navmeshes, baked once for the whole suite.
        platform::installNavigation(engine(), testTempPath("cut-scene-navmeshes"));
    }

    const engine::render::Camera& camera() {
        const engine::SceneObject* main = scene().findWithTag("MainCamera");
        const auto* made = main ? main->getComponent<engine::render::Camera>() : nullptr;
        EXPECT_NE(made, nullptr);
        return *made;
    }

    // What is wrong with the frame: an actor out of it or under the words, the unicorn too near
    // or too far, or something between the camera and the unicorn.
    std::vector<std::string> faults(const std::vector<const engine::SceneObject*>& actors,
                                    const engine::SceneObject& hero) {
        std::vector<std::string> found;
        const engine::render::Camera& eye = camera();
        const Vec3 from = eye.transform().position();
        const float bottom = kScreen.y - content::kSubtitleClearance - 6.f;
        for (const engine::SceneObject* actor : actors) {
            for (const Vec3& point : outline(*actor)) {
                const auto seen = eye.worldToScreen(point, kScreen);
                if (!seen || seen->x < 0.03f * kScreen.x || seen->x > 0.97f * kScreen.x ||
                    seen->y < 0.03f * kScreen.y || seen->y > bottom) {
                    found.push_back(actor->name() + " is out of the frame or under the words at " +
                                    (seen ? engine::format("{:.0f}, {:.0f}", seen->x, seen->y)
                                          : std::string("the back")));
                    break;
                }
            }
        }
        const Vec3 middle = hero.transform().position() + Vec3(0.f, 1.f, 0.f);
        const float distance = glm::length(middle - from);
        if (distance < kNearest || distance > kFarthest) {
            found.push_back(engine::format("the unicorn is {:.1f} m away", distance));
        }
        if (auto* physics = engine().service<engine::Physics>()) {
            if (const auto hit = physics->raycast(from, glm::normalize(middle - from), distance)) {
                found.push_back("the view of the unicorn is blocked by " + hit->object->name());
            }
        }
        return found;
    }

    // Steps through `seconds` of a cut scene, checking the frame every half second.
    void checkFraming(const std::string& what, double seconds,
                      const std::function<std::vector<const engine::SceneObject*>()>& actors) {
        for (double t = 0.5; t <= seconds; t += 0.5) {
            stepSeconds(0.5);
            const auto cast = actors();
            ASSERT_FALSE(cast.empty()) << what;
            for (const std::string& fault : faults(cast, *cast.front())) {
                ADD_FAILURE() << what << " at " << t << " s: " << fault;
            }
        }
    }

    // The cut scene's actors, the unicorn first.
    std::vector<const engine::SceneObject*> walkers() {
        std::vector<const engine::SceneObject*> cast;
        for (const CutSceneWalker* walker : scene().findComponents<CutSceneWalker>()) {
            const engine::SceneObject& actor = walker->object();
            cast.insert(actor.name() == "Unicorn" ? cast.begin() : cast.end(), &actor);
        }
        return cast;
    }

    // The words on screen spill out of their pill.
    bool spills(const engine::ui::Text& text) {
        const platform::FontMetrics measurer;
        const auto* rect = text.object().getComponent<engine::ui::RectTransform>();
        const float height =
            measurer.lineHeight(text.pixelFontSize()) * static_cast<float>(text.lines().size());
        float widest = 0.f;
        for (const engine::ui::TextLine& line : text.lines()) widest = std::max(widest, line.width);
        return height > rect->screenRect().height() + 0.5f ||
               widest > rect->screenRect().width() + 0.5f;
    }
};

// The launch's story keeps the unicorn whole in view, at a fair distance and above its words,
// from the first shot to the last; its words read from the term tables.
TEST_F(CutSceneFramingTest, TheOpeningKeepsTheUnicornInViewAboveItsWords) {
    engine().scenes().loadScene("OpeningCutscene");
    step(2);
    checkFraming("the opening", 8.5, [this] {
        std::vector<const engine::SceneObject*> cast;
        if (const engine::SceneObject* unicorn = scene().find("Unicorn")) cast.push_back(unicorn);
        return cast;
    });
}

// Every act's opening cut scene keeps its unicorn and its friend in view above the words, the
// unicorn at a fair distance with nothing of the world between it and the camera.
TEST_F(CutSceneFramingTest, EveryActsOpeningKeepsItsActorsInViewAboveTheWords) {
    for (int episode = 0; episode < 4; ++episode) {
        for (int act = 0; act < 10; ++act) {
            store().setInt("EPISODE", episode);
            store().setInt("CurrentActivity", act);
            engine().scenes().loadScene("GamePlay");
            step(2);
            checkFraming(engine::format("act ({}, {})", episode, act), 9.5,
                         [this] { return walkers(); });
        }
    }
}

// The closing cut scene of each episode's last act frames the unicorn and its friends.
TEST_F(CutSceneFramingTest, EveryClosingSceneKeepsItsActorsInView) {
    for (int episode = 0; episode < 4; ++episode) {
        store().setInt("EPISODE", episode);
        store().setInt("CurrentActivity", 9);
        engine().scenes().loadScene("GamePlay");
        step(2);
        stepSeconds(12.0);  // the opening has gone
        const GameManagerScript* hub = GameManagerScript::instance.get();
        ASSERT_NE(hub, nullptr);
        const Level* last = hub->levels.back().get();
        ASSERT_TRUE(last && last->HasEndCutScene);
        // Won where the act ends, the unicorn steps aside for its friends, as in the game.
        hub->currentPlayer->transform().setPosition(content::actDestination(episode, 9));
        hub->currentPlayer->setActive(false);
        scene().instantiate(last->EndCutScenePrefeb);
        checkFraming(engine::format("the closing of episode {}", episode), 6.0,
                     [this] { return walkers(); });
    }
}

// Every language's story lines fit the pill, the launch's and every act's.
TEST_F(CutSceneFramingTest, EveryStoryLineFitsItsPillInEveryLanguage) {
    engine().scenes().loadScene("OpeningCutscene");
    step(2);
    auto* words = scene().findComponent<CutSceneSubtitles>();
    ASSERT_NE(words, nullptr);
    words->lines.clear();  // the test writes the words
    engine::ui::Text& text = *words->text.get();
    auto& localization = *engine::i18n::Localization::of(engine());
    std::vector<std::string> lines;
    for (const engine::ContentName& name : content::openingStoryNames().names) {
        if (name.kind == engine::ContentKind::Term) lines.push_back(name.name);
    }
    for (int episode = 0; episode < 4; ++episode) {
        for (int act = 0; act < 10; ++act) {
            for (int line = 1; line <= 2; ++line)
                lines.push_back(storyLineTerm(line, episode, act));
        }
    }
    for (const char* language : {"en", "de", "es", "fr"}) {
        ASSERT_TRUE(localization.setLanguage(language));
        for (const std::string& term : lines) {
            text.text = localization.translate(term);
            step(2);
            EXPECT_FALSE(spills(text)) << language << ": " << term << " spills its pill";
        }
    }
}

}  // namespace
}  // namespace starmane::testing

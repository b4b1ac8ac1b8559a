/*
 * Plays the surf ride by pressing its jump button. The strategy applies while some jump control
 * has a riding board and a button that can be pressed. Each act works out from the agent's
 * velocity how far the board travels while it rises, and presses once a fence lies within that
 * distance. The board's course index serves as progress.
 */
#include "game/activities/surf/SurfAutoplay.h"

#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tap.h"
#include "game/activities/surf/SurfBoard.h"
#include "game/activities/surf/SurfJumpControl.h"
#include "game/activities/surf/surfHitFence.h"
#include "game/activities/surf/surfjump.h"
#include "game/autoplay/Taps.h"

#include <string>

namespace starmane::autoplay {
namespace {

using engine::Vec3;

// Metres across the way within which a fence is the board's to jump.
constexpr float kAcross = 6.f;

class SurfAutoplay : public AutoplayStrategy {
  public:
    std::string_view name() const override { return "surf"; }

    bool applies(engine::Scene& scene) override { return button(scene) != nullptr; }

    void act(engine::Scene& scene, float /*seconds*/) override {
        engine::ui::Button* jump = button(scene);
        const SurfJumpControl* control =
            jump ? jump->object().getComponent<SurfJumpControl>() : nullptr;
        const surfjump* lift = control ? control->board.get() : nullptr;
        const SurfBoard* board = lift ? lift->object().getComponentInParent<SurfBoard>() : nullptr;
        // Nothing is pressed while the board is in the air, so a fence being jumped does not draw
        // a second press.
        if (!lift || !board || !board->agent || lift->airborne()) return;
        const Vec3 velocity = board->agent->velocity();
        const float speed = glm::length(velocity);
        // A nearly still board has no dependable heading, and the division by speed below needs a
        // speed above zero.
        if (speed < 1.f) return;
        // The board is at the top of its jump this far on.
        const float reach = speed * lift->yMax / lift->m_JumpSpeed;
        const Vec3 heading = velocity / speed;
        for (const surfHitFence* fence : scene.findComponents<surfHitFence>()) {
            const Vec3 apart = fence->transform().position() - board->transform().position();
            // Splits the offset into the part along the heading and the rest. With heading (0, 0,
            // 1) and a fence at (2, 0, 5) from the board, ahead is 5 and across is 2, so a reach
            // of 6.5 means a jump; a fence already passed gives a negative ahead.
            const float ahead = glm::dot(apart, heading);
            const float across = glm::length(apart - heading * ahead);
            if (ahead > 0.f && ahead <= reach && across <= kAcross) {
                const engine::ui::TapResult tapped = press(*jump);
                // A press that works clears the last trouble; one that fails keeps its reason for
                // trouble().
                trouble_ = tapped ? "" : tapped.reason;
                return;
            }
        }
    }

    double progress(engine::Scene& scene) const override {
        const SurfBoard* board = scene.findComponent<SurfBoard>();
        return board ? static_cast<double>(board->i) : 0.0;
    }

    std::string trouble() const override { return trouble_; }

  private:
    // The jump button while a board rides.
    static engine::ui::Button* button(engine::Scene& scene) {
        for (SurfJumpControl* control : scene.findComponents<SurfJumpControl>()) {
            const surfjump* lift = control->board.get();
            const SurfBoard* board =
                lift ? lift->object().getComponentInParent<SurfBoard>() : nullptr;
            auto* jump = control->object().getComponent<engine::ui::Button>();
            if (board && !board->stop && canPress(jump)) return jump;
        }
        return nullptr;
    }

    std::string trouble_;
};

}  // namespace

StrategyPointer surfAutoplay() {
    return std::make_unique<SurfAutoplay>();
}

}  // namespace starmane::autoplay

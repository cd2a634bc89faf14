/*
 * Turns the decisions of the tactics into touches, about ten times a second. One finger holds the
 * stick or flicks the sling, and the other either holds the attack button or taps a skill, so the
 * hold has to end before a tap. _stickCenter and _attackPoint are set just while their finger is
 * down, which lets LetGo be called at any time. The last heading is handed back to the tactics
 * with each decision.
 */
#include "playtest/bot/fighter.h"

#include "engine/core/time.h"
#include "engine/injection/container.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "gameplay/player/input_config.h"
#include "gameplay/player/player_config.h"
#include "gameplay/skills/dash_skill.h"
#include "ui/controls/skill_button_view.h"

namespace Corvane::Playtest {
namespace {

using enum TouchEvent::Phase;

constexpr int steeringFinger = 10;
constexpr int buttonFinger = 11;
constexpr double decisionInterval = 0.1;
constexpr double dashInterval = 2;

/// The way on the screen that a direction on the ground points.
Vector2 OnScreen(const Vector3& direction) {
    const Transform& camera = Camera::main()->transform();
    // The camera's forward is flattened first, so that its tilt does not shorten the upward part.
    return {glm::dot(direction, camera.right()), glm::dot(direction, Normalized(Flattened(camera.forward())))};
}

const DashSkill& Dash() { return *Scenes::container().Resolve<PlayerConfig>().dashSkill; }

bool IsSkillReady(GameContext& game, const std::string& button) {
    const auto* view = Scenes::FindByName(button) ? Scenes::FindByName(button)->Find<SkillButtonView>() : nullptr;
    const GameEntity* skill = view ? view->targetSkill->FindEntity(game) : nullptr;
    // A missing button, view or skill entity counts as not ready.
    return skill && (!skill->hasSkillCooldown() || skill->skillCooldown().value <= 0);
}

}  // namespace

void Fighter::Step(GameContext& game) {
    if (Time::realTime() < _nextDecision || game.playerEntity()->isIsDashing()) return;
    // The hair less than the interval keeps rounding in the clock from putting a due decision off
    // by a frame.
    _nextDecision = Time::realTime() + decisionInterval - 1e-6;

    const Course course = _tactics.Decide(game, _heading);
    _heading = course.direction;
    if (Dash().dashType == DashSkill::DashType::Sling) {
        Sling(course);
    } else {
        Steer(course);
    }
    // A skill tap leaves the attack button released until the next decision.
    if (!UseSkill(game, course)) HoldAttackButton(Tactics::DistanceToNearestEnemy(game).has_value());
}

void Fighter::LetGo() {
    HoldAttackButton(false);
    if (const auto center = std::exchange(_stickCenter, std::nullopt)) _driver.Send(Cancel, *center, steeringFinger);
}

void Fighter::Steer(const Course& course) {
    const Vector2 screen = _driver.host().screenSize();
    const GameContext& game = Driver::contexts()->game;
    // The thumb may have landed while the controls were not up yet.
    if (!game.hasIsGameplayInputActive() || !game.isGameplayInputActive().value) LetGo();
    if (!_stickCenter) {
        _stickCenter = screen * Vector2(0.3f, 0.25f);
        _driver.Send(Down, *_stickCenter, steeringFinger);
    }
    _driver.Send(Move, *_stickCenter + OnScreen(course.direction) * (0.13f * screen.x), steeringFinger);
}

void Fighter::Sling(const Course& course) {
    if (course.distance == 0) return;
    const auto& sling = Scenes::container().Resolve<InputConfig>().sling;
    // A course half as long as the dash draws the sling halfway. The minimum is stored as a
    // square, hence the root, and the tenth on top keeps a short flick above it. The lower bound
    // must not exceed 1, or the clamp is undefined.
    const float strength = std::clamp(course.distance / Dash().distance, 1.1f * std::sqrt(sling.minSqrInputSize), 1.0f);
    const Vector2 start = Camera::main()->WorldToScreen(Driver::contexts()->game.playerEntity()->position().value);
    // The sling is drawn away from the course, hence the minus.
    const Vector2 end =
        start - OnScreen(course.direction) * (strength * sling.maxDrawDistance * _driver.host().screenSize().y);
    _driver.Send(Down, start, steeringFinger);
    _driver.Send(Move, end, steeringFinger);
    _driver.Send(Up, end, steeringFinger);
}

bool Fighter::UseSkill(GameContext& game, const Course& course) {
    const auto press = [&](const std::string& button) {
        const std::optional<Vector2> point = IsSkillReady(game, button) ? TouchPointOf(button) : std::nullopt;
        if (!point) return false;
        HoldAttackButton(false);
        _driver.SendTap(*point, buttonFinger);
        return true;
    };
    // The press comes last because it already taps; the checks before it must have passed.
    if (course.isDesperate && course.distance > Dash().distance * 0.8f && Time::realTime() > _nextDash &&
        press("DashButton")) {
        _nextDash = Time::realTime() + dashInterval;
        return true;
    }
    // Without an enemy the distance is infinite, which rules out the skills below.
    const float distance = Tactics::DistanceToNearestEnemy(game).value_or(INFINITY);
    return (distance < 4 && press("ShockwaveButton")) ||
           (distance < 8 && game.playerEntity()->hasTargetDefenderEntityId() &&
            (press("GrenadeButton") || press("TurretButton")));
}

void Fighter::HoldAttackButton(bool isHeld) {
    if (isHeld == _attackPoint.has_value()) return;
    if (!isHeld) return _driver.Send(Up, *std::exchange(_attackPoint, std::nullopt), buttonFinger);
    if (!Scenes::container().Resolve<InputConfig>().useButtonToAttack) return;
    // If the button is not on the screen the point stays empty, and the next decision tries again.
    _attackPoint = TouchPointOf("AttackButton");
    if (_attackPoint) _driver.Send(Down, *_attackPoint, buttonFinger);
}

}  // namespace Corvane::Playtest

#include "gameplay/player/sling.h"

#include "common/logging/cvn_logger.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "game_core/movement/movement_math.h"
#include "game_core/state/game_state.h"
#include "gameplay/player/input_config.h"
#include "gameplay/player/player_config.h"
#include "gameplay/skills/dash_skill.h"

namespace Corvane {

void TraceSlingPath(const Vector3& start, Vector2 slingInput, const DashSkill& dash, std::vector<Vector3>& path) {
    // A ray that started on the wall itself could slip through the other wall of a corner.
    constexpr float wallGap = 0.01f;

    Vector3 direction = Normalized(ToGameVector3(ScreenToMapDirection(slingInput)));
    float remaining = glm::length(slingInput) * dash.distance;
    path.assign(1, start);
    for (int bounces = 0; remaining > 0 && bounces <= maxSlingBounces; ++bounces) {
        const std::optional<RayHit> hit = Physics::CastRay(path.back(), direction, remaining, dash.bounceLayers);
        const float length = hit ? std::max(hit->distance - wallGap, 0.0f) : remaining;
        path.push_back(path.back() + direction * length);
        remaining -= length;
        if (hit) direction = glm::reflect(direction, hit->normal);
    }
}

void SetPlayerPathSystem::Inject(Container& container) { container.Fill(_playerConfig); }

void SetPlayerPathSystem::Execute(std::span<InputEntity* const> entities) {
    const EntityRef player = _contexts.game.playerEntity();
    if (!IsStageGoingOn(_contexts.game) || !player->hasRigidbody() || player->isFallingInPit()) return;

    const DashSkill& dash = *_playerConfig->dashSkill;
    Rigidbody& body = *player->rigidbody().value;
    TraceSlingPath(body.position(), entities.front()->slingInput().value, dash, _path);
    if (_path.size() < 2) return;
    for (std::size_t corner = 2; corner < _path.size(); ++corner) CvnLogger::Log("raycast hit! ");

    // The path is as thin as a ray and may run through a crack, so the body follows it as far as the walls allow
    // instead of being placed on it.
    const auto move = [player](const Vector3& position, const Vector3& leg) {
        player->ReplacePosition(position);
        player->ReplaceRotation(SignedAngle(Axis::forward, leg));
    };
    Tweens::KillAll(body);
    player->setIsDashing(true);
    Tweens::MoveAlong(body, _path, dash.duration, move).WithEase(Ease::OutQuart).OnFixedStep().OnComplete([player] {
        player->setIsDashing(false);
    });
}

void InterruptSlingDashSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        Tweens::KillAll(*entity->rigidbody().value);
        entity->setIsDashing(false);
    }
}

}  // namespace Corvane

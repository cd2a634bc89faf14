#include "gameplay/player/sling.h"

#include "common/logging/cvn_logger.h"
#include "engine/physics/physics.h"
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
    if (!IsStageGoingOn(_contexts.game) || !player->hasView() || player->isFallingInPit()) return;

    const DashSkill& dash = *_playerConfig->dashSkill;
    TraceSlingPath(player->position().value, entities.front()->slingInput().value, dash, _path);
    for (std::size_t corner = 2; corner < _path.size(); ++corner) CvnLogger::Log("raycast hit! ");

    const auto faceLeg = [player, path = _path](int end) {
        if (player && end > 0) player->ReplaceRotation(SignedAngle(Axis::forward, path[end] - path[end - 1]));
    };
    Transform& body = player->view().view->transform();
    Tweens::KillAll(body);
    player->setIsDashing(true);
    Tweens::MoveAlong(body, _path, dash.duration, faceLeg).WithEase(Ease::OutQuart).OnFixedStep().OnComplete([player] {
        if (player) player->setIsDashing(false);
    });
}

void InterruptSlingDashSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        Tweens::KillAll(entity->view().view->transform());
        entity->setIsDashing(false);
    }
}

}  // namespace Corvane

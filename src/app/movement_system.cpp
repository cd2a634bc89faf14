/*
 * Builds the movement feature as a list of systems, added in the order of the work in a tick.
 * Paths and moves come first, then the physics step, between handing positions to the rigidbodies
 * and reading them back. Velocity, rotation and progress follow, so that they can work from the
 * positions that physics settled.
 */
#include "app/movement_system.h"

#include "game_core/movement/interpolation_systems.h"
#include "game_core/movement/move_systems.h"
#include "game_core/movement/path_systems.h"
#include "game_core/movement/physics_systems.h"
#include "game_core/movement/progress_systems.h"
#include "game_core/movement/speed_systems.h"
#include "gameplay/combat/targeting_systems.h"
#include "gameplay/player/sling.h"

namespace Corvane {

MovementSystem::MovementSystem(Contexts& contexts) {
    Add<ValidateIfOnNavmeshSystem>(contexts);
    Add<FollowSystem>(contexts);
    Add<CalculatePathSystem>(contexts);
    Add<SetPlayerPathSystem>(contexts);
    Add<InterruptSlingDashSystem>(contexts);
    Add<MoveSystem>(contexts);
    Add<MoveOnPathSystem>(contexts);
    Add<MoveToTargetEntitySystem>(contexts);
    Add<FallSystem>(contexts);
    Add<UpdateKnockbackSystem>(contexts);
    Add<ApplyPositionToRigidbodySystem>(contexts);
    // Has to stay between its neighbours: the one before feeds it this tick's positions and the
    // one after reads the result.
    Add<SimulatePhysicsSystem>(contexts);
    Add<SetPositionFromRigidbodySystem>(contexts);
    Add<UpdatePositionSnapshotSystem>(contexts);
    Add<UpdateMovedVelocitySystem>(contexts);
    Add<DampenSpeedSystem>(contexts);
    Add<UpdateVelocitySystem>(contexts);
    Add<UpdateMaxSpeedSystem>(contexts);
    Add<SetMovementDirectionOnDefenderSystem>(contexts);
    Add<SetAimTargetPositionSystem>(contexts);
    Add<SetAimToDirectionRotationSystem>(contexts);
    Add<RotateSystem>(contexts);
    Add<UpdateRotationSnapshotSystem>(contexts);
    Add<UpdateTargetPositionProgressSystem>(contexts);
    Add<UpdateLastSafePositionSystem>(contexts);
    Add<StopRigidbodyVelocitySystem>(contexts);
    Add<DestroyOnTargetPositionReachedSystem>(contexts);
    // Last, so that the mark is still there for the systems above.
    Add<UnsetWasForceMovedSystem>(contexts);
}

}  // namespace Corvane

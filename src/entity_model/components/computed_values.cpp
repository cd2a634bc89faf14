/*
 * Picks one of a component's damage sounds at random, or null when it has no clips.
 */
#include "engine/core/random.h"
#include "entity_model/generated/game_components.h"

namespace Corvane {

AudioClip* DamageSoundComponent::value() const { return clips.empty() ? nullptr : EffectRandom::Pick(clips); }

}  // namespace Corvane

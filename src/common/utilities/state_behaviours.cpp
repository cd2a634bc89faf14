#include "common/utilities/state_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/random.h"

namespace Corvane::Common::StateBehaviours {

void FireTriggerOnEnter::Fields(FieldList& fields) { fields.Require("triggerName", triggerName); }

void FireTriggerOnEnter::OnStateEnter(Animator& animator) { animator.SetTrigger(triggerName); }

void SetInt::Fields(FieldList& fields) {
    fields.Require("propertyName", propertyName).Add("value", value).Add("when", when);
}

void SetInt::OnStateEnter(Animator& animator) {
    if (when == StateAction::Enter) animator.SetInt(propertyName, value);
}

void SetInt::OnStateExit(Animator& animator) {
    if (when == StateAction::Exit) animator.SetInt(propertyName, value);
}

void SetRandomFloat::Fields(FieldList& fields) {
    fields.Add("min", min).Add("max", max).Require("propertyName", propertyName);
}

void SetRandomFloat::OnStateEnter(Animator& animator) {
    animator.SetFloat(propertyName, EffectRandom::Range(min, max));
}

void SetRandomInt::Fields(FieldList& fields) {
    fields.Add("min", min).Add("max", max).Require("propertyName", propertyName).Add("dontRepeat", dontRepeat);
}

void SetRandomInt::OnStateEnter(Animator& animator) {
    const int end = SaturatingAdd(max, 1);
    int value = 0;
    do {
        value = EffectRandom::Range(min, end);
    } while (dontRepeat && value == _currentVal && end > SaturatingAdd(min, 1));
    _currentVal = value;
    animator.SetInt(propertyName, value);
}

}  // namespace Corvane::Common::StateBehaviours

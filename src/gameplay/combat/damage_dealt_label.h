#pragma once

#include <functional>

#include "common/names.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Corvane {

namespace Engine {
class Label;
}

/// A damage number, on a child of its object, that rises and fades.
class DamageDealtLabel : public Behaviour {
public:
    /// A critical hit differs only by the colour that it is given.
    void Play(int damage, bool isCritical, Color color, std::function<void()> onFinishedAction);

private:
    void OnCreate() override;
    void Finish();

    Ref<Label> _label;
    Tween _sequence;
    std::function<void()> _onFinishedAction;
};

}  // namespace Corvane

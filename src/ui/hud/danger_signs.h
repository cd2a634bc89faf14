#pragma once

#include "engine/widgets/canvas_group.h"
#include "game_core/camera/camera_shake.h"
#include "ui/hud/player_display.h"
#include "ui/widgets/fade_image.h"

namespace Corvane {

/// Pulses the group on its object and lights the FadeImage below it while health is low, faster the lower it is.
class PlayerHealthLowTween : public PlayerDisplay, public IHealthListener {
public:
    float minAlpha = 0.5f;
    float threshold = 0.3f;
    float minTweenFrequency = 1;
    float maxTweenFrequency = 1;

    void Fields(FieldList& fields) override;
    void OnHealth(GameEntity* entity, float value) override;

private:
    void OnCreate() override;
    void OnLoop();

    Ref<FadeImage> _glow;
    Tween _tweener;
    bool _isPlaying = false;
};

/// A frame around the screen that flashes on each hit, and stays red and pulsing while health is low.
class PlayerHealthPostprocessIndicator : public PlayerDisplay, public IHealthListener, public IAnyDamageDealtListener {
public:
    float lowHealthTreshold = 0.3f;
    float lowHealthMinAlpha = 0;
    float lowHealthMaxAlpha = 1;
    float lowHealthBlinkTime = 0.5f;
    Curve blinkCurve;
    float blinkDuration = 0.3f;

    void Fields(FieldList& fields) override;
    void OnHealth(GameEntity* entity, float value) override;
    void OnAnyDamageDealt(GameEntity* entity) override;
    void SetHealth(float fraction);

private:
    void OnCreate() override;
    void SetFrameColor(const Color& color);
    void UpdateBlinkTween(float value);
    void UpdateBaseAlpha(float value);

    Ref<CanvasGroup> _canvasGroup;
    bool _isLowHealth = false;
    Tween _blinkTween;
    float _blinkTweenValue = 0;
    Tween _baseAlphaTween;
    float _currentBaseAlpha = 0;
};

/// Starts the camera shake on its object whenever the player is hit.
class ShakeOnPlayerHealthLost : public Behaviour, public IAnyDamageDealtListener {
public:
    void Inject(Container& container) override { container.Fill(_contexts); }
    void OnAnyDamageDealt(GameEntity* entity) override;

private:
    void OnCreate() override;

    Contexts* _contexts = nullptr;
    Ref<CameraShakeExtension> _shaker;
};

}  // namespace Corvane

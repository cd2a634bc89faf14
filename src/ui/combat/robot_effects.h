#pragma once

#include "engine/core/curve.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "game_core/views/view_binding.h"

// Effects that work on the materials of a robot.
namespace Corvane {

namespace Common {
class IObjectPoolService;
}
namespace Engine {
class Renderer;
}

/// Flashes the models on and below its object when its entity is hit. BlinkRelay tells it.
class BlinkOnHealthLost : public Behaviour, public IEventListener, public IAnyDamageDealtListener {
public:
    Curve blinkCurve;
    float blinkTime = 0;

    void Fields(FieldList& fields) override;
    void RegisterEventListeners(GameEntity* entity) override { _owner = entity; }
    void UnregisterEventListeners(GameEntity* /*entity*/) override {}
    void OnAnyDamageDealt(GameEntity* entity) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Show(float strength);

    EntityRef _owner;
    std::vector<Ref<Renderer>> _renderers;
    Tween _tweener;
};

/// Hands each hit to the BlinkOnHealthLost of its defender, so that a crowd of robots need not all listen to all hits.
class BlinkRelay : public Behaviour, public IAnyDamageDealtListener {
public:
    void Inject(Container& container) override;
    void OnAnyDamageDealt(GameEntity* entity) override;

private:
    Contexts* _contexts = nullptr;
};

/// For effects left where something died.
class IDestructionTemplateView {
public:
    virtual ~IDestructionTemplateView() = default;
    virtual void Play() = 0;
};

/// Burns a dead robot away, starting whenever it is taken from the pool, and then goes back there.
class RobotDestructionTemplateView : public Behaviour, public IDestructionTemplateView {
public:
    float dissolveDelay = 0;
    float dissolveTime = 0;
    Ref<Transform> meshRoot;
    Ref<Transform> shadowRoot;
    bool isLowEnd = false;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;
    void Play() override;

private:
    void OnCreate() override;
    void OnEnable() override { Play(); }
    void OnDisable() override { _dissolveSequence.Pause(); }
    void SetMeshesCastShadows(bool doCast);
    void Show(float dissolveAmount);

    IObjectPoolService* _objectPoolService = nullptr;
    std::vector<Ref<Renderer>> _meshRenderers;
    std::vector<Ref<Renderer>> _shadowRenderers;
    Tween _dissolveSequence;
};

/// Outlines the first renderer on or below its object.
class OutlineRenderer : public Behaviour {
public:
    void Fields(FieldList& fields) override;
    void SetOutline(const Color& color, float width);

private:
    void OnCreate() override;

    Color _outlineColor;
    float _outlineWidth = 2;
    Ref<Renderer> _renderer;
};

}  // namespace Corvane

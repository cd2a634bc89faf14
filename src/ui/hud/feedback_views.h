#pragma once

#include "common/sound/sound_player.h"
#include "entity_model/entities.h"

namespace Corvane {

/// Base of the behaviours that play one clip on an event of the game.
class ClipSoundView : public Behaviour {
public:
    AudioClip* sound = nullptr;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

protected:
    void Play() { _soundPlayer->PlayClip(sound, true); }

    Contexts* _contexts = nullptr;

private:
    Ref<SoundPlayer> _soundPlayer;
};

class ShockwaveSoundView : public ClipSoundView, public IAnyShockwaveListener {
public:
    void OnAnyShockwave(GameEntity* /*entity*/) override { Play(); }

private:
    void OnCreate() override { _contexts->game.CreateEntity()->AddAnyShockwaveListener(this); }
};

/// Plays when a skill is fully charged.
class SpecialFilledSoundView : public ClipSoundView, public ISkillFilledListener {
public:
    void OnSkillFilled(GameEntity* /*skillEntity*/) override { Play(); }

private:
    void OnCreate() override { _contexts->game.CreateEntity()->AddSkillFilledListener(this); }
};

/// Hears of every hit on behalf of the device's vibration, which stays still.
class VibrationView : public Object, public Injectable, public IAnyDamageDealtListener {
public:
    void Inject(Container& container) override;
    void OnAnyDamageDealt(GameEntity* /*entity*/) override {}
};

class VibrationInstaller : public AssetInstaller {
public:
    void InstallBindings(Container& container) override { container.Bind<VibrationView>().ToSingle().AtOnce(); }
};

}  // namespace Corvane

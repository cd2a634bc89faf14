/*
 * Fills a type registry with what the engine itself offers: scene and console objects, rendering,
 * tweening, audio, physics, navigation, animation and cameras. Types go in as template arguments,
 * while two file extensions are tied to static functions that import such files. The widgets add
 * their own types to the same registry through a function of theirs.
 */
#include "engine/register_types.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "engine/console/console_window.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/lines.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/installers.h"
#include "engine/scene/template.h"
#include "engine/tween/tween_animation.h"
#include "engine/widgets/widgets.h"

namespace Corvane::Engine {

// A further type needs its full header included above as well as a line here. Types are named at
// compile time, so a forgotten header stops the build instead of failing while the program runs.
void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<ConsoleOpener>();
    types.Add<ConsoleWindow>();
    types.Add<FrameRateOverlay>();
    types.Add<EngineSettings>();
    types.Add<InstallerList>();
    types.Add<Scene>();
    types.Add<Template>();
    Widgets::RegisterTypes(types);

    types.Add<Camera>();
    types.Add<Light>();
    types.Add<LineRenderer>();
    types.Add<Material>();
    types.Add<MeshRenderer>();
    types.Add<Model>();
    types.Add<Palette>();
    types.Add<ParticleSystem>();
    types.Add<RenderTexture>();
    types.Add<SceneAtmosphere>();
    types.Add<SpriteRenderer>();
    types.Add<TrailRenderer>();
    // The function is handed over and not called by this line, so it is for the registry to decide
    // when a file is imported.
    types.AddImporter(".svg", Sprite::Import);

    types.Add<TweenAnimation>();
    types.Add<AudioSource>();
    types.AddImporter(".sox", AudioClip::Import);

    types.Add<BoxCollider>();
    types.Add<CapsuleCollider>();
    types.Add<SphereCollider>();
    types.Add<Rigidbody>();
    types.Add<LayerMatrix>();
    types.Add<NavigationArea>();

    types.Add<AnimationClip>();
    types.Add<Animator>();
    types.Add<AnimatorController>();
    types.Add<FramingFollow>();
    types.Add<ImpulseSource>();
    types.Add<VirtualCamera>();
}

}  // namespace Corvane::Engine

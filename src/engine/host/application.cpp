/*
 * Builds the engine's services, steps them once per frame and takes them down. The constructor
 * loads the content before it asks for the first scene, which a later RunFrame brings in. Each
 * frame sets the time, runs a pending scene operation and takes in the host's events before the
 * updates, then the late updates, and presents the result near the end. Quitting only sets a flag
 * on the device, which the caller of RunFrame has to look at through isQuitting.
 */
#include "engine/host/application.h"

#include "engine/animation/animator.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio.h"
#include "engine/camera/camera_rig.h"
#include "engine/console/console.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/host/input.h"
#include "engine/host/preferences.h"
#include "engine/host/steady_calendar.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/register_types.h"
#include "engine/render/graphics.h"
#include "engine/render/tool_gui.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/widgets.h"

namespace Corvane::Engine {
namespace {

TypeRegistry AllTypes(const ApplicationOptions& options) {
    TypeRegistry types;
    RegisterEngineTypes(types);
    // The game's function is optional, and calling an empty std::function would throw.
    if (options.registerTypes) options.registerTypes(types);
    return types;
}

}  // namespace

/// Each service may use those above it until its own end.
struct Application::Services {
    Services(Host& host, const ApplicationOptions& options) : Services(host, options, host.randomSeed()) {}

    // One seed for both random sources: a window asks the system for a new one at each call.
    Services(Host& host, const ApplicationOptions& options, std::uint64_t seed)
        : device(host),
          random(seed),
          effectRandom(seed),
          preferences(host.dataFolder()),
          assets(AllTypes(options)),
          graphics(host),
          audio(host.audioOutput()) {}

    // Members are built in this order, whatever the order of the initializer list, and destroyed
    // in reverse. Moving one changes which services it can rely on.
    Device device;
    Time time;
    Random random;
    EffectRandom effectRandom;
    Input input;
    Console console;
    Preferences preferences;
    SteadyCalendar calendar;
    AssetLibrary assets;

    Graphics graphics;
    ToolGui toolGui;
    Audio audio;
    Routines routines;
    Tweens tweens;
    Physics physics;
    Navigation navigation;
    Animators animators;
    CameraRig cameraRig;

    Widgets widgets;
    Scenes scenes;
};

Application::Application(Host& host, const ApplicationOptions& options)
    : _host(host), _services(std::make_unique<Services>(host, options)) {
    _services->assets.Load(options.contentFolders, options.bakedFolder);
    _services->physics.ApplyLayerMatrix();
    _services->scenes.LoadFirstScene();
    // Taken last, so that the time spent on loading does not count towards the first frame.
    _startTime = host.realTime();
}

Application::~Application() {
    // Behaviours hear of the quit while their scenes are still loaded. The scenes are then
    // unloaded here, while every service still exists.
    _services->scenes.NotifyQuit();
    _services->calendar.Remember();
    _services->scenes.UnloadEverything();
}

void Application::RunFrame() {
    Services& services = *_services;
    services.time.BeginFrame(_host.realTime() - _startTime);
    // Comes before the events and updates, so that they already meet the scene that this operation
    // leaves behind.
    services.scenes.RunNextOperation();
    HandleHostEvents();
    services.toolGui.RunFrame();
    services.widgets.HandleTouches();

    services.tweens.RunFixedSteps();
    services.scenes.RunUpdates();
    services.physics.ShowBodies();
    services.routines.Update();
    services.tweens.RunFrame();
    services.animators.RunFrame();
    services.graphics.UpdateParticles();

    services.scenes.RunLateUpdates();
    services.cameraRig.RunFrame();
    services.graphics.UpdateTrails();

    // Objects marked during the updates or late updates last until here, so the steps above can
    // still reach them, and they are gone before the frame is presented.
    services.scenes.DestroyMarkedObjects();
    services.widgets.FinishFrame();
    services.graphics.Present();
    services.audio.RunFrame();
}

bool Application::isQuitting() const { return Device::isQuitting(); }

void Application::HandleHostEvents() {
    Services& services = *_services;
    // Starts the input's new frame before this frame's events are added to it.
    services.input.BeginFrame();
    for (const HostEvent& event : _host.TakeEvents()) {
        if (const auto* touch = std::get_if<TouchEvent>(&event)) {
            services.input.Add(*touch);
        } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
            services.input.Add(*key);
        } else if (const auto* text = std::get_if<TextEvent>(&event)) {
            services.input.Add(*text);
        } else if (const auto* focus = std::get_if<FocusEvent>(&event)) {
            // Touches are cancelled before the scenes are told, so behaviours that react to the
            // loss of focus do not find fingers still down. A pause follows the same order.
            if (!focus->hasFocus) services.input.CancelFingers();
            services.scenes.NotifyFocus(focus->hasFocus);
        } else if (const auto* pause = std::get_if<PauseEvent>(&event)) {
            if (pause->isPaused) services.input.CancelFingers();
            services.scenes.NotifyPause(pause->isPaused);
            // A mobile platform may end a paused application without running the destructor, so
            // the calendar is saved here as well.
            if (pause->isPaused) services.calendar.Remember();
        } else {
            // Whatever is not matched above counts as a request to quit, so a new kind of host
            // event needs its own branch.
            Device::Quit();
        }
    }
}

}  // namespace Corvane::Engine

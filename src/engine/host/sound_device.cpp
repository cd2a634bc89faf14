/*
 * Plays an AudioMixer through SDL. Start hands the mixer's address to a callback that SDL runs on
 * its own audio thread, so the mixer must live until Stop has closed the device.
 */
#include "engine/host/sound_device.h"

#include <SDL.h>

#include <utility>

#include "engine/core/log.h"

namespace Corvane::Engine {

bool SoundDevice::Start(AudioMixer& mixer) {
    SDL_AudioSpec format{};
    format.freq = audioSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 1;
    format.samples = 1024;
    format.userdata = &mixer;
    format.callback = [](void* source, Uint8* bytes, int count) {
        // SDL gives the buffer's length in bytes: 4096 bytes make 1024 mono samples.
        static_cast<AudioMixer*>(source)->Mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
    };

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!_device) {
        Log::Info(std::string("Playing without sound: ") + SDL_GetError());
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused, so nothing would play without this.
    SetPaused(false);
    return true;
}

void SoundDevice::Stop() {
    if (!_device) return;
    SDL_CloseAudioDevice(std::exchange(_device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::SetPaused(bool isPaused) {
    if (_device) SDL_PauseAudioDevice(_device, isPaused);
}

}  // namespace Corvane::Engine

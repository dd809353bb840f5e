#include "platform/audio/SdlAudioDevice.h"

#include "platform/audio/Sound.h"

#include <SDL.h>

#include <cstdio>

namespace audio {

SdlAudioDevice::~SdlAudioDevice() {
    close();
}

bool SdlAudioDevice::open(AudioSource& source) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: cannot start SDL audio (%s); the game runs without sound\n",
                     SDL_GetError());
        return false;
    }
    subsystemUp_ = true;
    source_ = &source;

    SDL_AudioSpec want{};
    want.freq = Sound::SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = Sound::CHANNELS;
    want.samples = BUFFER_FRAMES;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts rate, format and channel count for us when the hardware differs.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        std::fprintf(stderr, "audio: cannot open a sound device (%s); the game runs without sound\n",
                     SDL_GetError());
        close();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::close() {
    if (device_ != 0) {
        // Waits for a running callback to return, so the source is never used after this.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystemUp_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp_ = false;
    }
    source_ = nullptr;
}

void SdlAudioDevice::callback(void* user, uint8_t* stream, int bytes) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * Sound::CHANNELS);
    self->source_->render(reinterpret_cast<float*>(stream), frames);
}

} // namespace audio

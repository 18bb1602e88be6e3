#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <vector>

namespace zibo {

namespace {
constexpr int kCueChannel = 0;
constexpr int kRate = 44100;
// Longest a waiting cue may hold the game, should the device stop consuming sound.
constexpr Uint32 kLongestCueMs = 60000;

std::vector<Uint8> g_beepSamples;
} // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(1);
    open_ = true;

    // The default beep: 120 ms of a soft 880 Hz tone, in the device's format.
    int rate = kRate;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    Mix_QuerySpec(&rate, &format, &channels);
    const int frames = rate * 120 / 1000;
    std::vector<Sint16> pcm(static_cast<std::size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        const double envelope = 1.0 - static_cast<double>(i) / frames;
        const auto v =
            static_cast<Sint16>(6000.0 * envelope * std::sin(2.0 * M_PI * 880.0 * i / rate));
        for (int c = 0; c < channels; ++c) {
            pcm[static_cast<std::size_t>(i * channels + c)] = v;
        }
    }
    if (format == AUDIO_S16SYS) {
        g_beepSamples.assign(reinterpret_cast<Uint8*>(pcm.data()),
                             reinterpret_cast<Uint8*>(pcm.data()) + pcm.size() * sizeof(Sint16));
        beep_ = Mix_QuickLoad_RAW(g_beepSamples.data(), static_cast<Uint32>(g_beepSamples.size()));
    }
}

SdlAudio::~SdlAudio() {
    if (!open_) {
        return;
    }
    MusicClose();
    StopCue();
    if (beep_ != nullptr) {
        Mix_FreeChunk(beep_);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::StopCue() {
    Mix_HaltChannel(kCueChannel);
    if (cue_ != nullptr) {
        Mix_FreeChunk(cue_);
        cue_ = nullptr;
    }
}

void SdlAudio::PlayCue(const std::string& path, bool wait) {
    if (!open_) {
        return;
    }
    StopCue();
    cue_ = Mix_LoadWAV(path.c_str());
    Mix_Chunk* sound = cue_;
    if (sound == nullptr) {
        if (wait || beep_ == nullptr) {
            return;
        }
        sound = beep_;
    }
    if (Mix_PlayChannel(kCueChannel, sound, 0) < 0 || !wait) {
        return;
    }
    const Uint32 start = SDL_GetTicks();
    while (Mix_Playing(kCueChannel) != 0 && SDL_GetTicks() - start < kLongestCueMs) {
        SDL_Delay(1);
    }
}

void SdlAudio::MusicOpen() {
    if (!open_) {
        return;
    }
    if (music_ != nullptr) {
        Mix_FreeMusic(music_); // stops a track still playing
        music_ = nullptr;
    }
    if (!musicFile_.empty()) {
        music_ = Mix_LoadMUS(musicFile_.c_str());
    }
}

void SdlAudio::MusicPlay() {
    if (open_ && music_ != nullptr) {
        Mix_PlayMusic(music_, 0);
    }
}

void SdlAudio::MusicStop() {
    if (open_) {
        Mix_HaltMusic();
    }
}

void SdlAudio::MusicClose() {
    if (open_ && music_ != nullptr) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
}

bool SdlAudio::MusicPlaying() const {
    return open_ && music_ != nullptr && Mix_PlayingMusic() != 0;
}

} // namespace zibo

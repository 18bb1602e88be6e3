#include "platform/sdl/SdlAudio.h"

#include "platform/sdl/SoundFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace zibo {

namespace {

constexpr int kCueChannel = 0;
// The cue files and the music tracks are all 22,050 Hz: mixing at their rate spares a costly
// resampling each time a cue is read from disk.
constexpr int kRate = 22050;
constexpr int kBufferFrames = 512;

void PutLe(std::vector<Uint8>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<Uint8>(value >> (8 * i)));
    }
}

// The default beep as a small WAV image: 120 ms of a soft 880 Hz tone fading out.
std::vector<Uint8> BeepWav() {
    constexpr std::uint32_t rate = 22050;
    constexpr std::uint32_t frames = rate * 120 / 1000;
    std::vector<Uint8> wav;
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    PutLe(wav, 36 + frames * 2, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(wav, 16, 4);
    PutLe(wav, 1, 2); // PCM
    PutLe(wav, 1, 2); // mono
    PutLe(wav, rate, 4);
    PutLe(wav, rate * 2, 4);
    PutLe(wav, 2, 2);
    PutLe(wav, 16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    PutLe(wav, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double envelope = 1.0 - static_cast<double>(i) / frames;
        const auto sample = static_cast<std::int16_t>(
            std::lround(6000.0 * envelope * std::sin(2.0 * M_PI * 880.0 * i / rate)));
        PutLe(wav, static_cast<std::uint16_t>(sample), 2);
    }
    return wav;
}

// The mixer reports on its own thread when the cue channel falls silent (played out, cut off
// or halted); a waiting cue that outlasts its length waits for that.
std::mutex gCueMutex;
std::condition_variable gCueDone;
bool gCueFinished = true;

void CueChannelDone(int channel) {
    if (channel == kCueChannel) {
        {
            const std::lock_guard<std::mutex> lock(gCueMutex);
            gCueFinished = true;
        }
        gCueDone.notify_all();
    }
}

// Whom to tell, on the mixer's thread, that a track has played to its end.
std::function<void()>* gMusicFinished = nullptr;

void MusicDone() {
    if (gMusicFinished != nullptr && *gMusicFinished) {
        (*gMusicFinished)();
    }
}

} // namespace

SdlAudio::SdlAudio() {
    // SDL would otherwise catch SIGINT and SIGTERM and turn them into a quit event that no one
    // reads: Ctrl+C and kill must end the program as they end any other.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return; // no audio system at all: silent
    }
    Mix_Init(MIX_INIT_MP3);
    if (!OpenDevice()) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return; // no device, or it refused to open: silent
    }
    available_ = true;
    MakeBeep();
}

SdlAudio::~SdlAudio() {
    if (!available_) {
        return;
    }
    if (closer_.joinable()) {
        closer_.join();
    }
    // Whoever listens for the music's end may be going away with this: halting the music now
    // tells no one.
    if (gMusicFinished == &musicFinished_) {
        gMusicFinished = nullptr;
    }
    if (open_) {
        Mix_HookMusicFinished(nullptr);
        CloseMusic();
        StopCue();
        CloseDevice();
    }
    if (beep_ != nullptr) {
        Mix_FreeChunk(beep_);
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::OpenDevice() {
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        return false;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0) {
        Mix_CloseAudio();
        return false;
    }
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    const bool sameFormat = rate == rate_ && frameBytes == frameBytes_;
    rate_ = rate;
    frameBytes_ = frameBytes;
    Mix_AllocateChannels(1);
    Mix_ChannelFinished(CueChannelDone);
    Mix_HookMusicFinished(MusicDone);
    open_ = true;
    if (!sameFormat && beep_ != nullptr) {
        // The device came back in another format: the beep is made again in the new one.
        Mix_FreeChunk(beep_);
        beep_ = nullptr;
        MakeBeep();
    }
    return true;
}

void SdlAudio::CloseDevice() {
    Mix_CloseAudio();
    open_ = false;
}

bool SdlAudio::Resume() {
    return open_ || (available_ && OpenDevice());
}

bool SdlAudio::Quiet() const {
    return open_ && Mix_Playing(kCueChannel) == 0 && (music_ == nullptr || Mix_PlayingMusic() == 0);
}

bool SdlAudio::Idle() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return Quiet();
}

void SdlAudio::Suspend() {
    if (!available_) {
        return;
    }
    if (closer_.joinable()) {
        closer_.join();
    }
    // Closing the device lets its thread play out what it holds, which takes a few of its
    // buffers: that wait is spent on a thread of its own. A sound wanted meanwhile waits for
    // the close and opens the device again.
    closer_ = std::thread([this] {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (Quiet()) {
            StopCue();
            CloseMusic(); // a track that has played out is opened afresh before it plays again
            CloseDevice();
        }
        SDL_TLSCleanup(); // what SDL kept for this thread goes with it
    });
}

bool SdlAudio::Suspended() {
    if (closer_.joinable()) {
        closer_.join();
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    return available_ && !open_;
}

void SdlAudio::MakeBeep() {
    // Loaded through the mixer like any cue, so it is converted to the device's format.
    const std::vector<Uint8> wav = BeepWav();
    beep_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

std::uint32_t SdlAudio::LengthMs(const Mix_Chunk* chunk) const {
    if (chunk == nullptr || frameBytes_ <= 0 || rate_ <= 0) {
        return 0;
    }
    const std::uint64_t frames = chunk->alen / static_cast<std::uint32_t>(frameBytes_);
    return static_cast<std::uint32_t>(frames * 1000 / static_cast<std::uint64_t>(rate_));
}

void SdlAudio::StopCue() {
    if (open_) {
        Mix_HaltChannel(kCueChannel);
    }
    if (cue_ != nullptr) {
        Mix_FreeChunk(cue_);
        cue_ = nullptr;
    }
    cueEnd_ = {};
}

std::uint32_t SdlAudio::PlayCue(const std::string& path, bool wait) {
    if (!available_) {
        return 0;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        StopCue();
        if (!Resume()) {
            return 0; // the device is gone: silent from now on
        }
        cue_ = LoadCue(path); // from disk, every time
        Mix_Chunk* sound = cue_;
        if (sound == nullptr) {
            if (wait) {
                return 0; // nothing is heard and nothing is waited for
            }
            sound = beep_;
        }
        {
            const std::lock_guard<std::mutex> done(gCueMutex);
            gCueFinished = false;
        }
        if (sound == nullptr || Mix_PlayChannel(kCueChannel, sound, 0) < 0) {
            return 0;
        }
        cueEnd_ = Clock::now() + std::chrono::milliseconds(LengthMs(sound));
        return sound == cue_ ? LengthMs(sound) : 0;
    }
}

void SdlAudio::WaitForCueEnd(Clock::time_point end) const {
    // Holds the thread, handling no events, asleep for the length of the sound, as a device
    // playing it would. The mixer works a buffer or two ahead of what is heard, so it has
    // normally finished the sound by then; should it lag (its thread starved of time) the hold
    // goes on until it reports the sound done, but two buffers at the most.
    std::this_thread::sleep_until(end);
    const auto latest = end + std::chrono::milliseconds(2 * kBufferFrames * 1000 / rate_ + 1);
    std::unique_lock<std::mutex> lock(gCueMutex);
    gCueDone.wait_until(lock, latest, [] { return gCueFinished; });
}

bool SdlAudio::CuePlaying() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return open_ && Mix_Playing(kCueChannel) != 0;
}

std::uint32_t SdlAudio::CueMsLeft() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(cueEnd_ - Clock::now());
    return left.count() > 0 ? static_cast<std::uint32_t>(left.count()) : 0;
}

void SdlAudio::MusicOpen() {
    if (!available_) {
        return;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    CloseMusic(); // stops a track still playing
    if (!musicFile_.empty() && Resume()) {
        music_ = LoadMusic(musicFile_);
    }
}

void SdlAudio::MusicPlay() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (music_ != nullptr) {
        Mix_PlayMusic(music_, 0);
    }
}

void SdlAudio::MusicStop() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (open_) {
        Mix_HaltMusic();
    }
}

void SdlAudio::MusicClose() {
    const std::lock_guard<std::mutex> lock(mutex_);
    CloseMusic();
}

void SdlAudio::CloseMusic() {
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
}

bool SdlAudio::MusicPlaying() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return music_ != nullptr && Mix_PlayingMusic() != 0;
}

void SdlAudio::OnMusicFinished(std::function<void()> done) {
    const std::lock_guard<std::mutex> lock(mutex_);
    SDL_LockAudio();
    musicFinished_ = std::move(done);
    gMusicFinished = &musicFinished_;
    SDL_UnlockAudio();
}

} // namespace zibo

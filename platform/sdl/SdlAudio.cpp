#include "platform/sdl/SdlAudio.h"

#include "platform/Version.h"
#include "platform/sdl/SoundFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>
#include <utility>
#include <vector>

namespace zibo {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCueChannel = 0;
// The cue files and the music tracks are all 22,050 Hz: mixing at their rate spares a costly
// resampling each time a cue is read from disk.
constexpr int kRate = 22050;
constexpr int kBufferFrames = 512;
constexpr int kBeepMs = 120;
// After a device could not be had, the next try (made only for a sound that is wanted) waits
// this long, twice as long after each failure up to the longest: a server that has just gone
// away and come back is found within a second, and a machine without sound does not try for
// every pellet.
constexpr auto kFirstRetry = std::chrono::milliseconds(500);
constexpr auto kLongestRetry = std::chrono::milliseconds(4000);
// A cue the device could start only this much later than it was wanted, or later than its own
// end if that is later, is skipped: it would no longer go with what the player sees.
constexpr auto kLateStart = std::chrono::milliseconds(300);
// How long the program's end waits for the device to close before leaving it behind.
constexpr auto kCloseWait = std::chrono::milliseconds(500);

void PutLe(std::vector<Uint8>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<Uint8>(value >> (8 * i)));
    }
}

// The default beep as a small WAV image: 120 ms of a soft 880 Hz tone fading out.
std::vector<Uint8> BeepWav() {
    constexpr std::uint32_t rate = 22050;
    constexpr std::uint32_t frames = rate * kBeepMs / 1000;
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

// What the stream is in a mixer: the cues are the game's, the panel's tracks music.
enum class Role { kGame, kMusic };

enum class DeviceState {
    kStarting, // the first open is under way
    kOpen,
    kClosed, // rested, or lost: the next sound opens it again
    kNone,   // no device could be had at the last try
};

struct MusicCall {
    enum Kind { kOpen, kPlay, kStop, kClose } kind;
    std::string file; // kOpen's
};

// The module's one lock: it guards every SdlAudio::Shared, and gCurrent. The mixer's thread
// takes it in the hooks below; no thread holds it while it calls SDL.
std::mutex gLock;

} // namespace

struct SdlAudio::Shared {
    // What is asked of the device's thread.
    bool quit = false;
    bool cueWanted = false; // a new cue, the beep, or only a stop of the one sounding
    CueSamples cue;
    bool beep = false;
    Clock::time_point cueLate{}; // a cue that could only start after this is skipped
    std::vector<MusicCall> music;
    bool suspend = false;
    bool lost = false; // SDL said the device went away
    // What is known, for the calls to read.
    bool busy = false; // the device's thread is at work
    bool done = false; // and has ended
    DeviceState device = DeviceState::kStarting;
    // Each new cue and each music call is numbered: an answer about an older one is not taken
    // for the newest.
    std::uint64_t cueSerial = 0;
    std::uint64_t playingCue = 0; // the one the mixer sounds
    bool cueSounding = false;
    Clock::time_point cueEnd{};
    std::uint64_t musicSerial = 0;
    std::uint64_t playingMusic = 0;
    bool trackOpen = false;
    bool musicPlaying = false;
    std::string musicFile;
    std::function<void()> musicFinished;
    std::function<void(const std::string&)> silent;
    std::string silentWhy;
    bool told = false;
    std::condition_variable wake;    // the device's thread waits here
    std::condition_variable settled; // and says here that it rests

    bool Asked() const { return quit || cueWanted || !music.empty() || suspend || lost; }
};

namespace {

// The one whose device the mixer's hooks report on.
SdlAudio::Shared* gCurrent = nullptr;

void CueChannelDone(int channel) {
    const std::lock_guard<std::mutex> lock(gLock);
    if (channel == kCueChannel && gCurrent != nullptr &&
        gCurrent->playingCue == gCurrent->cueSerial) {
        gCurrent->cueSounding = false;
    }
}

void MusicDone() {
    std::function<void()> tell;
    {
        const std::lock_guard<std::mutex> lock(gLock);
        if (gCurrent == nullptr) {
            return;
        }
        if (gCurrent->playingMusic == gCurrent->musicSerial) {
            gCurrent->musicPlaying = false;
        }
        tell = gCurrent->musicFinished;
    }
    if (tell) {
        tell();
    }
}

// SDL reports a device that went away (the server quit, a write failed) on the device's own
// thread; the device's thread of ours closes it and opens another for the next sound.
int DeviceEvent(void* data, SDL_Event* event) {
    if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.iscapture == 0) {
        auto* shared = static_cast<SdlAudio::Shared*>(data);
        const std::lock_guard<std::mutex> lock(gLock);
        shared->lost = true;
        shared->wake.notify_all();
    }
    return 0;
}

// The name, icon and role a mixer shows. SDL names the program, the stream and (on PipeWire) its
// role through its hints; libpulse takes the icon and the role only from the environment, when
// SDL connects to the server, which it does as it starts and again for each device it opens.
// The variable is there only while SDL connects, so that nothing the program starts (the
// browser a link opens) inherits it; a player's own setting is left alone.
class ServerProperties {
  public:
    explicit ServerProperties(Role role) : own_(std::getenv("PULSE_PROP") == nullptr) {
        if (own_) {
            setenv("PULSE_PROP",
                   role == Role::kMusic ? "application.icon_name=zibo media.role=music"
                                        : "application.icon_name=zibo media.role=game",
                   1);
        }
    }
    ~ServerProperties() {
        if (own_) {
            unsetenv("PULSE_PROP");
        }
    }
    ServerProperties(const ServerProperties&) = delete;
    ServerProperties& operator=(const ServerProperties&) = delete;

  private:
    bool own_;
};

// Serialises the SDL work of the device threads: SDL's set-up is not made for two threads at
// once (the tests have two players at a time).
std::mutex gSdlWork;

// The device, as its thread sees it: only that thread touches these.
class Device {
  public:
    explicit Device(SdlAudio::Shared& shared) : shared_(shared) {}
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    void Run();

  private:
    bool StartSdl();
    void StopSdl();
    // The device open for the given kind of sound (opened again for the other kind while that
    // is quiet); false when no device can be had now.
    bool Ready(Role role);
    bool Open(Role role);
    void Close();
    void Fail(const char* why);
    void SetState(DeviceState state);

    void DoCue(std::uint64_t serial, CueSamples cue, bool beep, Clock::time_point late);
    void DoMusic(const MusicCall& call, std::uint64_t serial);
    void StopCue();
    void FreeMusic();
    bool Quiet() const;

    SdlAudio::Shared& shared_;
    bool sdlUp_ = false;
    bool open_ = false;
    Role role_ = Role::kMusic;
    int rate_ = 0;
    int frameBytes_ = 0;
    Mix_Chunk* cue_ = nullptr;
    Mix_Chunk* beep_ = nullptr;
    Mix_Music* music_ = nullptr;
    std::string trackFile_;
    bool trackOpen_ = false;
    Clock::time_point nextTry_{};
    Clock::duration retry_ = kFirstRetry;
};

// ALSA's library prints its troubles on standard error itself, a dozen lines each time a
// device is looked for on a machine without one; what the player needs to know is said once,
// by the platform. The handler is the library's own global: set in the copy SDL loads (kept
// loaded from then on, so that it stays set).
void SayNothing(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
    static const bool silenced = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        const auto set =
            alsa == nullptr
                ? nullptr
                : reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (set != nullptr) {
            set(SayNothing);
        }
        return set != nullptr;
    }();
    (void)silenced;
}

bool Device::StartSdl() {
    SilenceAlsa();
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kTitle);
    // SDL would otherwise catch SIGINT and SIGTERM and turn them into a quit event that no one
    // reads: Ctrl+C and kill must end the program as they end any other.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    bool up = false;
    {
        const ServerProperties properties(role_);
        up = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!up) {
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    SDL_AddEventWatch(DeviceEvent, &shared_);
    sdlUp_ = true;
    return true;
}

void Device::StopSdl() {
    if (open_) {
        Close();
    }
    if (sdlUp_) {
        SDL_DelEventWatch(DeviceEvent, &shared_);
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlUp_ = false;
    }
}

bool Device::Ready(Role role) {
    if (open_ && (role_ == role || !Quiet())) {
        return true;
    }
    if (open_) {
        Close(); // the quiet stream of the other kind makes way
    }
    return Open(role);
}

bool Device::Open(Role role) {
    if (Clock::now() < nextTry_) {
        return false;
    }
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, role == Role::kMusic ? "music" : "game");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, role == Role::kMusic ? "Music" : "Game sounds");
    // A connection to a server that has gone since it was made cannot open a device: a second
    // try starts afresh.
    bool opened = false;
    for (int attempt = 0; attempt < 2 && !opened; ++attempt) {
        const bool fresh = !sdlUp_;
        role_ = role;
        if (!sdlUp_ && !StartSdl()) {
            break;
        }
        {
            const ServerProperties properties(role);
            opened = Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
        }
        if (!opened) {
            const std::string why = SDL_GetError();
            StopSdl();
            SDL_SetError("%s", why.c_str());
            if (fresh) {
                break;
            }
        }
    }
    if (!opened) {
        Fail(SDL_GetError());
        return false;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0) {
        Mix_CloseAudio();
        Fail(SDL_GetError());
        return false;
    }
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if ((rate != rate_ || frameBytes != frameBytes_) && beep_ != nullptr) {
        Mix_FreeChunk(beep_); // made again in the device's new format
        beep_ = nullptr;
    }
    rate_ = rate;
    frameBytes_ = frameBytes;
    if (beep_ == nullptr) {
        // Loaded through the mixer like any cue, so it is converted to the device's format.
        const std::vector<Uint8> wav = BeepWav();
        beep_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    }
    Mix_AllocateChannels(1);
    {
        const std::lock_guard<std::mutex> lock(gLock);
        gCurrent = &shared_;
    }
    Mix_ChannelFinished(CueChannelDone);
    Mix_HookMusicFinished(MusicDone);
    open_ = true;
    role_ = role;
    retry_ = kFirstRetry;
    SetState(DeviceState::kOpen);
    return true;
}

void Device::Close() {
    // Whatever sounds is stopped while the hooks still tell of it.
    StopCue();
    FreeMusic();
    Mix_HookMusicFinished(nullptr);
    Mix_ChannelFinished(nullptr);
    if (beep_ != nullptr) {
        Mix_FreeChunk(beep_);
        beep_ = nullptr;
    }
    // Waits for the device to play out its buffers, or for a stalled server to answer.
    Mix_CloseAudio();
    open_ = false;
    const std::lock_guard<std::mutex> lock(gLock);
    if (gCurrent == &shared_) {
        gCurrent = nullptr;
    }
    shared_.device = DeviceState::kClosed;
}

void Device::Fail(const char* why) {
    nextTry_ = Clock::now() + retry_;
    retry_ = std::min<Clock::duration>(retry_ * 2, kLongestRetry);
    std::function<void(const std::string&)> tell;
    std::string reason = why != nullptr && *why != '\0' ? why : "no audio device";
    {
        const std::lock_guard<std::mutex> lock(gLock);
        shared_.device = DeviceState::kNone;
        if (!shared_.told) {
            shared_.silentWhy = reason;
            if (shared_.silent) {
                shared_.told = true;
                tell = shared_.silent;
            }
        }
    }
    if (tell) {
        tell(reason);
    }
}

void Device::SetState(DeviceState state) {
    const std::lock_guard<std::mutex> lock(gLock);
    shared_.device = state;
}

bool Device::Quiet() const {
    return !open_ || (Mix_Playing(kCueChannel) == 0 && Mix_PlayingMusic() == 0);
}

void Device::StopCue() {
    if (open_) {
        Mix_HaltChannel(kCueChannel);
    }
    if (cue_ != nullptr) {
        Mix_FreeChunk(cue_);
        cue_ = nullptr;
    }
}

void Device::FreeMusic() {
    if (music_ != nullptr) {
        Mix_FreeMusic(music_); // halts it first
        music_ = nullptr;
    }
}

void Device::DoCue(std::uint64_t serial, CueSamples cue, bool beep, Clock::time_point late) {
    StopCue();
    bool playing = false;
    std::uint32_t ms = 0;
    if ((cue.samples != nullptr || beep) && Ready(Role::kGame) && Clock::now() < late) {
        cue_ = beep ? nullptr : ConvertCue(cue);
        Mix_Chunk* sound = beep ? beep_ : cue_;
        if (sound != nullptr) {
            {
                const std::lock_guard<std::mutex> lock(gLock);
                shared_.playingCue = serial;
            }
            playing = Mix_PlayChannel(kCueChannel, sound, 0) >= 0;
            ms = static_cast<std::uint32_t>(std::uint64_t(sound->alen) /
                                            static_cast<std::uint32_t>(frameBytes_) * 1000 /
                                            static_cast<std::uint32_t>(rate_));
        }
    }
    const std::lock_guard<std::mutex> lock(gLock);
    if (shared_.cueSerial == serial) {
        if (playing) {
            shared_.cueEnd = Clock::now() + std::chrono::milliseconds(ms);
        } else {
            shared_.cueSounding = false;
            shared_.cueEnd = {};
        }
    }
}

void Device::DoMusic(const MusicCall& call, std::uint64_t serial) {
    bool playing = false;
    switch (call.kind) {
    case MusicCall::kOpen:
        FreeMusic(); // stops a track still playing
        trackFile_ = call.file;
        trackOpen_ = !trackFile_.empty() && Ready(Role::kMusic);
        if (trackOpen_) {
            music_ = LoadMusic(trackFile_);
            trackOpen_ = music_ != nullptr;
        }
        break;
    case MusicCall::kPlay:
        // A track put away while the device rested is opened afresh.
        if (trackOpen_ && (music_ == nullptr || !open_ || role_ != Role::kMusic)) {
            FreeMusic();
            if (Ready(Role::kMusic)) {
                music_ = LoadMusic(trackFile_);
            }
        }
        if (music_ != nullptr) {
            {
                const std::lock_guard<std::mutex> lock(gLock);
                shared_.playingMusic = serial;
            }
            playing = Mix_PlayMusic(music_, 0) == 0;
        }
        break;
    case MusicCall::kStop:
        if (open_) {
            Mix_HaltMusic();
        }
        break;
    case MusicCall::kClose:
        FreeMusic();
        trackOpen_ = false;
        break;
    }
    playing = playing && Mix_PlayingMusic() != 0;
    const std::lock_guard<std::mutex> lock(gLock);
    if (shared_.musicSerial == serial) {
        shared_.trackOpen = trackOpen_;
        shared_.musicPlaying = playing;
    }
}

void Device::Run() {
    {
        const std::lock_guard<std::mutex> work(gSdlWork);
        // At the start the panel's music is the first to play.
        Open(Role::kMusic);
    }
    std::unique_lock<std::mutex> lock(gLock);
    for (;;) {
        shared_.busy = false;
        shared_.settled.notify_all();
        shared_.wake.wait(lock, [this] { return shared_.Asked(); });
        if (shared_.quit) {
            break;
        }
        shared_.busy = true;
        const bool lost = std::exchange(shared_.lost, false);
        std::vector<MusicCall> music = std::move(shared_.music);
        shared_.music.clear();
        const std::uint64_t musicSerial = shared_.musicSerial;
        const bool cueWanted = std::exchange(shared_.cueWanted, false);
        CueSamples cue = std::move(shared_.cue);
        const bool beep = shared_.beep;
        const std::uint64_t cueSerial = shared_.cueSerial;
        const Clock::time_point late = shared_.cueLate;
        const bool suspend = std::exchange(shared_.suspend, false);
        lock.unlock();
        {
            const std::lock_guard<std::mutex> work(gSdlWork);
            if (lost) {
                StopSdl(); // the next sound connects afresh
            }
            for (std::size_t i = 0; i < music.size(); ++i) {
                // Only the last call answers for the newest.
                DoMusic(music[i], i + 1 == music.size() ? musicSerial : 0);
            }
            if (cueWanted) {
                DoCue(cueSerial, std::move(cue), beep, late);
            }
            if (suspend && open_ && Quiet()) {
                Close(); // a track that has played out is opened afresh before it plays again
            }
        }
        lock.lock();
    }
    lock.unlock();
    {
        const std::lock_guard<std::mutex> work(gSdlWork);
        StopSdl();
    }
    SDL_TLSCleanup(); // what SDL kept for this thread goes with it
    lock.lock();
    shared_.done = true;
    shared_.settled.notify_all();
}

} // namespace

SdlAudio::SdlAudio() : shared_(std::make_shared<Shared>()) {
    thread_ = std::thread([shared = shared_] { Device(*shared).Run(); });
}

SdlAudio::~SdlAudio() {
    std::unique_lock<std::mutex> lock(gLock);
    // Whoever listens may be going away with this object.
    shared_->musicFinished = nullptr;
    shared_->silent = nullptr;
    shared_->quit = true;
    shared_->wake.notify_all();
    const bool done = shared_->settled.wait_for(lock, kCloseWait, [this] { return shared_->done; });
    lock.unlock();
    if (done) {
        thread_.join();
    } else {
        thread_.detach(); // it holds what it shares with us, and ends with the program
    }
}

bool SdlAudio::Available() const {
    const std::lock_guard<std::mutex> lock(gLock);
    return shared_->device != DeviceState::kNone;
}

std::uint32_t SdlAudio::PlayCue(const std::string& path, bool wait) {
    // Read here, where the length is known at once whatever the device is doing.
    CueSamples cue;
    const bool playable = ReadCue(path, cue);
    const std::uint32_t ms = playable ? cue.LengthMs() : 0;
    const auto now = Clock::now();
    const std::lock_guard<std::mutex> lock(gLock);
    Shared& s = *shared_;
    ++s.cueSerial;
    s.cueWanted = true; // even when nothing is to sound: the cue still sounding stops
    s.beep = !playable && !wait;
    s.cue = std::move(cue);
    const std::uint32_t sounds = playable ? ms : s.beep ? kBeepMs : 0;
    s.cueSounding = sounds > 0;
    s.cueEnd = now + std::chrono::milliseconds(sounds);
    s.cueLate = std::max(s.cueEnd, now + kLateStart);
    s.wake.notify_all();
    return ms;
}

bool SdlAudio::CuePlaying() const {
    const std::lock_guard<std::mutex> lock(gLock);
    return shared_->cueSounding;
}

std::uint32_t SdlAudio::CueMsLeft() const {
    const std::lock_guard<std::mutex> lock(gLock);
    if (!shared_->cueSounding) {
        return 0;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(shared_->cueEnd - Clock::now());
    return left.count() > 0 ? static_cast<std::uint32_t>(left.count()) : 0;
}

void SdlAudio::MusicSetFile(const std::string& path) {
    const std::lock_guard<std::mutex> lock(gLock);
    shared_->musicFile = path;
}

namespace {

void AskMusic(SdlAudio::Shared& s, MusicCall::Kind kind) {
    MusicCall call{kind, kind == MusicCall::kOpen ? s.musicFile : std::string()};
    ++s.musicSerial;
    // What is known at once; the device's thread tells the rest when it has done the call.
    switch (kind) {
    case MusicCall::kOpen:
        s.trackOpen = !call.file.empty();
        s.musicPlaying = false;
        break;
    case MusicCall::kPlay:
        s.musicPlaying = s.trackOpen;
        break;
    case MusicCall::kStop:
        s.musicPlaying = false;
        break;
    case MusicCall::kClose:
        s.trackOpen = false;
        s.musicPlaying = false;
        break;
    }
    s.music.push_back(std::move(call));
    s.wake.notify_all();
}

} // namespace

void SdlAudio::MusicOpen() {
    const std::lock_guard<std::mutex> lock(gLock);
    AskMusic(*shared_, MusicCall::kOpen);
}

void SdlAudio::MusicPlay() {
    const std::lock_guard<std::mutex> lock(gLock);
    AskMusic(*shared_, MusicCall::kPlay);
}

void SdlAudio::MusicStop() {
    const std::lock_guard<std::mutex> lock(gLock);
    AskMusic(*shared_, MusicCall::kStop);
}

void SdlAudio::MusicClose() {
    const std::lock_guard<std::mutex> lock(gLock);
    AskMusic(*shared_, MusicCall::kClose);
}

bool SdlAudio::MusicPlaying() const {
    const std::lock_guard<std::mutex> lock(gLock);
    return shared_->musicPlaying;
}

void SdlAudio::OnMusicFinished(std::function<void()> done) {
    const std::lock_guard<std::mutex> lock(gLock);
    shared_->musicFinished = std::move(done);
}

void SdlAudio::OnSilent(std::function<void(const std::string& why)> tell) {
    std::string why;
    {
        const std::lock_guard<std::mutex> lock(gLock);
        shared_->silent = std::move(tell);
        if (shared_->told || shared_->silentWhy.empty() || !shared_->silent) {
            return;
        }
        // No device could be had before anyone listened: told now.
        shared_->told = true;
        why = shared_->silentWhy;
        tell = shared_->silent;
    }
    tell(why);
}

bool SdlAudio::Idle() const {
    const std::lock_guard<std::mutex> lock(gLock);
    return shared_->device == DeviceState::kOpen && !shared_->cueSounding &&
           !shared_->musicPlaying && !shared_->cueWanted && shared_->music.empty();
}

void SdlAudio::Suspend() {
    const std::lock_guard<std::mutex> lock(gLock);
    shared_->suspend = true;
    shared_->wake.notify_all();
}

bool SdlAudio::Suspended() {
    const std::lock_guard<std::mutex> lock(gLock);
    return shared_->device == DeviceState::kClosed;
}

bool SdlAudio::Settle() {
    std::unique_lock<std::mutex> lock(gLock);
    shared_->settled.wait(lock, [this] {
        return shared_->done ||
               (!shared_->busy && !shared_->Asked() && shared_->device != DeviceState::kStarting);
    });
    return shared_->device == DeviceState::kOpen;
}

} // namespace zibo

#include "platform/sdl/SoundFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zibo {

namespace {

// Opens the file for reading when it is a regular file of a sane size; nullptr otherwise. A
// pipe or a device never makes the open wait (O_NONBLOCK), and the type is taken from what was
// opened. The file is read through SDL from then on.
SDL_RWops* OpenSoundFile(const std::string& path, std::int64_t& size) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return nullptr; // nothing else is even opened
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxSoundFileBytes) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFP(file, SDL_TRUE);
    if (rw == nullptr) {
        std::fclose(file);
        return nullptr;
    }
    size = st.st_size;
    return rw;
}

} // namespace

bool ReadSoundFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::int64_t size = 0;
    SDL_RWops* file = OpenSoundFile(path, size);
    if (file == nullptr) {
        return false;
    }
    // Read to its end, but never past the limit should it grow meanwhile.
    constexpr auto limit = static_cast<std::size_t>(kMaxSoundFileBytes);
    bytes.resize(static_cast<std::size_t>(size) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have > limit) {
                break;
            }
            bytes.resize(std::min(have * 2, limit + 1));
        }
        const std::size_t n = SDL_RWread(file, bytes.data() + have, 1, bytes.size() - have);
        if (n == 0) {
            break;
        }
        have += n;
    }
    SDL_RWclose(file);
    bytes.resize(have);
    return have <= limit;
}

CueSamples::CueSamples(CueSamples&& other) noexcept {
    *this = std::move(other);
}

CueSamples& CueSamples::operator=(CueSamples&& other) noexcept {
    if (this != &other) {
        SDL_FreeWAV(samples);
        format = other.format;
        channels = other.channels;
        rate = other.rate;
        samples = std::exchange(other.samples, nullptr);
        bytes = std::exchange(other.bytes, 0);
    }
    return *this;
}

CueSamples::~CueSamples() {
    SDL_FreeWAV(samples);
}

std::uint32_t CueSamples::LengthMs() const {
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (frameBytes <= 0 || rate <= 0) {
        return 0;
    }
    return static_cast<std::uint32_t>(
        std::uint64_t(bytes / static_cast<std::uint32_t>(frameBytes)) * 1000 /
        static_cast<std::uint64_t>(rate));
}

bool ReadCue(const std::string& path, CueSamples& cue) {
    cue = CueSamples();
    std::vector<std::uint8_t> file;
    if (!ReadSoundFile(path, file)) {
        return false;
    }
    // The WAV's own samples, before any conversion: their rate and length are checked first.
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &spec,
                       &samples, &length) == nullptr) {
        return false;
    }
    cue.samples = samples;
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (spec.freq < kMinCueRate || spec.freq > kMaxCueRate || frameBytes <= 0) {
        return false;
    }
    const std::uint64_t longest = static_cast<std::uint64_t>(spec.freq) * kMaxCueMs / 1000 *
                                  static_cast<std::uint64_t>(frameBytes);
    length = static_cast<Uint32>(std::min<std::uint64_t>(length, longest));
    length -= length % static_cast<Uint32>(frameBytes);
    cue.format = spec.format;
    cue.channels = spec.channels;
    cue.rate = spec.freq;
    cue.bytes = length;
    return length > 0;
}

Mix_Chunk* ConvertCue(const CueSamples& cue) {
    int deviceRate = 0;
    Uint16 deviceFormat = 0;
    int deviceChannels = 0;
    SDL_AudioCVT cvt;
    if (cue.samples == nullptr || cue.bytes == 0 ||
        Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels) == 0 ||
        SDL_BuildAudioCVT(&cvt, cue.format, static_cast<Uint8>(cue.channels), cue.rate,
                          deviceFormat, static_cast<Uint8>(deviceChannels), deviceRate) < 0) {
        return nullptr;
    }
    cvt.len = static_cast<int>(cue.bytes);
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(cue.bytes) *
                                             static_cast<std::size_t>(std::max(cvt.len_mult, 1))));
    if (cvt.buf == nullptr) {
        return nullptr;
    }
    SDL_memcpy(cvt.buf, cue.samples, cue.bytes);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) < 0) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    const Uint32 converted =
        cvt.needed != 0 ? static_cast<Uint32>(cvt.len_cvt) : static_cast<Uint32>(cvt.len);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, converted);
    if (chunk == nullptr) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    chunk->allocated = 1; // Mix_FreeChunk frees the samples with the chunk
    return chunk;
}

Mix_Chunk* LoadCue(const std::string& path) {
    CueSamples cue;
    return ReadCue(path, cue) ? ConvertCue(cue) : nullptr;
}

Mix_Music* LoadMusic(const std::string& path) {
    std::int64_t size = 0;
    SDL_RWops* file = OpenSoundFile(path, size);
    if (file == nullptr) {
        return nullptr;
    }
    // As the mixer's own loader does, a track named ".mp3" is taken for MP3 whatever its first
    // bytes; the file is closed with the music, or at once when it cannot be played.
    const bool mp3 =
        path.size() >= 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".mp3") == 0;
    return Mix_LoadMUSType_RW(file, mp3 ? MUS_MP3 : MUS_NONE, 1);
}

} // namespace zibo

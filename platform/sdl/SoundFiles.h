#pragma once
// Sound and music files as the mixer gets them. A file is opened only when it is a regular file
// of a sane size, and opening never waits: a pipe or a device in its place is not read at all.
// A cue is read into memory and cut to the longest sound a cue can sensibly have before it is
// converted for the device, so that no file can hold the game for long or take much memory.
// Whatever cannot be loaded reads as a file that cannot be played.

#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace zibo {

// Larger files are not sounds the game plays.
constexpr std::int64_t kMaxSoundFileBytes = 32LL << 20;
// The longest sound a cue holds; the rest of a longer one is cut.
constexpr int kMaxCueMs = 15000;
// Sample rates a cue may have; a file claiming another is not played.
constexpr int kMinCueRate = 1000;
constexpr int kMaxCueRate = 384000;

// The whole file, when it is a regular file of at most kMaxSoundFileBytes; false otherwise.
bool ReadSoundFile(const std::string& path, std::vector<std::uint8_t>& bytes);

// A WAV cue's own samples, as read from its file and cut to kMaxCueMs: no device is needed to
// read one, nor to know how long it plays.
struct CueSamples {
    CueSamples() = default;
    CueSamples(const CueSamples&) = delete;
    CueSamples& operator=(const CueSamples&) = delete;
    CueSamples(CueSamples&& other) noexcept;
    CueSamples& operator=(CueSamples&& other) noexcept;
    ~CueSamples();

    std::uint16_t format = 0; // SDL's audio format
    int channels = 0;
    int rate = 0;
    std::uint8_t* samples = nullptr; // SDL's allocation
    std::uint32_t bytes = 0;
    // The playing time, in milliseconds.
    std::uint32_t LengthMs() const;
};

// The cue's samples; false when the file cannot be played.
bool ReadCue(const std::string& path, CueSamples& cue);

// The samples converted to the open audio device's format; nullptr when they cannot be. Free it
// with Mix_FreeChunk.
Mix_Chunk* ConvertCue(const CueSamples& cue);

// Both at once: a WAV cue in the open device's format; nullptr when it cannot be played.
Mix_Chunk* LoadCue(const std::string& path);

// A music track, read from the file as it plays; nullptr when it cannot be played. Free it with
// Mix_FreeMusic.
Mix_Music* LoadMusic(const std::string& path);

} // namespace zibo

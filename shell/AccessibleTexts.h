#pragma once

// What a screen reader says about the game that the screen does not show in words: the names
// of the panel's picture buttons and pictures, and the game's status and news. Plain English,
// all in one place; "%1", "%2" and "%3" stand for the numbers filled in.

#include <string_view>

namespace zibo {

// The options panel's controls that show a picture rather than words.
inline constexpr std::string_view kPlayButtonName = "Play the chosen track";
inline constexpr std::string_view kStopButtonName = "Stop the music";
inline constexpr std::string_view kHelpButtonName = "Help";
inline constexpr std::string_view kHelpButtonDescription = "Shows the keys of the game";
inline constexpr std::string_view kTrackListName = "Track list";
inline constexpr std::string_view kStagePictureName =
    "Dex Rattigan on stage under the lights, playing an electric guitar";
inline constexpr std::string_view kPosterPictureName =
    "Poster: Dex Rattigan in big letters, with an electric guitar and an amplifier";

// The game's status: lives, level and score.
inline constexpr std::string_view kStatusText = "Lives: %1, level %2 of 5, score: %3";

// News of the game, each followed by the status (%1); a new level's news names the level.
inline constexpr std::string_view kLevelBeginsNews = "Level %2 of 5 begins. %1";
inline constexpr std::string_view kLifeLostNews = "Life lost. %1";
inline constexpr std::string_view kPausedNews = "Paused. %1";
inline constexpr std::string_view kResumedNews = "Resumed. %1";
inline constexpr std::string_view kGameOverNews = "Game over. %1";
inline constexpr std::string_view kGameWonNews = "All five levels cleared. Game over. %1";

} // namespace zibo

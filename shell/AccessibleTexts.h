#pragma once

// What a screen reader says about the game that the screen does not show in words: the names
// of the panel's picture buttons and pictures, and the game's status and news. Plain English,
// all in one place, translated when said (shell/Words.h); "%1", "%2" and "%3" stand for the
// numbers filled in.

#include "shell/Words.h"

namespace zibo {

// The options panel's controls that show a picture rather than words.
inline constexpr Text kPlayButtonName = ZIBO_TEXT("Screen reader", "Play the chosen track");
inline constexpr Text kStopButtonName = ZIBO_TEXT("Screen reader", "Stop the music");
inline constexpr Text kHelpButtonName = ZIBO_TEXT("Screen reader", "Help");
inline constexpr Text kHelpButtonDescription =
    ZIBO_TEXT("Screen reader", "Shows the keys of the game");
inline constexpr Text kTrackListName = ZIBO_TEXT("Screen reader", "Track list");
inline constexpr Text kStagePictureName = ZIBO_TEXT(
    "Screen reader", "Dex Rattigan on stage under the lights, playing an electric guitar");
inline constexpr Text kPosterPictureName =
    ZIBO_TEXT("Screen reader",
              "Poster: Dex Rattigan in big letters, with an electric guitar and an amplifier");

// The game's status: lives, level and score (%4: how many levels there are).
inline constexpr Text kStatusText =
    ZIBO_TEXT("Screen reader", "Lives: %1, level %2 of %4, score: %3");

// News of the game, each followed by the status (%1); a new level's news names the level (%2,
// and %3: how many levels there are).
inline constexpr Text kLevelBeginsNews = ZIBO_TEXT("Screen reader", "Level %2 of %3 begins. %1");
inline constexpr Text kLifeLostNews = ZIBO_TEXT("Screen reader", "Life lost. %1");
inline constexpr Text kExtraLifeNews = ZIBO_TEXT("Screen reader", "Extra life. %1");
inline constexpr Text kPausedNews = ZIBO_TEXT("Screen reader", "Paused. %1");
inline constexpr Text kResumedNews = ZIBO_TEXT("Screen reader", "Resumed. %1");
inline constexpr Text kGameOverNews = ZIBO_TEXT("Screen reader", "Game over. %1");
inline constexpr Text kGameWonNews =
    ZIBO_TEXT("Screen reader", "All %3 levels cleared. Game over. %1");

} // namespace zibo

#pragma once

// The words of the options panel's music corner: the track titles, the three
// link lines and the promotional paragraph. They are our own: Dex Rattigan,
// his web site, his radio show and the tracks (made by tools/sounds/make_music.py)
// are inventions of this game, and every address is a reserved example domain.
// The link lines and the paragraph are translated (shell/Words.h); the names
// in them, the track titles and the addresses stay as they are.

#include <array>
#include <string_view>

#include "shell/Words.h"

namespace zibo {

struct Track {
    std::string_view title;
    std::string_view file;
};

// In the order they are added to the track list (the list sorts them by title).
inline constexpr std::array<Track, 9> kTracks = {{
    {"Power-Up Rush", "\\Support\\6.mp3"},
    {"Pellet Parade", "\\Support\\1.mp3"},
    {"Ghost Town Shuffle", "\\Support\\5.mp3"},
    {"Interview: On the Road with Dex", "\\Support\\4.mp3"},
    {"Interview: Scoring the Maze", "\\Support\\2.mp3"},
    {"Midnight in the Maze", "\\Support\\3.mp3"},
    {"Zibo Overture (Intro)", "\\Support\\intro.mp3"},
    {"Interview: Dex on Radio and Chiptunes", "\\Support\\7.mp3"},
    {"Last Life Lullaby", "\\Support\\8.mp3"},
}};

struct Link {
    Text text;
    std::string_view url;
};

// The musician's web site (Label9).
inline constexpr Link kMusicianSiteLink = {
    ZIBO_TEXT("Panel", "Dex Rattigan on the web: www.example.com/dexrattigan"),
    "https://www.example.com/dexrattigan"};

// His weekly radio show (Label11).
inline constexpr Link kRadioShowLink = {
    ZIBO_TEXT("Panel", "Tiny Machines Radio, Fridays: www.example.org/tinymachines"),
    "https://www.example.org/tinymachines"};

// The game's developer (Label3).
inline constexpr Link kDeveloperLink = {
    ZIBO_TEXT("Panel", "Zibo is a Brolk Works game: www.example.net"), "https://www.example.net/"};

// The promotional paragraph under the links (Label10); wraps within its label.
inline constexpr Text kMusicianParagraph = ZIBO_TEXT(
    "Panel", "Dex Rattigan writes bright, bouncy chiptune music on old sound chips and homemade "
             "synthesizers. Pick a track below to hear his music for Zibo, or listen in as he "
             "talks about writing it, life on the road and his weekly radio show.");

// Beside the start button (lblGamepads): the game plays with a gamepad as well.
inline constexpr Text kGamepadNote = ZIBO_TEXT(
    "Panel", "A gamepad plays too: the D-pad or the stick steers, Start pauses, Back quits.");

} // namespace zibo

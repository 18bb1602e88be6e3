#pragma once
// The top-10 table in the per-user settings store.

#include <array>
#include <cstdint>
#include <string>

#include "graphics/Game.h"

namespace zibo {

// Where the table lives in the store: entry n's score is kScoresSection/ScoreKey(n) and its name
// kNamesSection/NameKey(n), both under the application kApp.
inline constexpr const char* kApp = "Zibo";
inline constexpr const char* kScoresSection = "Top Scores";
inline constexpr const char* kNamesSection = "Top Names";
std::string ScoreKey(int entry);
std::string NameKey(int entry);

// How many entries the table holds.
inline constexpr int kTableEntries = 10;
// Entries 1..kTableEntries live at index 1..kTableEntries; index 0 is unused.
using ScoreTable = std::array<std::int32_t, kTableEntries + 1>;
using NameTable = std::array<std::string, kTableEntries + 1>;

// Reads the table afresh from the store. A score text that is not a whole decimal number in
// 32 bits reads as 0.
void ReadHighScores(Game& game, ScoreTable& scores, NameTable& names);
void ShowHighScores(Game& game);
// Offers the current score a place: asks for a name, stores the table and shows it. The entry
// goes into the table as the store holds it once the name is given.
void RecordHighScore(Game& game);

// A score text as the store holds it, read strictly: anything but a whole decimal number in 32
// bits reads as 0.
std::int32_t ParseScoreText(const std::string& text);

} // namespace zibo

/*
 * Applies the game's rules to the game state: eating a cell, the power-up countdown run once a
 * frame, and moving to the next level. EatCell and CountDownPowerTimer share PowerTimer, Blink,
 * the ghosts' Scared flags and GhostValue. A power-up sets them, and the countdown clears them
 * when it reaches 0.
 */
#include "game/Rules.h"

namespace zibo {

std::int16_t SpeedOfLevel(std::int16_t level) {
    // Level 1 gives 14 frames per second and level 5 gives 18.
    return static_cast<std::int16_t>(13 + level);
}

Eaten EatCell(GameState& gs, MazeCell& cell) {
    switch (cell.Kind) {
    case Pellet:
        cell.Kind = Blank;
        ++gs.PelletsEaten;
        gs.Score += kPelletPoints;
        return Eaten::Pellet;
    case PowerUp:
        cell.Kind = Blank;
        ++gs.PelletsEaten;
        gs.Score += kPowerUpPoints;
        gs.PowerTimer = kPowerUpFrames;
        for (Actor& ghost : gs.Ghosts) {
            ghost.Scared = true;
        }
        // A new power-up always starts with the scared picture showing, even if the previous one
        // was in mid-blink.
        gs.Blink = false;
        return Eaten::PowerUp;
    default:
        return Eaten::Nothing;
    }
}

void CountDownPowerTimer(GameState& gs) {
    if (gs.PowerTimer <= 0) {
        return;
    }
    --gs.PowerTimer;
    // Blink flips at 40, 35, …, 5; the flip at 0 is undone below.
    if (gs.PowerTimer <= kBlinkWindow && gs.PowerTimer % kBlinkStride == 0) {
        gs.Blink = !gs.Blink;
    }
    if (gs.PowerTimer == 0) {
        for (Actor& ghost : gs.Ghosts) {
            ghost.Scared = false;
        }
        gs.Blink = false;
        // The next power-up's first eaten ghost is worth 200 again.
        gs.GhostValue = kFirstGhostValue;
    }
}

void NextLevel(GameState& gs) {
    ++gs.Level;
    gs.Speed = SpeedOfLevel(gs.Level);
    for (Actor& ghost : gs.Ghosts) {
        ++ghost.Smartness;
    }
}

} // namespace zibo

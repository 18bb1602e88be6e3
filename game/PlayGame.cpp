#include "game/PlayGame.h"

#include "game/FrameLoop.h"
#include "game/Ghosts.h"
#include "game/Maze.h"
#include "graphics/ActorDrawing.h"
#include "graphics/MazeDrawing.h"
#include "graphics/Sheets.h"
#include "shell/HighScores.h"
#include "shell/Keyboard.h"
#include "shell/Sound.h"
#include "shell/Window.h"

namespace zibo {

namespace {

constexpr std::int16_t kLevels = 5;
constexpr std::int16_t kFirstSpeed = 14;
constexpr std::int16_t kStartLives = 3;
constexpr std::int32_t kStartPauseMs = 2000;

void BuildLevel(Game& game) {
    GameState& gs = game.gs;
    gs.PelletsEaten = 0;
    if (gs.LargeMaze) {
        LoadLargeMaze(gs);
    } else {
        LoadSmallMaze(gs);
    }
    CopyLevelWallTile(game);
    SizeWindowToMaze(game);
    game.platform.DoEvents();
}

void StopPlayer(Actor& player) {
    player.Direction = DirRight;
    player.WantedDirection = DirRight;
    player.Moving = false;
}

// Everything a life or level starts with; the actors on their start cells.
void StartLife(Game& game) {
    GameState& gs = game.gs;
    gs.SizeLock = true;
    gs.Dying = false;
    gs.Blink = false;
    gs.PowerTimer = 0;
    for (Actor& ghost : gs.Ghosts) {
        ghost.Scared = false;
    }
    gs.GhostValue = 200;
    gs.Player.X = (gs.StartCol - 1) * 32;
    gs.Player.Y = (gs.StartRow - 1) * 32;
    gs.MouthFrame = 0;
    StopPlayer(gs.Player);
    PlaceGhosts(gs);
    gs.LevelDone = false;
}

void DrawEverything(Game& game) {
    GameState& gs = game.gs;
    DrawMaze(game);
    DrawActor(game, gs.Player, -1);
    for (std::int16_t i = 0; i < 4; ++i) {
        DrawActor(game, gs.Ghosts[static_cast<std::size_t>(i)], i);
    }
}

} // namespace

void PlayGame(Game& game) {
    GameState& gs = game.gs;
    Platform& p = game.platform;

    // Setting up.
    p.Randomize();
    gs.Speed = kFirstSpeed; // the keyboard commands are live from here on
    if (!game.pics.Loaded()) {
        game.pics = LoadPictures();
    }
    PrepareSheets(game);
    gs.MouthFrame = 0;
    gs.Level = 1;
    gs.Score = 0;
    gs.Lives = kStartLives;
    gs.Dying = false;
    DealSmartness(game);
    p.ShowWindow();
    p.DoEvents();

    // One pass per life and level.
    bool levelCleared = false;
    for (;;) {
        UpdateStatusLine(game);
        // A new level begins after every run that was not ended by a catch, and also after one
        // that cleared the level in the very frame the player was caught: the next level is
        // then played on its own fresh maze.
        if (!gs.Dying || levelCleared) {
            BuildLevel(game);
        }
        StartLife(game);
        DrawEverything(game);
        p.DoEvents();
        if (gs.SoundOn) {
            PlaySoundFile(game, p.AppPath() + kStartCue, true);
        } else {
            TickCountPause(game, kStartPauseMs);
        }
        StopPlayer(gs.Player);

        GameLoop(game);

        levelCleared = gs.LevelDone;
        if (gs.LevelDone) {
            ++gs.Level;
            ++gs.Speed;
            for (Actor& ghost : gs.Ghosts) {
                ++ghost.Smartness;
            }
        }
        if (gs.Level > kLevels || gs.QuitRequested || (gs.Dying && gs.Lives == 0)) {
            break;
        }
    }

    // Ending the game.
    if (gs.Level > kLevels) {
        p.MsgBox("Congratulations! You won the Zibo!", "Zibo");
        RecordHighScore(game);
    } else if (gs.Dying) {
        RecordHighScore(game);
    }
    p.CloseWindow();
}

} // namespace zibo

#include "loop/PlayGame.h"

#include "game/Cues.h"
#include "game/Ghosts.h"
#include "game/Maze.h"
#include "game/Rules.h"
#include "graphics/ActorDrawing.h"
#include "graphics/MazeDrawing.h"
#include "graphics/Sheets.h"
#include "loop/FrameLoop.h"
#include "platform/Version.h"
#include "shell/HighScores.h"
#include "shell/StatusLine.h"
#include "shell/Window.h"
#include "shell/Words.h"

namespace zibo {

namespace {

// With the sound off, a fixed pause stands in for the start cue.
constexpr std::int32_t kStartPauseMs = 2000;

void StopPlayer(Actor& player) {
    player.Direction = DirRight;
    player.WantedDirection = DirRight;
    player.Moving = false;
}

} // namespace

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
    game.platform.events.DoEvents();
}

void StartLife(Game& game) {
    GameState& gs = game.gs;
    gs.SizeLock = true;
    gs.Dying = false;
    gs.Blink = false;
    gs.PowerTimer = 0;
    for (Actor& ghost : gs.Ghosts) {
        ghost.Scared = false;
    }
    gs.GhostValue = kFirstGhostValue;
    gs.Player.X = (gs.StartCol - 1) * kCell;
    gs.Player.Y = (gs.StartRow - 1) * kCell;
    gs.MouthFrame = 0;
    StopPlayer(gs.Player);
    PlaceGhosts(gs);
    gs.LevelDone = false;
}

void DrawEverything(Game& game) {
    DrawMaze(game);
    DrawActors(game);
}

void PlayGame(Game& game) {
    GameState& gs = game.gs;
    const Platform& p = game.platform;

    // Setting up.
    p.numbers.Randomize();
    gs.Speed = SpeedOfLevel(1); // the keyboard commands are live from here on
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
    p.window.ShowWindow();
    p.events.DoEvents();

    // One pass per life and level.
    bool levelCleared = false;
    for (;;) {
        UpdateStatusLine(game);
        // A new level begins after every run that was not ended by a catch, and also after one
        // that cleared the level in the very frame the player was caught: the next level is
        // then played on its own fresh maze.
        if (!gs.Dying || levelCleared) {
            BuildLevel(game);
            AnnounceNews(game, GameNews::LevelBegins);
        }
        StartLife(game);
        DrawEverything(game);
        p.events.DoEvents();
        if (gs.SoundOn) {
            PlaySoundFile(game, p.files.AppPath() + kStartCue, true);
        } else {
            TickCountPause(game, kStartPauseMs);
        }
        StopPlayer(gs.Player);

        GameLoop(game);

        levelCleared = gs.LevelDone;
        if (gs.LevelDone) {
            NextLevel(gs);
        }
        if (gs.Level > kLevels || gs.QuitRequested || (gs.Dying && gs.Lives == 0)) {
            break;
        }
    }

    // Ending the game.
    AnnounceNews(game, gs.Level > kLevels ? GameNews::GameWon : GameNews::GameOver);
    if (gs.Level > kLevels) {
        p.boxes.MsgBox(Say(game, ZIBO_TEXT("Messages", "Congratulations! You won the Zibo!")),
                       kShortTitle);
        RecordHighScore(game);
    } else if (gs.Dying) {
        RecordHighScore(game);
    }
    p.window.CloseWindow();
}

} // namespace zibo

#include "loop/FrameLoop.h"

#include <cmath>

#include "game/Actors.h"
#include "game/Cues.h"
#include "game/Ghosts.h"
#include "game/Rules.h"
#include "graphics/ActorDrawing.h"
#include "shell/StatusLine.h"

namespace zibo {

namespace {

// With the sound off, fixed pauses stand in for the waiting cues.
constexpr std::int32_t kEatenGhostPauseMs = 600;
constexpr std::int32_t kCaughtPauseMs = 2000;

} // namespace

void ResolveContacts(Game& game) {
    GameState& gs = game.gs;
    for (std::size_t i = 0; i < gs.Ghosts.size(); ++i) {
        Actor& ghost = gs.Ghosts[i];
        if (!ActorsTouch(ghost, gs.Player)) {
            continue;
        }
        if (ghost.Scared) {
            gs.Score += gs.GhostValue;
            if (gs.SoundOn) {
                PlaySoundFile(game, game.platform.files.AppPath() + kGhostEatenCue, true);
            } else {
                TickCountPause(game, kEatenGhostPauseMs);
            }
            gs.GhostValue *= kGhostValueGrowth;
            EraseActor(game, ghost);
            SendGhostToFarCorner(gs, ghost);
        } else if (!gs.Dying) {
            --gs.Lives;
            gs.Dying = true;
        }
    }
}

void AwardExtraLife(Game& game) {
    GameState& gs = game.gs;
    if (gs.Score > gs.NextBonus * kExtraLifeStride) {
        ++gs.Lives;
        ++gs.NextBonus;
        AnnounceNews(game, GameNews::ExtraLife);
        if (gs.SoundOn) {
            PlaySoundFile(game, game.platform.files.AppPath() + kExtraLifeCue, true);
        }
    }
}

std::int32_t TickDiff(std::int32_t later, std::int32_t earlier) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(later) -
                                     static_cast<std::uint32_t>(earlier));
}

std::int32_t TickAdd(std::int32_t tick, std::int32_t ms) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(tick) +
                                     static_cast<std::uint32_t>(ms));
}

std::int32_t FrameDeadline(std::int32_t frameTick, std::int16_t speed) {
    // Rounded on the sum, so that the parity of the frame tick decides an exact half.
    const double end = std::nearbyint(static_cast<double>(frameTick) + 1000.0 / speed);
    return TickAdd(frameTick,
                   static_cast<std::int32_t>(static_cast<std::int64_t>(end) - frameTick));
}

void TickCountPause(Game& game, std::int32_t lMilliseconds) {
    const Platform& p = game.platform;
    const std::int32_t start = p.events.GetTickCount();
    const std::int32_t end = TickAdd(start, lMilliseconds);
    while (TickDiff(p.events.GetTickCount(), start) < lMilliseconds) {
        p.events.DoEventsUntil(end); // asleep until the end or the next event
    }
}

void GameLoop(Game& game) {
    GameState& gs = game.gs;
    const Platform& p = game.platform;
    if (gs.NextBonus == 0) {
        gs.NextBonus = 1;
    }
    game.chase = Chase{};
    std::int32_t frameTick = p.events.GetTickCount();

    for (;;) {
        // Nothing of the frame happens while paused, and only an event can end the pause: the
        // game sleeps until one comes. The frame tick is taken after every event, so the first
        // frame after the pause waits a full period.
        if (gs.Paused) {
            AnnounceNews(game, GameNews::Paused);
            while (gs.Paused) {
                p.events.WaitEvents();
                frameTick = p.events.GetTickCount();
            }
            if (!gs.QuitRequested) {
                AnnounceNews(game, GameNews::Resumed);
            }
        }
        // A quit asked for while no frame ran ends the run before another one.
        if (gs.QuitRequested) {
            return;
        }
        // Minimised: asleep until the restore (or until the window goes). The time counts
        // against this frame's period.
        while (p.window.IsMinimized() && !p.window.WindowClosed()) {
            p.events.WaitEvents();
        }
        const std::int32_t deadline = FrameDeadline(frameTick, gs.Speed);

        // The keys, the power-up, the steering and every actor's step.
        PollArrowKeys(game);
        CountDownPowerTimer(gs);
        SteerPlayer(game);
        if (gs.Player.Moving) {
            AdvanceActor(gs.Player);
        }
        MoveGhosts(game);
        // Wipe every actor's last image; the level is complete one frame after its last pellet
        // was eaten, for the player eats as it is drawn again.
        EraseActors(game);
        if (gs.PelletsEaten == gs.PelletTotal) {
            gs.LevelDone = true;
        }
        DrawActors(game);

        // Contacts, the extra life, the caption, and the cue of a catch, which holds the game.
        ResolveContacts(game);
        AwardExtraLife(game);
        UpdateStatusLine(game);
        if (gs.Dying) {
            AnnounceNews(game, GameNews::LifeLost);
            if (gs.SoundOn) {
                PlaySoundFile(game, p.files.AppPath() + kCaughtCue, true);
            } else if (gs.Lives > 0) {
                TickCountPause(game, kCaughtPauseMs);
            }
        }

        // Asleep until the end of the frame's period (or the next event), then one more pump.
        frameTick = p.events.GetTickCount();
        while (TickDiff(frameTick, deadline) < 0) {
            frameTick = p.events.GetTickCount();
            p.events.DoEventsUntil(deadline);
        }
        p.events.DoEvents();
        if (gs.QuitRequested || gs.LevelDone || gs.Dying) {
            return;
        }
    }
}

} // namespace zibo

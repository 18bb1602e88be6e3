#include "game/FrameLoop.h"

#include <cmath>

#include "game/Actors.h"
#include "game/Ghosts.h"
#include "graphics/ActorDrawing.h"
#include "shell/Keyboard.h"
#include "shell/Sound.h"

namespace zibo {

namespace {

constexpr std::int16_t kBlinkWindow = 40;
constexpr std::int16_t kBlinkStride = 5;
constexpr std::int32_t kGhostValueAfterPowerUp = 200;
constexpr std::int32_t kEatenGhostPauseMs = 600;
constexpr std::int32_t kCaughtPauseMs = 2000;
constexpr std::int64_t kExtraLifeStride = 10000;

} // namespace

void CountDownPowerTimer(GameState& gs) {
    if (gs.PowerTimer <= 0) {
        return;
    }
    --gs.PowerTimer;
    if (gs.PowerTimer <= kBlinkWindow && gs.PowerTimer % kBlinkStride == 0) {
        gs.Blink = !gs.Blink;
    }
    if (gs.PowerTimer == 0) {
        for (Actor& ghost : gs.Ghosts) {
            ghost.Scared = false;
        }
        gs.Blink = false;
        gs.GhostValue = kGhostValueAfterPowerUp;
    }
}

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
                PlaySoundFile(game, game.platform.AppPath() + kGhostEatenCue, true);
            } else {
                TickCountPause(game, kEatenGhostPauseMs);
            }
            gs.GhostValue *= 2;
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
        if (gs.SoundOn) {
            PlaySoundFile(game, game.platform.AppPath() + kExtraLifeCue, true);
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
    Platform& p = game.platform;
    const std::int32_t start = p.GetTickCount();
    const std::int32_t end = TickAdd(start, lMilliseconds);
    while (TickDiff(p.GetTickCount(), start) < lMilliseconds) {
        p.DoEventsUntil(end); // asleep until the end or the next event
    }
}

void GameLoop(Game& game) {
    GameState& gs = game.gs;
    Platform& p = game.platform;
    if (gs.NextBonus == 0) {
        gs.NextBonus = 1;
    }
    game.chase = Chase{};
    std::int32_t frameTick = p.GetTickCount();

    for (;;) {
        // 1. Nothing of the frame happens while paused, and only an event can end the pause:
        // the game sleeps until one comes. The frame tick is taken after every event, so the
        // first frame after the pause waits a full period.
        while (gs.Paused) {
            p.WaitEvents();
            frameTick = p.GetTickCount();
        }
        // 2. Quit.
        if (gs.QuitRequested) {
            return;
        }
        // 3. Minimised: asleep until the restore (or until the window goes). The time counts
        // against this frame's period.
        while (p.IsMinimized() && !p.WindowClosed()) {
            p.WaitEvents();
        }
        // 4. The frame's deadline.
        const std::int32_t deadline = FrameDeadline(frameTick, gs.Speed);
        // 5.–9. Keys, power-up, steering and the steps.
        PollArrowKeys(game);
        CountDownPowerTimer(gs);
        SteerPlayer(game);
        if (gs.Player.Moving) {
            AdvanceActor(gs.Player);
        }
        MoveGhosts(game);
        // 10. Wipe every actor's last image.
        EraseActor(game, gs.Player);
        for (Actor& ghost : gs.Ghosts) {
            EraseActor(game, ghost);
        }
        // 11. The level is complete one frame after its last pellet was eaten.
        if (gs.PelletsEaten == gs.PelletTotal) {
            gs.LevelDone = true;
        }
        // 12. Draw again; the player eats what lies in its cell.
        DrawActor(game, gs.Player, -1);
        for (std::int16_t i = 0; i < 4; ++i) {
            DrawActor(game, gs.Ghosts[static_cast<std::size_t>(i)], i);
        }
        // 13.–15. Contacts, the extra life, the caption.
        ResolveContacts(game);
        AwardExtraLife(game);
        UpdateStatusLine(game);
        // 16. Caught.
        if (gs.Dying) {
            if (gs.SoundOn) {
                PlaySoundFile(game, p.AppPath() + kCaughtCue, true);
            } else if (gs.Lives > 0) {
                TickCountPause(game, kCaughtPauseMs);
            }
        }
        // 17. Wait for the end of the frame's period, asleep between events.
        frameTick = p.GetTickCount();
        while (TickDiff(frameTick, deadline) < 0) {
            frameTick = p.GetTickCount();
            p.DoEventsUntil(deadline);
        }
        // 18.–19.
        p.DoEvents();
        if (gs.QuitRequested || gs.LevelDone || gs.Dying) {
            return;
        }
    }
}

} // namespace zibo

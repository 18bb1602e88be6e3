#pragma once
// A scripted player for whole games on the test double.

#include <deque>
#include <map>
#include <utility>

#include "game/Actors.h"
#include "game/Maze.h"
#include "graphics/Game.h"
#include "platform/fake/FakePlatform.h"

namespace zibo {

// The five cue files in the program folder app, each with its real length in milliseconds, so
// that waiting cues hold the virtual clock as long as they hold a player.
inline void GiveCueFiles(FakePlatform& platform, const std::string& app) {
    const std::pair<const char*, std::int32_t> cues[] = {{"\\Data1.dat", 3390},
                                                         {"\\Data2.dat", 60},
                                                         {"\\Data3.dat", 1650},
                                                         {"\\Data4.dat", 500},
                                                         {"\\Data5.dat", 1050}};
    for (auto [name, ms] : cues) {
        platform.files[app + name] = true;
        platform.waveLengthMs[app + name] = ms;
    }
}

// Steers the player along the shortest path to the nearest pellet through cells that no ghost
// can reach soon, and turns back or flees when a ghost that is not scared comes close.
class Bot {
  public:
    Bot(FakePlatform& p, Game& g) : p_(p), g_(g) {}

    void Act() {
        const GameState& gs = g_.gs;
        if (gs.MazeRows == 0 || p_.captions.size() == lastFrame_ ||
            !IsOpen(gs.Maze, CellRowOf(gs.Player), CellColumnOf(gs.Player))) {
            return; // no run under way yet
        }
        lastFrame_ = p_.captions.size();
        GhostDistances();
        const Actor& me = gs.Player;
        int dir = -1;
        if (IsAligned(me)) {
            dir = Choose(CellColumnOf(me), CellRowOf(me));
        } else {
            // Between cells: turn back when the cell ahead is where a ghost is about to be.
            const int aheadCol = (me.X + 31) / 32 + 1;
            const int aheadRow = (me.Y + 31) / 32 + 1;
            const int behindCol = me.X / 32 + 1;
            const int behindRow = me.Y / 32 + 1;
            const bool movingBack = me.Direction == DirLeft || me.Direction == DirUp;
            const int nextCol = movingBack ? behindCol : aheadCol;
            const int nextRow = movingBack ? behindRow : aheadRow;
            const int prevCol = movingBack ? aheadCol : behindCol;
            const int prevRow = movingBack ? aheadRow : behindRow;
            if (Dist(nextCol, nextRow) <= 2 && Dist(prevCol, prevRow) > Dist(nextCol, nextRow)) {
                dir = ReverseDirection(me.Direction);
            }
        }
        if (dir < 0) {
            return; // keep what is held
        }
        const int keys[4] = {vk::Right, vk::Down, vk::Left, vk::Up};
        for (int d = 0; d < 4; ++d) {
            p_.HoldKey(keys[d], d == dir);
        }
    }

  private:
    static constexpr int kDc[4] = {1, 0, -1, 0};
    static constexpr int kDr[4] = {0, 1, 0, -1};

    int Dist(int col, int row) const {
        auto found = ghostDist_.find({col, row});
        return found == ghostDist_.end() ? 1000 : found->second;
    }

    // How many steps the nearest unscared ghost is from each cell.
    void GhostDistances() {
        const GameState& gs = g_.gs;
        ghostDist_.clear();
        std::deque<std::pair<int, int>> queue;
        for (const Actor& ghost : gs.Ghosts) {
            if (ghost.Scared) {
                continue;
            }
            for (auto cell : {std::pair{ghost.X / 32 + 1, ghost.Y / 32 + 1},
                              std::pair{(ghost.X + 31) / 32 + 1, (ghost.Y + 31) / 32 + 1}}) {
                if (ghostDist_.emplace(cell, 0).second) {
                    queue.push_back(cell);
                }
            }
        }
        while (!queue.empty()) {
            auto [c, r] = queue.front();
            queue.pop_front();
            for (int d = 0; d < 4; ++d) {
                const std::pair<int, int> next{c + kDc[d], r + kDr[d]};
                if (gs.Maze.Contains(next.second, next.first) &&
                    IsOpen(gs.Maze, next.second, next.first) && ghostDist_.count(next) == 0) {
                    ghostDist_[next] = ghostDist_[{c, r}] + 1;
                    queue.push_back(next);
                }
            }
        }
    }

    // The first step towards the nearest edible cell along safe cells; when there is none, the
    // step that keeps farthest from the ghosts.
    int Choose(int col, int row) {
        powerUpsLeft_ = false;
        for (const MazeCell& cell : g_.gs.Maze.cells) {
            powerUpsLeft_ = powerUpsLeft_ || cell.Kind == PowerUp;
        }
        for (int safe : {5, 4, 3}) {
            const int dir = PathToFood(col, row, safe);
            if (dir >= 0) {
                return dir;
            }
        }
        return Flee(col, row);
    }

    int PathToFood(int col, int row, int safe) {
        const Maze& m = g_.gs.Maze;
        std::map<std::pair<int, int>, int> first;
        std::deque<std::pair<int, int>> queue;
        first[{col, row}] = -1;
        queue.push_back({col, row});
        while (!queue.empty()) {
            auto [c, r] = queue.front();
            queue.pop_front();
            if ((c != col || r != row) && IsFood(c, r)) {
                return first[{c, r}];
            }
            for (int d = 0; d < 4; ++d) {
                const std::pair<int, int> next{c + kDc[d], r + kDr[d]};
                if (!IsOpen(m, next.second, next.first) || first.count(next) != 0 ||
                    Dist(next.first, next.second) < safe) {
                    continue;
                }
                first[next] = first[{c, r}] < 0 ? d : first[{c, r}];
                queue.push_back(next);
            }
        }
        return -1;
    }

    // Pellets and power-ups; while a power-up runs, the scared ghosts too; with a ghost close
    // by, only the power-ups.
    bool IsFood(int c, int r) const {
        const GameState& gs = g_.gs;
        if (gs.PowerTimer > 25) {
            for (const Actor& ghost : gs.Ghosts) {
                if (ghost.Scared && ghost.X / 32 + 1 == c && ghost.Y / 32 + 1 == r) {
                    return true;
                }
            }
        }
        const int kind = gs.Maze.At(r, c).Kind;
        if (Dist(CellColumnOf(gs.Player), CellRowOf(gs.Player)) <= 8 && powerUpsLeft_) {
            return kind == PowerUp;
        }
        return kind == Pellet || kind == PowerUp;
    }

    int Flee(int col, int row) const {
        const Maze& m = g_.gs.Maze;
        int best = -1;
        for (int d = 0; d < 4; ++d) {
            if (IsOpen(m, row + kDr[d], col + kDc[d]) &&
                (best < 0 ||
                 Dist(col + kDc[d], row + kDr[d]) > Dist(col + kDc[best], row + kDr[best]))) {
                best = d;
            }
        }
        return best;
    }

    FakePlatform& p_;
    Game& g_;
    std::size_t lastFrame_ = 0;
    std::map<std::pair<int, int>, int> ghostDist_;
    bool powerUpsLeft_ = false;
};

} // namespace zibo

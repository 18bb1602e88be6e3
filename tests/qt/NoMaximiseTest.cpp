// A maximise or full screen that the window manager makes anyway is undone, and the window is the
// window manager's to size until it is.

#include <QCoreApplication>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/qt/NoMaximise.h"

namespace zibo {
namespace {

TEST(NoMaximiseTest, AMaximiseOrFullScreenIsUndoneAndTheWindowIsTheGamesAgainAfter) {
    for (const Qt::WindowStates filled :
         {Qt::WindowStates(Qt::WindowMaximized), Qt::WindowStates(Qt::WindowFullScreen),
          Qt::WindowMaximized | Qt::WindowFullScreen}) {
        QWindow window;
        NoMaximise noMaximise;
        EXPECT_FALSE(noMaximise.Follow(window, Qt::WindowNoState)); // nothing to come back from
        EXPECT_FALSE(noMaximise.Filled());

        window.setWindowStates(filled);
        EXPECT_FALSE(noMaximise.Follow(window, filled));
        EXPECT_TRUE(noMaximise.Filled());
        EXPECT_FALSE(noMaximise.Follow(window, filled)); // told twice, undone once
        QCoreApplication::processEvents();
        EXPECT_EQ(window.windowStates() & filled, Qt::WindowStates());

        EXPECT_TRUE(noMaximise.Follow(window, window.windowStates()));
        EXPECT_FALSE(noMaximise.Filled());
        EXPECT_FALSE(noMaximise.Follow(window, window.windowStates()));
    }
}

TEST(NoMaximiseTest, AMinimisedWindowIsNotUndone) {
    QWindow window;
    NoMaximise noMaximise;
    window.setWindowStates(Qt::WindowMinimized);
    EXPECT_FALSE(noMaximise.Follow(window, Qt::WindowMinimized));
    EXPECT_FALSE(noMaximise.Filled());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowStates(), Qt::WindowMinimized);
}

} // namespace
} // namespace zibo

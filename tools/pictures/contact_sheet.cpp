// The contact sheet: prepares the picture sheets of each character set exactly as a game does
// and writes one PNG that shows, per character set, every prepared sheet on black, every sheet's
// frames drawn through their masks over maze tiles (as the game draws actors), and the tiles.
//
// Usage: zibo_contact_sheet OUT.png [theme ...]   (themes 0, 1, 2; all three when none given)

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/Game.h"
#include "graphics/Sheets.h"
#include "platform/fake/FakePlatform.h"

namespace {

constexpr int kCell = 32;
constexpr int kMargin = 12;
constexpr int kGap = 16;
constexpr int kColumn = 128 + kGap; // one sheet per column
constexpr int kLabel = 14;          // height of a label line
constexpr int kTileSlot = 84;       // width given to one tile and its label
const QColor kBackdrop(96, 96, 104);
const QColor kText(240, 240, 240);

const char* const kThemeTitles[] = {
    "Theme 0: yellow chomper, red ghost and its green, cyan and magenta copies, blue scared ghost",
    "Theme 1: penguin head (left 32 columns), ghosts as theme 0",
    "Theme 2: photographed face; dollar sign, silver coin, prohibition sign, winged insect"};

QImage ToQImage(const zibo::Image& image) {
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            line[x] = 0xFF000000u | image.At(x, y);
        }
    }
    return out;
}

// One sheet's frames of the given band drawn through the mask band over a strip of four cells
// (the walls of levels 1 and 3, a pellet, a power-up), with the block transfers the game draws
// actors with.
QImage OverMaze(zibo::Game& game, const zibo::Surface& sheet, int band) {
    zibo::Pictures& pics = game.pics;
    const std::pair<const zibo::Surface*, int> cells[] = {{&pics.pWallTiles, 0},
                                                          {&pics.pPellet, 0},
                                                          {&pics.pWallTiles, 2 * kCell},
                                                          {&pics.pPowerUp, 0}};
    zibo::Surface strip(4 * kCell, kCell, zibo::kBlack);
    for (int d = 0; d < 4; ++d) {
        const auto [tile, tileX] = cells[d];
        zibo::BitBlt(strip, d * kCell, 0, kCell, kCell, *tile, tileX, 0, zibo::RasterOp::SRCCOPY);
        zibo::BitBlt(strip, d * kCell, 0, kCell, kCell, sheet, d * kCell, kCell,
                     zibo::RasterOp::SRCAND);
        zibo::BitBlt(strip, d * kCell, 0, kCell, kCell, sheet, d * kCell, band * kCell,
                     zibo::RasterOp::SRCPAINT);
    }
    return ToQImage(strip.Drawn());
}

struct Section {
    int theme = 0;
    std::vector<std::pair<QString, QImage>> sheets;   // as prepared, on black
    std::vector<std::pair<QString, QImage>> overMaze; // band 0 (and band 2) through the mask
    std::vector<std::pair<QString, QImage>> tiles;
};

Section Prepare(int theme) {
    zibo::FakePlatform platform;
    zibo::Game game(platform);
    game.gs.Theme = static_cast<std::int16_t>(theme);
    game.gs.Level = 1;
    game.gs.Speed = 14;
    zibo::PrepareSheets(game);

    Section s;
    s.theme = theme;
    zibo::Pictures& pics = game.pics;
    for (int i = 0; i < 2; ++i) {
        const zibo::Surface& sheet = pics.pGob[static_cast<std::size_t>(i)];
        const QString name = QStringLiteral("pGob(%1)").arg(i);
        s.sheets.emplace_back(name, ToQImage(sheet.Drawn()));
        s.overMaze.emplace_back(name, OverMaze(game, sheet, 0));
    }
    for (int i = 0; i < 4; ++i) {
        const zibo::Surface& sheet = pics.pGhost[static_cast<std::size_t>(i)];
        const QString name = QStringLiteral("pGhost(%1)").arg(i);
        s.sheets.emplace_back(name, ToQImage(sheet.Drawn()));
        s.overMaze.emplace_back(name, OverMaze(game, sheet, 0));
        s.overMaze.emplace_back(name + QStringLiteral(" scared"), OverMaze(game, sheet, 2));
    }
    s.tiles.emplace_back(QStringLiteral("pWallTiles"), ToQImage(pics.pWallTiles.Drawn()));
    s.tiles.emplace_back(QStringLiteral("pPellet"), ToQImage(pics.pPellet.Drawn()));
    s.tiles.emplace_back(QStringLiteral("pPowerUp"), ToQImage(pics.pPowerUp.Drawn()));
    s.tiles.emplace_back(QStringLiteral("pBlank"), ToQImage(pics.pBlank.Drawn()));
    s.tiles.emplace_back(QStringLiteral("pPelletSub"), ToQImage(pics.pPelletSub.Drawn()));
    s.tiles.emplace_back(QStringLiteral("pPowerUpSub"), ToQImage(pics.pPowerUpSub.Drawn()));
    return s;
}

constexpr int kSheetsRow = kLabel + 96;
constexpr int kMazeRow = kLabel + kCell + 4 + kCell;
constexpr int kTilesRow = kLabel + kCell;

int SectionHeight() {
    return kLabel + 6 + (kLabel + kSheetsRow) + kGap + (kLabel + kMazeRow) + kGap +
           (kLabel + kTilesRow) + kGap;
}

// Draws a section with its top at y; returns the y below it.
int DrawSection(QPainter& p, const Section& s, int y) {
    p.setPen(kText);
    QFont bold = p.font();
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(kMargin, y + kLabel - 3, QString::fromUtf8(kThemeTitles[s.theme]));
    bold.setBold(false);
    p.setFont(bold);
    y += kLabel + 6;

    // The sheets as prepared: picture, mask and (ghosts) scared bands, on black.
    p.drawText(kMargin, y + kLabel - 3, QStringLiteral("Prepared sheets on black"));
    y += kLabel;
    p.fillRect(kMargin - 4, y, static_cast<int>(s.sheets.size()) * kColumn - kGap + 8,
               kSheetsRow + 4, Qt::black);
    for (std::size_t i = 0; i < s.sheets.size(); ++i) {
        const int x = kMargin + static_cast<int>(i) * kColumn;
        p.setPen(kText);
        p.drawText(x, y + kLabel - 3, s.sheets[i].first);
        p.drawImage(x, y + kLabel, s.sheets[i].second);
    }
    y += kSheetsRow + kGap;

    // The frames through their masks over wall, pellet, power-up and blank cells.
    p.drawText(kMargin, y + kLabel - 3,
               QStringLiteral("Drawn through the mask over wall, pellet, wall and power-up cells, "
                              "as in play (ghosts: normal above, scared below)"));
    y += kLabel;
    std::size_t k = 0;
    for (std::size_t i = 0; i < s.sheets.size(); ++i) {
        const int x = kMargin + static_cast<int>(i) * kColumn;
        p.drawText(x, y + kLabel - 3, s.sheets[i].first);
        p.drawImage(x, y + kLabel, s.overMaze[k++].second);
        if (i >= 2) {
            p.drawImage(x, y + kLabel + kCell + 4, s.overMaze[k++].second);
        }
    }
    y += kMazeRow + kGap;

    // The tiles, as the theme leaves them.
    p.drawText(kMargin, y + kLabel - 3, QStringLiteral("Tiles"));
    y += kLabel;
    int x = kMargin;
    for (const auto& [name, image] : s.tiles) {
        p.drawText(x, y + kLabel - 3, name);
        p.drawImage(x, y + kLabel, image);
        x += std::max(kTileSlot, image.width() + kGap);
    }
    y += kTilesRow + kGap;
    return y;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [theme ...]\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    std::vector<int> themes;
    for (int i = 2; i < argc; ++i) {
        const int theme = std::atoi(argv[i]);
        if (theme < 0 || theme > 2) {
            std::fprintf(stderr, "themes are 0, 1 and 2\n");
            return 2;
        }
        themes.push_back(theme);
    }
    if (themes.empty()) {
        themes = {0, 1, 2};
    }

    std::vector<Section> sections;
    for (int theme : themes) {
        sections.push_back(Prepare(theme));
    }
    const int width = 2 * kMargin + 6 * kColumn - kGap;
    const int height = kMargin + static_cast<int>(sections.size()) * SectionHeight();
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(kBackdrop);
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    painter.setFont(font);
    int y = kMargin;
    for (const Section& s : sections) {
        y = DrawSection(painter, s, y);
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

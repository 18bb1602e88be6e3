"""Every picture of the game: its name (assets/NAME.xpm, whose array is NAME_xpm), its size
in pixels and its recipe, which returns the pixels row by row: (r, g, b), or None where the
picture is transparent.
"""

from . import ghosts, guitar, panel, players, tiles

PICTURES = [
    # the maze's tiles; pWallTiles holds the five levels' wall tiles, pWall is level 3's
    ("pWall", 32, 32, tiles.brick),
    ("pWallTiles", 160, 32, tiles.wall_tiles),
    ("pPellet", 32, 32, tiles.pellet),
    ("pBlank", 32, 32, tiles.blank),
    ("pPowerUp", 32, 32, tiles.power_up),
    # the default character set, on white (the player) and on yellow (the ghosts)
    ("pGob0", 32, 32, lambda: players.gob(open_deg=9)),
    ("pGob1", 32, 32, lambda: players.gob(open_deg=42)),
    ("pGhost0", 128, 32, lambda: ghosts.ghost_strip("ghost")),
    ("pGhostScared", 128, 32, lambda: ghosts.ghost_strip("scared")),
    # the second set's player, on white
    ("pFang0", 42, 32, lambda: players.penguin("shut")),
    ("pFang1", 42, 32, lambda: players.penguin("open")),
    # the third set, on black, with its own pellet and power-up tiles
    ("pGobSub0", 32, 32, lambda: players.face(mouth_open=False)),
    ("pGobSub1", 32, 32, lambda: players.face(mouth_open=True)),
    ("pGhostSub0", 128, 32, ghosts.dollar_strip),
    ("pGhostSub1", 128, 32, ghosts.coin_strip),
    ("pGhostSub2", 128, 32, ghosts.noentry_strip),
    ("pGhostSub3", 128, 32, ghosts.insect_strip),
    ("pPelletSub", 32, 32, tiles.note),
    ("pPowerUpSub", 32, 32, guitar.tile),
    # the window's icon and the options panel's pictures
    ("icon", 16, 16, lambda: panel.icon("icon")),
    ("play", 16, 16, lambda: panel.icon("play")),
    ("stop", 16, 16, lambda: panel.icon("stop")),
    ("help", 16, 16, lambda: panel.icon("help")),
    ("Image1", 162, 146, panel.poster),
    ("Image2", 162, 146, panel.stage),
]

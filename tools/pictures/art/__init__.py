"""The game's pictures, drawn from scratch in plain Python (see tools/pictures/make_art.py).

draw.py is the drawing kit and font.py a stroke font; tiles.py, players.py, ghosts.py,
guitar.py and panel.py hold the pictures' recipes; catalogue.py lists every picture.
"""

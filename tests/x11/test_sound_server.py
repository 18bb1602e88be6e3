"""The real program on a real sound server (a PulseAudio of the test's own, with a null sink):
what a mixer shows of it, a server that stops answering or goes away and comes back, and no
server at all."""

import os
import stat
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
import pulse  # noqa: E402
from harness import PANEL_GREY as GREY, START_CAPTION, start_game  # noqa: E402
from test_music import LINKS, PLAY, pick_from_list  # noqa: E402

# How long the game may take to answer a key or to end, whatever the server does (a generous
# bound for a busy machine: a stalled server held it up for 12 to 25 s).
ANSWER_SECONDS = 5


class Setting:
    """A display with a sound server beside it, both stopped at the end."""

    def __init__(self):
        self.display = harness.Display()
        try:
            self.server = pulse.PulseServer(os.path.join(self.display.tmp, "pulse"))
        except BaseException:
            self.display.stop()
            raise
        self.display.env.update(self.server.client_env())

    def __enter__(self):
        return self.display, self.server

    def __exit__(self, *exc):
        self.server.stop()
        self.display.stop()


def stream(server, role):
    """The game's stream of the given role on the server, or None."""
    for properties in server.sink_inputs():
        if properties.get("media.role") == role:
            return properties
    return None


def moving(d):
    """Waits until the game's picture changes: the game runs."""
    first = d.client_shot()
    d.wait_for(lambda: d.client_shot().pixels != first.pixels, ANSWER_SECONDS,
               "the game to move")


def timed(what, action):
    start = time.monotonic()
    result = action()
    print(f"  {what}: {time.monotonic() - start:.2f} s", flush=True)
    return result


def test_a_mixer_shows_the_game_by_name_and_role_and_links_inherit_none_of_it(program):
    with Setting() as (d, server):
        # A handler for links that notes what it was given of the sound server's properties.
        bin_dir = os.path.join(d.tmp, "bin")
        os.makedirs(bin_dir)
        noted = os.path.join(d.tmp, "link-environment.txt")
        handler = os.path.join(bin_dir, "xdg-open")
        with open(handler, "w") as f:
            f.write(f'#!/bin/sh\necho "PULSE_PROP=[$PULSE_PROP]" >> "{noted}"\n')
        os.chmod(handler, os.stat(handler).st_mode | stat.S_IEXEC)
        d.start(program, {"PATH": bin_dir + os.pathsep + d.env.get("PATH", "")})
        music = d.wait_for(lambda: stream(server, "music"), 10, "the panel's music stream")
        assert music["application.name"] == harness.TITLE, music
        assert music["application.icon_name"] == "zibo", music
        assert music["media.name"] == "Music", music

        d.click(*LINKS[0])
        d.wait_for(lambda: os.path.exists(noted), 10, "the link's handler")
        with open(noted) as f:
            assert f.read().strip() == "PULSE_PROP=[]"

        server.record()
        d.click(*harness.START_BUTTON)
        d.focus()
        game = d.wait_for(lambda: stream(server, "game"), 10, "the game's stream")
        assert game["application.name"] == harness.TITLE, game
        assert game["application.icon_name"] == "zibo", game
        assert game["media.name"] == "Game sounds", game
        d.wait_for(server.heard, 10, "the start cue to reach the sink")
        d.key("Escape")
        assert d.wait_exit(ANSWER_SECONDS) == 0


def test_a_server_that_stops_answering_holds_up_nothing(program):
    with Setting() as (d, server):
        # Stalled at launch: the panel, Start, the start cue's hold, the game and the exit go
        # on without it.
        server.pause()
        try:
            start_game(d, program)
            d.wait_start_cue_over()
            d.key("p")
            d.key("p")
            moving(d)
            timed("closed with the server stalled at launch",
                  lambda: (d.close_window(), d.wait_exit(ANSWER_SECONDS)))
        finally:
            server.resume()

    with Setting() as (d, server):
        # Stalled while the game is paused, with the device at rest: the pause ends, the
        # player moves, and Escape ends the program.
        start_game(d, program)
        d.wait_start_cue_over()
        d.key("p")
        d.wait_for(lambda: stream(server, "game") is None, 15, "the device to rest")
        server.pause()
        try:
            d.key("p")
            timed("moving after the pause", lambda: moving(d))
            d.key_down("Left")
            time.sleep(0.5)  # a few pellets, each a cue the stalled server cannot play
            d.key_up("Left")
            d.key("Escape")
            assert timed("ended", lambda: d.wait_exit(ANSWER_SECONDS)) == 0
        finally:
            server.resume()


def test_sound_comes_back_when_the_server_does(program):
    with Setting() as (d, server):
        d.start(program)
        d.wait_painted(4, 4, GREY)
        d.wait_for(lambda: stream(server, "music"), 10, "the panel's music")
        # The next track played reaches a server started again.
        server.kill()
        server.start()
        server.record()
        pick_from_list(d, "Pellet Parade")
        d.click(*PLAY)
        d.wait_for(lambda: stream(server, "music"), 10, "the music on the new server")
        d.wait_for(server.heard, 10, "the music to reach the new server's sink")

        d.click(*harness.START_BUTTON)
        d.wait_for(lambda: d.caption() == START_CAPTION, 10, "the status line")
        d.focus()
        d.wait_start_cue_over()
        server.kill()
        server.start()
        server.record()
        d.wait_for(server.recording_flows, 10, "the new server's monitor to be recorded")
        # The next pellets' cues reach the new server.
        start = time.monotonic()
        d.key_down("Left")
        try:
            d.wait_for(lambda: stream(server, "game"), 10, "the game's stream on the new server")
            print(f"  a stream {time.monotonic() - start:.2f} s after the restart", flush=True)
            d.wait_for(server.heard, 10, "a pellet's cue to reach the new server")
            print(f"  heard {time.monotonic() - start:.2f} s after the restart", flush=True)
        finally:
            d.key_up("Left")
        d.key("Escape")
        assert d.wait_exit(ANSWER_SECONDS) == 0


def test_without_a_device_the_start_cue_still_holds_and_the_player_is_told(program):
    with harness.Display() as d:
        # Whatever SDL tries finds nothing: no sound server, no sound card. ALSA's library would
        # say so in a dozen lines each time.
        d.env.pop("SDL_AUDIODRIVER")
        d.env.update({"PULSE_SERVER": "unix:" + os.path.join(d.tmp, "no-server"),
                      "PIPEWIRE_REMOTE": os.path.join(d.tmp, "no-server"),
                      "ALSA_CARD": "zibo-no-such-card"})
        start_game(d, program)
        # Held still for the start cue's length, then running.
        d.wait_start_cue_over()
        d.key_down("Left")  # pellets, each a cue, each a reason to look for a device again
        moving(d)
        d.key_up("Left")
        d.key("Escape")
        assert d.wait_exit(ANSWER_SECONDS) == 0
        said = d.output()
        assert said.count("playing without sound") == 1, said
        assert said.count("\n") == 1, said  # nothing else


if __name__ == "__main__":
    harness.run_checks([
        test_a_mixer_shows_the_game_by_name_and_role_and_links_inherit_none_of_it,
        test_a_server_that_stops_answering_holds_up_nothing,
        test_sound_comes_back_when_the_server_does,
        test_without_a_device_the_start_cue_still_holds_and_the_player_is_told,
    ])

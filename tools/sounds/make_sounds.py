#!/usr/bin/env python3
"""Synthesise the game's five sound cues into data/Data1.dat ... data/Data5.dat.

The cues are plain WAV files (RIFF, PCM 16-bit, mono, 22050 Hz) even though
they carry a .dat extension; the game plays them as they are.  Everything is
built here from chiptune voices (pulse, triangle and noise) with simple
envelopes, using nothing but the Python standard library, so running

    python3 tools/sounds/make_sounds.py

reproduces the files byte for byte.

    Data1.dat  start jingle, played before every life and level (about 3.3 s)
    Data2.dat  pellet blip, restarted at every pellet (60 ms, soft)
    Data3.dat  caught, a sad descending wail (about 1.6 s)
    Data4.dat  ghost eaten, a quick upward zip (about 0.5 s)
    Data5.dat  extra life, a short bright fanfare (about 1 s)
"""

import math
import os
import random

from synth import normalise, poly_blep, write_wav as write_mono_wav

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, os.pardir, os.pardir, "data")

NOTE_INDEX = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}


def note_freq(name):
    """'c5', 'f#4', 'bb3' -> frequency in Hz (a4 = 440 Hz)."""
    letter = name[0].lower()
    rest = name[1:]
    semis = NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semis
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def blank(seconds):
    return [0.0] * int(round(seconds * RATE))


def envelope(i, n, attack, release):
    """Linear attack over `attack` samples and linear release over the last
    `release` samples of an n-sample note."""
    g = 1.0
    if attack and i < attack:
        g = i / attack
    if release and i > n - release:
        g = min(g, (n - i) / release)
    return g


def tone(buf, start, seconds, freq, vol, wave_kind="pulse", duty=0.5,
         attack=0.004, release=0.03, decay=0.0, sweep_to=None,
         vibrato=0.0, vib_rate=6.0):
    """Add one note to buf.

    decay: exponential decay rate per second (0 keeps the level flat).
    sweep_to: end frequency of an exponential pitch glide over the note.
    vibrato: depth in semitones.
    """
    first = int(round(start * RATE))
    n = int(round(seconds * RATE))
    if first + n > len(buf):
        buf.extend([0.0] * (first + n - len(buf)))
    a = int(attack * RATE)
    r = int(release * RATE)
    phase = 0.0
    ratio = (sweep_to / freq) if sweep_to else 1.0
    for i in range(n):
        t = i / RATE
        f = freq * ratio ** (i / n) if sweep_to else freq
        if vibrato:
            f *= 2.0 ** (vibrato * math.sin(2 * math.pi * vib_rate * t) / 12.0)
        dt = f / RATE
        phase += dt
        phase -= int(phase)
        if wave_kind == "pulse":
            v = 1.0 if phase < duty else -1.0
            v += poly_blep(phase, dt) - poly_blep((phase - duty) % 1.0, dt)
        elif wave_kind == "triangle":
            v = 4.0 * abs(phase - 0.5) - 1.0
        else:  # sine
            v = math.sin(2 * math.pi * phase)
        g = envelope(i, n, a, r)
        if decay:
            g *= math.exp(-decay * t)
        buf[first + i] += vol * g * v


def noise(buf, start, seconds, vol, decay=30.0, hold=1, seed=1):
    """Add a burst of white noise; `hold` repeats each random value that many
    samples, which lowers its colour like the old sound chips did."""
    rng = random.Random(seed)
    first = int(round(start * RATE))
    n = int(round(seconds * RATE))
    if first + n > len(buf):
        buf.extend([0.0] * (first + n - len(buf)))
    v = 0.0
    for i in range(n):
        if i % hold == 0:
            v = rng.uniform(-1.0, 1.0)
        g = math.exp(-decay * i / RATE) * envelope(i, n, 0, int(0.005 * RATE))
        buf[first + i] += vol * g * v


def smooth(buf, cutoff=6000.0):
    """One-pole low-pass to take the edge off the pulse waves."""
    k = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
    y = 0.0
    out = []
    for x in buf:
        y += k * (x - y)
        out.append(y)
    return out


def write_wav(name, buf):
    # a couple of milliseconds of fade at both ends, so no cue starts or
    # stops with a click
    edge = int(0.002 * RATE)
    for i in range(edge):
        buf[i] *= i / edge
        buf[-1 - i] *= i / edge
    write_mono_wav(os.path.join(OUT_DIR, name), buf, RATE)
    print("%-10s %6.3f s" % (name, len(buf) / RATE))


def start_jingle():
    """A bright little tune in G: two rising calls, a run down, home."""
    beat = 60.0 / 168.0
    eighth = beat / 2.0
    melody = [("g5", 1), ("a5", 1), ("b5", 1), ("d6", 2),
              ("g5", 1), ("a5", 1), ("b5", 1), ("e6", 2),
              ("d6", 1), ("c6", 1), ("b5", 1), ("a5", 1),
              ("g5", 3)]
    bass = [("g3", 5), ("c3", 5), ("d3", 4), ("g2", 3)]
    harmony = [("b4", 5), ("e5", 5), ("f#5", 4), ("b4", 3)]
    buf = blank(17 * eighth + 0.35)
    t = 0.0
    for name, length in melody:
        last = name == "g5" and length == 3
        tone(buf, t, length * eighth * (1.6 if last else 0.92), note_freq(name),
             0.30, "pulse", duty=0.25, release=0.06 if not last else 0.25,
             decay=1.5, vibrato=0.12 if last else 0.0)
        t += length * eighth
    t = 0.0
    for (b, length), (h, _) in zip(bass, harmony):
        for k in range(length):
            # the bass bounces between root and octave on every eighth
            freq = note_freq(b) * (2.0 if k % 2 else 1.0)
            tone(buf, t + k * eighth, eighth * 0.85, freq, 0.32, "triangle",
                 release=0.02)
        tone(buf, t, length * eighth * 0.95, note_freq(h), 0.10, "pulse",
             duty=0.5, release=0.05, decay=2.5)
        t += length * eighth
    for k in range(16):
        noise(buf, k * eighth, 0.05, 0.10 if k % 2 else 0.16, decay=70.0,
              seed=100 + k)
    noise(buf, 16 * eighth, 0.30, 0.18, decay=10.0, hold=2, seed=99)
    return normalise(smooth(buf), -3.0)


def pellet_blip():
    """60 ms, soft: a triangle chirp that starts and ends at silence."""
    buf = blank(0.060)
    tone(buf, 0.0, 0.060, 520.0, 1.0, "triangle", attack=0.003,
         release=0.025, sweep_to=780.0)
    return normalise(buf, -10.0)


def caught():
    """A wobbling wail that slides down two octaves, then two low thuds."""
    buf = blank(1.65)
    tone(buf, 0.0, 1.05, note_freq("a5"), 0.35, "pulse", duty=0.5,
         attack=0.01, release=0.08, sweep_to=note_freq("a3"), vibrato=0.8,
         vib_rate=9.0)
    tone(buf, 0.0, 1.05, note_freq("a4"), 0.15, "triangle", attack=0.01,
         release=0.08, sweep_to=note_freq("a2"), vibrato=0.8, vib_rate=9.0)
    for k, start in enumerate((1.12, 1.33)):
        tone(buf, start, 0.22 if k == 0 else 0.30, note_freq("e2" if k == 0
             else "a1"), 0.55, "triangle", attack=0.003, release=0.08,
             decay=6.0)
        noise(buf, start, 0.12, 0.12, decay=30.0, hold=4, seed=7 + k)
    return normalise(smooth(buf, 5000.0), -3.0)


def ghost_eaten():
    """Two fast upward zips, the second one higher."""
    buf = blank(0.50)
    tone(buf, 0.0, 0.17, 220.0, 0.30, "pulse", duty=0.25, attack=0.002,
         release=0.02, sweep_to=1320.0)
    tone(buf, 0.0, 0.17, 110.0, 0.25, "triangle", attack=0.002,
         release=0.02, sweep_to=660.0)
    tone(buf, 0.18, 0.30, 330.0, 0.30, "pulse", duty=0.25, attack=0.002,
         release=0.10, sweep_to=1980.0, decay=3.0)
    tone(buf, 0.18, 0.30, 165.0, 0.25, "triangle", attack=0.002,
         release=0.10, sweep_to=990.0, decay=3.0)
    return normalise(smooth(buf), -3.0)


def extra_life():
    """A quick arpeggio up two octaves and a held, shimmering top chord."""
    buf = blank(1.05)
    step = 0.065
    run = ["c6", "e6", "g6", "c7", "e6", "g6", "c7"]
    for k, name in enumerate(run):
        tone(buf, k * step, step * 0.9, note_freq(name), 0.28, "pulse",
             duty=0.125, attack=0.002, release=0.01)
    held = len(run) * step
    for name, vol in (("c6", 0.14), ("e6", 0.12), ("g6", 0.12), ("c7", 0.18)):
        tone(buf, held, 1.05 - held, note_freq(name), vol, "pulse", duty=0.25,
             attack=0.004, release=0.20, decay=2.0, vibrato=0.15,
             vib_rate=7.0)
    for k in range(0, len(run) * 2, 2):
        tone(buf, k * step / 2, step, note_freq("c4" if k % 4 == 0 else "g3"),
             0.30, "triangle", release=0.01)
    tone(buf, held, 1.05 - held, note_freq("c3"), 0.35, "triangle",
         release=0.20, decay=2.0)
    return normalise(smooth(buf), -3.0)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    write_wav("Data1.dat", start_jingle())
    write_wav("Data2.dat", pellet_blip())
    write_wav("Data3.dat", caught())
    write_wav("Data4.dat", ghost_eaten())
    write_wav("Data5.dat", extra_life())


if __name__ == "__main__":
    main()

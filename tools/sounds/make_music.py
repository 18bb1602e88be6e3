#!/usr/bin/env python3
"""Compose the nine tracks of the options panel into data/Support/*.mp3.

The featured musician, Dex Rattigan, is our own invention, and so is every
note and word here.  Six tracks are chiptune pieces rendered by the small
sequencer below (pulse and triangle voices, noise drums, an echo on the
lead); three are interviews, two synthetic voices talking over a quiet music
bed.  The intro track opens with a spoken welcome.

Needs Python 3 and, to regenerate only, `lame` (MP3 encoder) and `espeak-ng`
(speech):  apt-get install -y lame espeak-ng

    python3 tools/sounds/make_music.py            # all tracks
    python3 tools/sounds/make_music.py 3 intro    # only these files
    python3 tools/sounds/make_music.py --wav DIR  # also keep the WAV renders in DIR

Output: mono MP3 at 48 kbit/s, 22050 Hz.  The titles below are the ones the
options panel lists (shell/PanelTexts.h); the script warns when they differ.
"""

import math
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

from synth import normalise, poly_blep, write_wav

RATE = 22050
BITRATE_KBPS = 48
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, os.pardir, os.pardir))
OUT_DIR = os.path.join(ROOT, "data", "Support")
HEADER = os.path.join(ROOT, "shell", "PanelTexts.h")
ARTIST = "Dex Rattigan"
ALBUM = "Zibo the Brolk Man"

# ---------------------------------------------------------------- pitches

NOTE_INDEX = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}


def parse_pitch(text):
    """'c', 'f#', 'bb', 'eb' -> pitch class and the rest of the text."""
    pc = NOTE_INDEX[text[0].lower()]
    i = 1
    while i < len(text) and text[i] in "#b":
        pc += 1 if text[i] == "#" else -1
        i += 1
    return pc % 12, text[i:]


def midi_of(name):
    """'c5' -> 72, 'f#4' -> 66, 'bb3' -> 58; 'm64' is midi note 64."""
    if name.startswith("m"):
        return int(name[1:])
    pc, rest = parse_pitch(name)
    # 'cb' or 'b#' would cross an octave; none of the tunes use them
    return 12 * (int(rest) + 1) + pc


def freq_of(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


CHORD_SHAPES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "dim": (0, 3, 6), "sus4": (0, 5, 7),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
}


def parse_chord(symbol):
    """'C#m' -> (1, (0, 3, 7)); the root is a pitch class."""
    pc, quality = parse_pitch(symbol)
    return pc, CHORD_SHAPES[quality]


def place(pc, low):
    """The midi note of pitch class pc in the octave starting at `low`."""
    return low + (pc - low) % 12


# ---------------------------------------------------------------- voices

INSTRUMENTS = {
    # wave, duty, attack, decay time, sustain level, release, volume,
    # vibrato depth (semitones), detune (cents, adds a second oscillator)
    "lead": dict(wave="pulse", duty=0.25, a=0.005, d=0.18, s=0.65, r=0.06,
                 vol=0.32, vib=0.15),
    "lead_thin": dict(wave="pulse", duty=0.125, a=0.004, d=0.12, s=0.55,
                      r=0.05, vol=0.30, vib=0.12),
    "lead_soft": dict(wave="triangle", a=0.01, d=0.25, s=0.7, r=0.10,
                      vol=0.50, vib=0.18),
    "music_box": dict(wave="bell", a=0.002, d=1.5, s=0.0, r=0.25, vol=0.42),
    "bass": dict(wave="triangle", a=0.003, d=0.1, s=0.9, r=0.03, vol=0.55),
    "bass_pulse": dict(wave="pulse", duty=0.5, a=0.003, d=0.12, s=0.6,
                       r=0.03, vol=0.22),
    "stab": dict(wave="pulse", duty=0.5, a=0.002, d=0.08, s=0.3, r=0.03,
                 vol=0.07),
    "pad": dict(wave="pulse", duty=0.5, a=0.25, d=0.5, s=0.8, r=0.35,
                vol=0.045, detune=7.0),
    "pad_soft": dict(wave="triangle", a=0.4, d=0.5, s=0.85, r=0.6,
                     vol=0.11, detune=5.0),
    "arp": dict(wave="pulse", duty=0.125, a=0.002, d=0.07, s=0.25, r=0.02,
                vol=0.09),
    "arp_soft": dict(wave="triangle", a=0.003, d=0.15, s=0.3, r=0.05,
                     vol=0.16),
}


def oscillate(out, first, n, freq, inst, gate_n):
    """Add one note of n samples (gate_n of them held, the rest release)."""
    kind = inst["wave"]
    duty = inst.get("duty", 0.5)
    a = max(1, int(inst["a"] * RATE))
    d = max(1, int(inst["d"] * RATE))
    s = inst["s"]
    r = max(1, n - gate_n)
    vol = inst["vol"]
    vib = inst.get("vib", 0.0)
    detune = inst.get("detune", 0.0)
    freqs = [freq] if not detune else [
        freq * 2.0 ** (detune / 1200.0), freq * 2.0 ** (-detune / 1200.0)]
    vol /= len(freqs)
    level_at_gate = None
    for k, f0 in enumerate(freqs):
        phase = 0.37 * k
        for i in range(n):
            # envelope: attack, decay to sustain, release from the gate
            if i < a:
                g = i / a
            elif i < a + d:
                g = 1.0 - (1.0 - s) * (i - a) / d if kind != "bell" else \
                    math.exp(-5.0 * (i - a) / d)
            else:
                g = s if kind != "bell" else math.exp(-5.0 - (i - a - d) / d)
            if i >= gate_n:
                if level_at_gate is None:
                    level_at_gate = g
                g = min(g, level_at_gate) * (1.0 - (i - gate_n) / r)
            f = f0
            if vib and i > RATE // 6:
                f *= 2.0 ** (vib * math.sin(i * (2 * math.pi * 5.5 / RATE))
                             / 12.0)
            dt = f / RATE
            phase += dt
            if phase >= 1.0:
                phase -= 1.0
            if kind == "pulse":
                v = 1.0 if phase < duty else -1.0
                v += poly_blep(phase, dt)
                t2 = phase - duty
                if t2 < 0.0:
                    t2 += 1.0
                v -= poly_blep(t2, dt)
            elif kind == "triangle":
                v = 4.0 * abs(phase - 0.5) - 1.0
            else:  # bell: a sine with a quieter octave above
                v = math.sin(2 * math.pi * phase) + \
                    0.35 * math.sin(4 * math.pi * phase)
            out[first + i] += vol * g * v
        level_at_gate = None


class Drums:
    """Noise and sine drums, rendered once and dropped onto the bus."""

    def __init__(self, seed):
        rng = random.Random(seed)
        self.hits = {
            "k": self.kick(),
            "s": self.snare(rng),
            "h": self.hat(rng, 0.045, 90.0, 0.16),
            "o": self.hat(rng, 0.22, 14.0, 0.14),
            "r": self.rim(),
            "c": self.hat(rng, 0.9, 4.0, 0.16),
        }

    @staticmethod
    def kick():
        out, phase = [], 0.0
        for i in range(int(0.25 * RATE)):
            t = i / RATE
            phase += (45.0 + 110.0 * math.exp(-t * 30.0)) / RATE
            out.append(0.9 * math.exp(-t * 12.0) * math.sin(2 * math.pi * phase))
        return out

    @staticmethod
    def snare(rng):
        out, phase = [], 0.0
        for i in range(int(0.2 * RATE)):
            t = i / RATE
            phase += 185.0 / RATE
            body = 4.0 * abs(phase % 1.0 - 0.5) - 1.0
            out.append(0.45 * math.exp(-t * 22.0) * rng.uniform(-1, 1)
                       + 0.35 * math.exp(-t * 30.0) * body)
        return out

    @staticmethod
    def hat(rng, seconds, decay, vol):
        out, prev = [], 0.0
        for i in range(int(seconds * RATE)):
            x = rng.uniform(-1, 1)
            out.append(vol * math.exp(-decay * i / RATE) * (x - prev))
            prev = x
        return out

    @staticmethod
    def rim():
        return [0.35 * math.exp(-i / RATE * 120.0) *
                math.sin(2 * math.pi * 1650.0 * i / RATE)
                for i in range(int(0.04 * RATE))]


# ---------------------------------------------------------------- the score

def parse_melody(text, bar_eighths, name):
    """'e5/2 g5/1 r/1 | ...' -> [(start, length, midi or None)] in eighths.
    Bars are separated by '|' and each must fill exactly one bar."""
    notes, pos = [], 0.0
    for bar_no, bar in enumerate(text.split("|")):
        used = 0.0
        for token in bar.split():
            pitch, length = token.split("/")
            length = float(length)
            notes.append((pos, length, None if pitch == "r" else
                          midi_of(pitch)))
            pos += length
            used += length
        if abs(used - bar_eighths) > 1e-9:
            raise ValueError("%s: bar %d holds %g eighths, not %d"
                             % (name, bar_no + 1, used, bar_eighths))
    return notes


def improvise(chords, scale, bar_eighths, seed):
    """A seeded solo over `chords`: rhythm cells from a small stock, the
    notes a random walk on `scale` that starts each bar on a chord tone."""
    rng = random.Random(seed)
    cells = [[1, 1, 1, 1, 2, 2], [2, 1, 1, 2, 2], [3, 1, 2, 2],
             [1, 1, 2, 1, 1, 2], [2, 2, 1, 1, 1, 1], [4, 1, 1, 2],
             [1, 1, 1, 1, 1, 1, 2]]
    idx = len(scale) // 2
    bars = []
    for bar_no, symbol in enumerate(chords):
        root, shape = parse_chord(symbol)
        tones = {(root + iv) % 12 for iv in shape}
        rhythm = rng.choice(cells)
        near = [i for i in range(len(scale)) if scale[i] % 12 in tones]
        idx = min(near, key=lambda i: abs(i - idx) + 2.0 * rng.random())
        tokens = []
        for k, length in enumerate(rhythm):
            if k:
                idx += rng.choice((-2, -1, -1, 1, 1, 2))
                idx = max(0, min(len(scale) - 1, idx))
            if k and rng.random() < 0.08:
                tokens.append("r/%d" % length)
            else:
                tokens.append("m%d/%d" % (scale[idx], length))
        bars.append(" ".join(tokens))
    return " | ".join(bars)


def bass_line(style, chords, bar_eighths, bar_no, low):
    """Bass notes of one bar: [(start, length, midi)] in eighths."""
    root, shape = parse_chord(chords[bar_no])
    r = place(root, low)
    third = r + shape[1]
    fifth = r + 7
    nxt = parse_chord(chords[(bar_no + 1) % len(chords)])[0]
    if style == "oompah":
        return [(0, 1.6, r), (2, 1.6, fifth - 12), (4, 1.6, r), (6, 0.8, fifth),
                (7, 0.8, r + 12)]
    if style == "octaves":
        return [(k, 0.85, r + 12 * (k % 2)) for k in range(bar_eighths)]
    if style == "walk":
        target = place(nxt, low)
        approach = target - 1 if target > r else target + 1
        return [(0, 1.8, r), (2, 1.8, third), (4, 1.8, fifth),
                (6, 1.8, approach)]
    if style == "shuffle":
        steps = (0, 7, 0, 9, 0, 10, 0, 9)
        return [(k, 0.9, r + steps[k]) for k in range(8)]
    if style == "pedal":
        return [(0, bar_eighths - 0.2, r)]
    if style == "waltz":
        return [(0, 1.9, r if bar_no % 2 == 0 else fifth - 12)]
    if style == "pulse":
        return [(k, 1.7, r) for k in range(0, bar_eighths, 2)]
    raise ValueError(style)


def harmony(style, symbol, bar_eighths, low=55):
    """Chord notes of one bar: [(start, length, midi)] in eighths."""
    root, shape = parse_chord(symbol)
    base = place(root, low)
    tones = sorted(base + iv for iv in shape)
    tones = [t - 12 if t >= low + 14 else t for t in tones]
    tones.sort()
    if style == "stabs":
        return [(k, 0.55, t) for k in range(1, bar_eighths, 2) for t in tones]
    if style == "pad":
        return [(0, bar_eighths - 0.1, t) for t in tones]
    if style == "waltz":
        return [(k, 1.4, t) for k in (2, 4) for t in tones]
    if style in ("arp16", "arp8"):
        step = 0.5 if style == "arp16" else 1.0
        run = tones + [t + 12 for t in tones]
        if style == "arp8":
            run = run + run[-2:0:-1]
        count = int(bar_eighths / step)
        return [(k * step, step * 0.9, run[k % len(run)] + 12)
                for k in range(count)]
    raise ValueError(style)


class Song:
    """A piece: tempo, metre, instruments, drum patterns and sections.

    Each section: chords (one symbol a bar), an optional melody, and the
    layers that play: l(ead), h(armony), b(ass), d(rums), a(rp)."""

    def __init__(self, bpm, beats=4, swing=0.0, lead="lead", bass="bass",
                 bass_style="oompah", bass_low=40, harm="stab",
                 harm_style="stabs", arp="arp", arp_style="arp16",
                 drums=("k...s...k.k.s...", "h.h.h.h.h.h.h.h."),
                 fill=None, echo=0.25, levels=None, seed=1):
        self.bpm, self.beats, self.swing = bpm, beats, swing
        self.bar_eighths = beats * 2
        self.lead, self.bass, self.harm, self.arp = lead, bass, harm, arp
        self.bass_style, self.bass_low = bass_style, bass_low
        self.harm_style, self.arp_style = harm_style, arp_style
        self.drums, self.fill = drums, fill
        self.echo = echo
        self.levels = dict(lead=1.0, harm=1.0, bass=1.0, drums=0.8, arp=1.0)
        self.levels.update(levels or {})
        self.seed = seed
        self.sections = []

    def section(self, chords, melody=None, layers="lhbd", name=""):
        chords = chords.split()
        notes = []
        if melody:
            notes = parse_melody(melody, self.bar_eighths, name)
            total = sum(n[1] for n in notes)
            if abs(total - len(chords) * self.bar_eighths) > 1e-9:
                raise ValueError("%s: melody length does not match chords"
                                 % name)
        self.sections.append((chords, notes, layers))
        return self

    # time of a position given in eighths, with swing on the off-beats
    def time_of(self, pos):
        eighth = 30.0 / self.bpm
        pair = math.floor(pos / 2.0)
        p = pos - 2.0 * pair
        sw = self.swing
        p = p * (1.0 + sw) if p <= 1.0 else (1.0 + sw) + (p - 1.0) * (1.0 - sw)
        return (2.0 * pair + p) * eighth

    def length_eighths(self):
        return sum(len(c) for c, _, _ in self.sections) * self.bar_eighths

    def render(self, tail=2.0):
        total = self.time_of(self.length_eighths()) + tail
        n_total = int(total * RATE)
        buses = {k: [0.0] * n_total for k in self.levels}
        kit = Drums(self.seed)
        bar0 = 0
        for number, (chords, notes, layers) in enumerate(self.sections):
            start = bar0 * self.bar_eighths
            if "l" in layers:
                for pos, length, midi in notes:
                    if midi is not None:
                        self.note(buses["lead"], start + pos, length * 0.92,
                                  midi, INSTRUMENTS[self.lead])
            for b, symbol in enumerate(chords):
                at = start + b * self.bar_eighths
                if "b" in layers:
                    for pos, length, midi in bass_line(
                            self.bass_style, chords, self.bar_eighths, b,
                            self.bass_low):
                        self.note(buses["bass"], at + pos, length, midi,
                                  INSTRUMENTS[self.bass])
                if "h" in layers:
                    for pos, length, midi in harmony(
                            self.harm_style, symbol, self.bar_eighths):
                        self.note(buses["harm"], at + pos, length, midi,
                                  INSTRUMENTS[self.harm])
                if "a" in layers:
                    for pos, length, midi in harmony(
                            self.arp_style, symbol, self.bar_eighths):
                        self.note(buses["arp"], at + pos, length, midi,
                                  INSTRUMENTS[self.arp])
                if "d" in layers:
                    last = b == len(chords) - 1
                    pattern = self.fill if (last and self.fill) else self.drums
                    self.drum_bar(buses["drums"], kit, at, pattern)
            bar0 += len(chords)
            if "d" in layers and number == len(self.sections) - 1:
                self.drum_bar(buses["drums"], kit, start, ["c"])
        end = self.length_eighths()
        if self.echo:
            add_echo(buses["lead"], self.time_of(3.0) - self.time_of(0.0),
                     self.echo)
        mix = [0.0] * n_total
        for name, bus in buses.items():
            g = self.levels[name]
            for i, x in enumerate(bus):
                mix[i] += g * x
        fade_out(mix, self.time_of(end) + tail * 0.2, total)
        return mix

    def note(self, bus, pos, length, midi, inst):
        t0 = self.time_of(pos)
        t1 = self.time_of(pos + length)
        first = int(t0 * RATE)
        gate_n = max(1, int((t1 - t0) * RATE))
        n = gate_n + int(inst["r"] * RATE)
        n = min(n, len(bus) - first)
        if n > 0:
            oscillate(bus, first, n, freq_of(midi), inst, min(gate_n, n))

    def drum_bar(self, bus, kit, at, pattern):
        for line in pattern:
            steps = len(line)
            for k, ch in enumerate(line):
                if ch == ".":
                    continue
                first = int(self.time_of(at + k * self.bar_eighths / steps)
                            * RATE)
                hit = kit.hits[ch]
                for i, x in enumerate(hit[:len(bus) - first]):
                    bus[first + i] += x


def add_echo(buf, delay_s, feedback):
    """A feedback echo: every repeat `feedback` times quieter."""
    d = int(delay_s * RATE)
    for i in range(d, len(buf)):
        buf[i] += feedback * buf[i - d]


def fade_out(buf, start_s, end_s):
    a, b = int(start_s * RATE), min(len(buf), int(end_s * RATE))
    for i in range(a, len(buf)):
        buf[i] *= max(0.0, (b - i) / max(1, b - a))


def low_pass(buf, cutoff):
    k = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
    y = 0.0
    for i, x in enumerate(buf):
        y += k * (x - y)
        buf[i] = y
    return buf


# ---------------------------------------------------------------- speech

def speak(text, voice, speed, pitch, workdir, tag):
    """Render one line with espeak-ng and return it as floats at RATE."""
    path = os.path.join(workdir, "speech-%s.wav" % tag)
    subprocess.run(["espeak-ng", "-v", voice, "-s", str(speed), "-p",
                    str(pitch), "-g", "2", "-w", path, text], check=True)
    with wave.open(path, "rb") as w:
        if w.getframerate() != RATE or w.getnchannels() != 1:
            raise RuntimeError("espeak-ng gave an unexpected format")
        raw = w.readframes(w.getnframes())
    samples = struct.unpack("<%dh" % (len(raw) // 2), raw)
    # trim the silence espeak-ng leaves at both ends
    loud = [i for i, s in enumerate(samples) if abs(s) > 300]
    if loud:
        samples = samples[max(0, loud[0] - 200):loud[-1] + 400]
    # a gentle soft clip brings the quiet syllables up next to the music
    drive = 2.0
    peak = max(abs(s) for s in samples) or 1
    return [0.9 * math.tanh(drive * s / peak) / math.tanh(drive)
            for s in samples]


HOST = ("en-gb+f3", 170, 58)   # the interviewer
DEX = ("en-us+m3", 160, 38)    # Dex Rattigan


def conversation(lines, workdir, tag, gap=0.45):
    """Lines of (speaker, text) joined with short pauses."""
    out = []
    for k, (who, text) in enumerate(lines):
        voice, speed, pitch = who
        part = speak(text, voice, speed, pitch, workdir, "%s-%d" % (tag, k))
        out.extend(part)
        out.extend([0.0] * int(gap * RATE))
    return out


def lay_over(bed, voice, at_s, voice_gain=1.0):
    first = int(at_s * RATE)
    if first + len(voice) > len(bed):
        bed.extend([0.0] * (first + len(voice) - len(bed)))
    for i, x in enumerate(voice):
        bed[first + i] += voice_gain * x
    return bed


def bars_for(song, seconds):
    bar_s = song.time_of(song.bar_eighths)
    return max(1, math.ceil(seconds / bar_s))


# ---------------------------------------------------------------- the pieces

def overture(workdir):
    """Zibo Overture: the welcome, then the main theme in C."""
    welcome = conversation([(DEX, "Hi, Dex Rattigan here. Welcome to Zibo "
                             "the Brolk Man! Pick a track from the list, or "
                             "press start and get chomping.")],
                           workdir, "intro")
    song = Song(bpm=132, bass_style="octaves", harm="pad",
                harm_style="pad", fill=("k...s...k.s.s.ss", "h.h.h.h.h.h.o..."),
                levels=dict(harm=1.2), seed=11)
    bars = bars_for(song, len(welcome) / RATE + 1.0)
    intro = " ".join(["C", "Am", "F", "G"][k % 4] for k in range(bars))
    song.section(intro, layers="hb", name="welcome")
    theme = ("e5/1 g5/1 c6/2 b5/1 g5/1 e5/2 | a5/1 c6/1 e6/2 d6/1 c6/1 a5/2 | "
             "f5/1 a5/1 c6/2 a5/1 f5/1 a5/1 c6/1 | b5/2 d6/2 g5/4")
    bridge = ("a5/3 g5/1 f5/2 a5/2 | g5/3 f5/1 d5/2 b4/2 | "
              "e5/1 g5/1 b5/2 g5/1 e5/1 b5/2 | a5/2 c6/2 e6/2 c6/2 | "
              "f5/1 a5/1 c6/2 d6/2 c6/2 | b5/2 g5/2 d6/4")
    song.section("C Am F G", theme, "lhbda", "A")
    song.section("C Am F G", theme, "lhbda", "A")
    song.section("F G Em Am F G", bridge, "lhbd", "B")
    song.section("C Am F G", theme, "lhbda", "A")
    song.section("C", "c6/8", "lhbd", "end")
    mix = song.render()
    # the band keeps low while Dex talks and comes up for the theme
    talk_end = int(song.time_of(bars * song.bar_eighths) * RATE)
    ramp = int(0.8 * RATE)
    for i in range(talk_end):
        mix[i] *= 0.3 + 0.7 * max(0.0, (i - talk_end + ramp) / ramp)
    return lay_over(mix, welcome, 0.4)


def pellet_parade(workdir):
    """Pellet Parade: bouncy march in F with an oom-pah bass."""
    song = Song(bpm=144, lead="lead_thin", bass_style="oompah",
                fill=("k...s...k.s.sss.", "h.h.h.h.h.h.h.h."), seed=21)
    a = ("c5/1 f5/1 a5/1 c6/1 a5/2 f5/2 | d5/1 f5/1 a5/1 d6/1 c6/2 a5/2 | "
         "bb5/2 a5/1 g5/1 f5/2 d5/2 | e5/1 g5/1 c6/1 e6/1 d6/2 c6/2")
    b = ("g5/3 a5/1 bb5/2 g5/2 | e5/3 f5/1 g5/2 e5/2 | "
         "f5/2 a5/2 c6/2 a5/2 | d6/3 c6/1 a5/2 f5/2 | "
         "g5/2 bb5/2 d6/2 bb5/2 | c6/2 bb5/2 g5/2 e5/2 | "
         "f5/2 c5/2 f5/2 a5/2 | g5/4 e5/2 c5/2")
    song.section("F C", layers="bd", name="intro")
    song.section("F Dm Bb C", a, name="A")
    song.section("F Dm Bb C", a, name="A")
    song.section("Gm C F Dm Gm C F C", b, name="B")
    song.section("F Dm Bb C", a, name="A")
    song.section("F", "f5/8", name="end")
    return song.render()


def midnight_maze(workdir):
    """Midnight in the Maze: slow and moody in D minor."""
    song = Song(bpm=92, lead="lead_soft", bass_style="pedal", harm="pad",
                harm_style="pad", arp="arp_soft", arp_style="arp16",
                drums=("k.......r.......", "h.hhh.hhh.hhh.hh"),
                fill=("k.......r...r.rr", "h.hhh.hhh.hhh.hh"),
                echo=0.35, levels=dict(drums=0.5, arp=0.9), seed=31)
    a = ("a4/2 d5/2 f5/3 e5/1 | d5/4 r/2 f5/2 | g5/3 f5/1 e5/2 d5/2 | "
         "c#5/4 e5/2 a4/2")
    b = ("f5/2 a5/2 d6/3 c6/1 | bb5/3 a5/1 f5/2 d5/2 | "
         "e5/2 g5/2 c6/2 e5/2 | e5/2 c#5/2 a4/4")
    song.section("Dm Bb", layers="ha", name="intro")
    song.section("Dm Bb Gm A", a, "lhbda", "A")
    song.section("Dm Bb C A", b, "lhbda", "B")
    song.section("Dm Bb Gm A", a, "lhbd", "A")
    song.section("Dm Bb", layers="ha", name="outro")
    song.section("Dm", "d5/8", "lhba", "end")
    return song.render(tail=3.0)


def ghost_town(workdir):
    """Ghost Town Shuffle: a swung minor blues in E, head then a solo."""
    chords = "Em Em Em Em Am Am Em Em B7 Am Em B7"
    song = Song(bpm=124, swing=0.33, lead="lead", bass="bass",
                bass_style="shuffle", harm="stab", harm_style="stabs",
                drums=("k...s...k.k.s...", "h.hhh.hhh.hhh.hh"),
                fill=("k...s...k.s.s.ss", "h.hhh.hhh.hhh.o."),
                levels=dict(harm=0.8), seed=41)
    head = ("e5/1 g5/1 a5/1 b5/3 a5/1 g5/1 | e5/2 d5/1 e5/5 | "
            "e5/1 g5/1 a5/1 b5/1 d6/2 b5/2 | a5/2 g5/2 e5/4 | "
            "a5/1 c6/1 d6/1 e6/3 d6/1 c6/1 | a5/2 g5/1 a5/5 | "
            "e5/1 g5/1 a5/1 b5/3 a5/1 g5/1 | e5/4 r/4 | "
            "f#5/2 a5/2 b5/2 d#6/2 | c6/2 a5/2 e5/2 a5/2 | "
            "g5/2 e5/2 b4/2 e5/2 | f#5/2 d#5/2 b4/4")
    blues_scale = [midi_of(n) for n in
                   ("e5", "g5", "a5", "bb5", "b5", "d6", "e6", "g6", "a6")]
    solo = improvise(chords.split(), blues_scale, 8, seed=4)
    song.section("Em B7", layers="bd", name="intro")
    song.section(chords, head, name="head")
    song.section(chords, solo, name="solo")
    song.section("Em", "e5/8", name="end")
    return song.render()


def power_up_rush(workdir):
    """Power-Up Rush: a fast chase in A major with a driving bass."""
    song = Song(bpm=168, lead="lead", bass="bass_pulse",
                bass_style="octaves", harm="stab", harm_style="stabs",
                drums=("k...s...k...s...", "h.o.h.o.h.o.h.o."),
                fill=("k...s...k.s.ssss", "h.o.h.o.h.o.h.o."),
                levels=dict(bass=1.1), seed=61)
    a = ("e5/1 a5/1 c#6/1 e6/1 c#6/1 a5/1 e5/1 a5/1 | "
         "f#5/1 a5/1 c#6/1 f#6/1 e6/2 c#6/2 | "
         "d6/2 f#6/2 e6/1 d6/1 c#6/1 b5/1 | b5/2 g#5/2 e5/2 b5/2")
    b = ("f#5/3 a5/3 d6/2 | g#5/3 b5/3 e6/2 | e6/2 c#6/2 g#5/2 e5/2 | "
         "f#5/2 a5/2 c#6/4 | d6/2 c#6/2 b5/2 a5/2 | g#5/2 b5/2 e6/4 | "
         "c#6/2 e6/2 a6/4 | g#6/2 e6/2 b5/2 g#5/2")
    song.section("A E", layers="bd", name="intro")
    song.section("A F#m D E", a, "lhbda", "A")
    song.section("A F#m D E", a, "lhbda", "A")
    song.section("D E C#m F#m D E A E", b, "lhbd", "B")
    song.section("A F#m D E", a, "lhbda", "A")
    song.section("A", "a5/8", "lhbd", "end")
    return song.render()


def lullaby(workdir):
    """Last Life Lullaby: a music-box waltz in B flat."""
    song = Song(bpm=76, beats=3, lead="music_box", bass="bass",
                bass_style="waltz", bass_low=41, harm="pad_soft",
                harm_style="waltz", echo=0.3, seed=81,
                levels=dict(harm=0.9, bass=0.8))
    tune = ("d5/2 f5/2 bb5/2 | a5/2 g5/4 | g5/2 bb5/2 eb6/2 | "
            "d6/3 c6/1 a5/2 | bb5/2 d6/2 f6/2 | d6/2 bb5/2 g5/2 | "
            "c6/2 eb6/2 g5/2 | f5/6 | g5/2 bb5/2 eb6/2 | f5/2 a5/2 c6/2 | "
            "d6/3 c6/1 a5/2 | bb5/4 g5/2 | eb5/2 g5/2 c6/2 | "
            "a5/2 c6/2 eb6/2 | d6/6 | bb5/6")
    song.section("Bb F7", layers="hb", name="intro")
    song.section("Bb Gm Eb F Bb Gm Cm F Eb F Dm Gm Cm F7 Bb Bb", tune,
                 "lhb", "tune")
    return song.render(tail=3.5)


def interview(workdir, tag, lines, chords, bpm, seed):
    """Speech over a quiet bed that runs a little longer on both ends."""
    talk = conversation(lines, workdir, tag)
    song = Song(bpm=bpm, bass_style="pedal", harm="pad_soft",
                harm_style="pad", arp="arp_soft", arp_style="arp8",
                levels=dict(arp=0.5), echo=0.0, seed=seed)
    need = len(talk) / RATE + 4.0
    loop = chords.split()
    count = bars_for(song, need)
    song.section(" ".join(loop[k % len(loop)] for k in range(count)),
                 layers="hba", name="bed")
    bed = normalise(low_pass(song.render(tail=2.0), 2500.0), -16.0)
    return lay_over(bed, talk, 2.0)


def interview_scoring(workdir):
    return interview(workdir, "scoring", [
        (HOST, "Welcome back. With me today is Dex Rattigan, who wrote the "
               "music for Zibo the Brolk Man. Dex, how did it all start?"),
        (DEX, "Thanks for having me. The team at Brolk Works sent me a "
              "little video of a round fellow running through a maze, and I "
              "could not stop humming. By the next morning the first tune "
              "was on a cassette."),
        (HOST, "Your tracks sound like the old game consoles. Was that the "
               "plan?"),
        (DEX, "Absolutely. I grew up on square waves and noise. You only get "
              "a few voices, so every note has to earn its place. That limit "
              "is where the fun is."),
        (HOST, "Which track is your favourite?"),
        (DEX, "Pellet Parade. It is the sound of eating your way through a "
              "level without a care in the world. Until the ghosts show up, "
              "of course."),
    ], "Fmaj7 Em7 Dm7 C", 84, 91)


def interview_road(workdir):
    return interview(workdir, "road", [
        (HOST, "Dex, you have just come back from a long tour. What was it "
               "like?"),
        (DEX, "Thirty two towns in forty days, one very tired van, and a "
              "keyboard held together with tape. Every night the crowd "
              "shouted for the ghost song, so we played Ghost Town Shuffle "
              "twice."),
        (HOST, "Any stories from the road?"),
        (DEX, "In one little hall the power went out halfway through the "
              "show. Somebody found a battery amplifier, and we finished by "
              "candlelight. Best night of the year."),
        (HOST, "What keeps you going?"),
        (DEX, "The people. Someone always comes up afterwards and says they "
              "play the game with their kids. That is worth every mile."),
    ], "Am7 D7 Gmaj7 Cmaj7", 90, 92)


def interview_radio(workdir):
    return interview(workdir, "radio", [
        (HOST, "You also host a weekly radio show. Tell us about it."),
        (DEX, "Every Friday night I play two hours of music made on tiny "
              "machines: old home computers, pocket consoles and homemade "
              "synthesizers. Listeners send in their own tunes, and I play "
              "the best ones on air."),
        (HOST, "Any advice for someone who wants to start?"),
        (DEX, "Start small. One square wave, one triangle, a bit of noise "
              "for the drums. Write a melody you can whistle. If you can "
              "whistle it, it will work in a game."),
        (HOST, "And what is next for you?"),
        (DEX, "More music for Brolk Works, I hope. Zibo has a few more mazes "
              "to run."),
    ], "Ebmaj7 Cm7 Abmaj7 Bb", 80, 93)


# file, title, composer function; the order is the one the panel adds them
TRACKS = [
    ("6.mp3", "Power-Up Rush", power_up_rush),
    ("1.mp3", "Pellet Parade", pellet_parade),
    ("5.mp3", "Ghost Town Shuffle", ghost_town),
    ("4.mp3", "Interview: On the Road with Dex", interview_road),
    ("2.mp3", "Interview: Scoring the Maze", interview_scoring),
    ("3.mp3", "Midnight in the Maze", midnight_maze),
    ("intro.mp3", "Zibo Overture (Intro)", overture),
    ("7.mp3", "Interview: Dex on Radio and Chiptunes", interview_radio),
    ("8.mp3", "Last Life Lullaby", lullaby),
]


def encode(wav_path, mp3_path, title):
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", str(BITRATE_KBPS),
                    "--resample", "22.05", "--tt", title, "--ta", ARTIST,
                    "--tl", ALBUM, wav_path, mp3_path], check=True)


def check_header():
    """Warn when the panel's header lists other titles or files."""
    try:
        with open(HEADER, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        return
    found = re.findall(r'\{"([^"]*)", "\\\\Support\\\\([^"]*)"\}', text)
    wanted = [(title, name) for name, title, _ in TRACKS]
    if found != wanted:
        print("warning: %s lists %r, the tracks are %r"
              % (HEADER, found, wanted), file=sys.stderr)


def main(argv):
    keep = None
    if argv[:1] == ["--wav"]:
        keep, argv = argv[1], argv[2:]
        os.makedirs(keep, exist_ok=True)
    only = {a if a.endswith(".mp3") else a + ".mp3" for a in argv}
    for tool in ("lame", "espeak-ng"):
        if not shutil.which(tool):
            sys.exit("%s is missing: apt-get install -y lame espeak-ng" % tool)
    os.makedirs(OUT_DIR, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name, title, compose in TRACKS:
            if only and name not in only:
                continue
            mix = normalise(low_pass(compose(work), 8000.0), -1.5)
            wav_path = os.path.join(keep or work, name[:-4] + ".wav")
            write_wav(wav_path, mix, RATE)
            mp3_path = os.path.join(OUT_DIR, name)
            encode(wav_path, mp3_path, title)
            print("%-10s %5.1f s %4d KB  %s" % (
                name, len(mix) / RATE, os.path.getsize(mp3_path) // 1024,
                title))
    check_header()


if __name__ == "__main__":
    main(sys.argv[1:])

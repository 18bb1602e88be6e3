"""Pieces shared by the sound generators (make_sounds.py and make_music.py).

Only the Python standard library is used.
"""

import struct
import wave


def poly_blep(t, dt):
    """Band-limited step correction, keeps high pulse notes from aliasing."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def normalise(buf, peak_db):
    """Scale buf so that its loudest sample sits at peak_db (dB full scale)."""
    peak = max(abs(x) for x in buf) or 1.0
    gain = 10.0 ** (peak_db / 20.0) / peak
    return [x * gain for x in buf]


def write_wav(path, buf, rate):
    """Write float samples in [-1, 1] as a mono 16-bit PCM WAV file."""
    data = struct.pack("<%dh" % len(buf), *(
        max(-32767, min(32767, int(round(x * 32767)))) for x in buf))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data)

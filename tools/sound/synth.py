"""A small pure-Python synthesiser for Anvilheart's sound effects and music.

Signals are array('d') buffers of samples in -1..1 at RATE. Stereo signals are
pairs (left, right). Effects that sox does well (reverb, final level, fades)
are left to sox in generate_sounds.py; this module makes the raw sounds.
"""

import math
import random
import struct
import wave
from array import array

RATE = 22050
TAU = 2 * math.pi


def zeros(seconds):
    return array("d", bytes(8 * int(round(seconds * RATE))))


def n_of(seconds):
    return int(round(seconds * RATE))


def length(sig):
    return len(sig) / RATE


# -- mixing ------------------------------------------------------------------------

def add(dst, src, at=0.0, gain=1.0):
    """Mix src into dst starting at time `at` (seconds); dst grows when needed."""
    start = n_of(at)
    need = start + len(src)
    if need > len(dst):
        dst.extend(array("d", bytes(8 * (need - len(dst)))))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def scale(sig, gain):
    return array("d", (v * gain for v in sig))


def mul(sig, env):
    return array("d", (a * b for a, b in zip(sig, env)))


def peak(sig):
    return max((abs(v) for v in sig), default=0.0)


def normalize(sig, level=0.9):
    p = peak(sig)
    return scale(sig, level / p) if p > 0 else sig


def remove_dc(sig):
    if not sig:
        return sig
    m = sum(sig) / len(sig)
    return array("d", (v - m for v in sig))


def pan(sig, position):
    """Constant-power pan: position -1 (left) .. 1 (right)."""
    a = (position + 1) * math.pi / 4
    return scale(sig, math.cos(a)), scale(sig, math.sin(a))


def pan_moving(sig, p0, p1):
    n = len(sig)
    left, right = array("d", sig), array("d", sig)
    for i in range(n):
        p = p0 + (p1 - p0) * i / max(1, n - 1)
        a = (p + 1) * math.pi / 4
        left[i] *= math.cos(a)
        right[i] *= math.sin(a)
    return left, right


def stereo_add(dst, src, at=0.0, gain=1.0):
    add(dst[0], src[0], at, gain)
    add(dst[1], src[1], at, gain)
    return dst


def fit(sig, seconds):
    n = n_of(seconds)
    if len(sig) >= n:
        return sig[:n]
    out = array("d", sig)
    out.extend(array("d", bytes(8 * (n - len(sig)))))
    return out


# -- envelopes ---------------------------------------------------------------------

def env_adsr(seconds, a=0.01, d=0.1, s=0.7, r=0.2):
    n = n_of(seconds)
    out = array("d", bytes(8 * n))
    na, nd, nr = n_of(a), n_of(d), n_of(r)
    for i in range(n):
        if i < na:
            v = i / max(1, na)
        elif i < na + nd:
            v = 1 - (1 - s) * (i - na) / max(1, nd)
        else:
            v = s
        if i > n - nr:
            v *= max(0.0, (n - i) / max(1, nr))
        out[i] = v
    return out


def env_perc(seconds, attack=0.002, decay=0.2):
    """Fast attack, exponential decay with time constant `decay`."""
    n = n_of(seconds)
    na = max(1, n_of(attack))
    out = array("d", bytes(8 * n))
    for i in range(n):
        t = i / RATE
        out[i] = (i / na) if i < na else math.exp(-(t - attack) / decay)
    return out


def env_swell(seconds, peak_at=0.5):
    """Rises smoothly to a peak and falls back to zero (a raised-cosine hump)."""
    n = n_of(seconds)
    out = array("d", bytes(8 * n))
    pk = max(1, int(n * peak_at))
    for i in range(n):
        if i < pk:
            out[i] = 0.5 - 0.5 * math.cos(math.pi * i / pk)
        else:
            out[i] = 0.5 + 0.5 * math.cos(math.pi * (i - pk) / max(1, n - pk))
    return out


# -- oscillators -------------------------------------------------------------------

def tone(freq, seconds, shape="sine", vibrato=0.0, vib_rate=5.0, phase=0.0):
    """Oscillator; freq may be a number or a function of time in seconds."""
    n = n_of(seconds)
    out = array("d", bytes(8 * n))
    ph = phase
    f_of = freq if callable(freq) else (lambda t: freq)
    for i in range(n):
        t = i / RATE
        f = f_of(t)
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * vib_rate * t)
        ph += f / RATE
        x = ph - math.floor(ph)
        if shape == "sine":
            v = math.sin(TAU * x)
        elif shape == "tri":
            v = 4 * abs(x - 0.5) - 1
        elif shape == "square":
            v = 1.0 if x < 0.5 else -1.0
        else:  # naive saw, only used under a low-pass filter
            v = 2 * x - 1
        out[i] = v
    return out


def partials(freq, seconds, parts, attack=0.002):
    """Additive tone: parts are (ratio, amplitude, decay seconds)."""
    n = n_of(seconds)
    out = array("d", bytes(8 * n))
    na = max(1, n_of(attack))
    for ratio, amp, decay in parts:
        f = freq * ratio
        if f >= RATE / 2:
            continue
        w = TAU * f / RATE
        k = math.exp(-1 / (decay * RATE))
        e = amp
        for i in range(n):
            a = e * (i / na if i < na else 1)
            out[i] += a * math.sin(w * i)
            e *= k
    return out


def bell(freq, seconds=2.0, bright=1.0):
    return partials(freq, seconds, [(1, 1.0, 1.2), (2.0, 0.55 * bright, 0.8), (2.76, 0.4 * bright, 0.5),
                                    (5.4, 0.25 * bright, 0.25), (8.93, 0.12 * bright, 0.12), (0.5, 0.2, 1.5)])


def xylophone(freq, seconds=0.9):
    sig = partials(freq, seconds, [(1, 1.0, 0.28), (3.93, 0.35, 0.08), (9.2, 0.12, 0.03), (2.0, 0.1, 0.15)])
    add(sig, scale(noise_burst(0.012, 3000, 1.2), 0.25))
    return sig


def metal_ring(freq, seconds=0.8, decay=0.35):
    """Struck steel: strongly inharmonic partials with quick decay."""
    return partials(freq, seconds, [(1, 1.0, decay), (1.48, 0.6, decay * 0.8), (2.33, 0.55, decay * 0.6),
                                    (3.42, 0.4, decay * 0.45), (4.87, 0.25, decay * 0.3), (6.1, 0.15, decay * 0.2)],
                    attack=0.0008)


def brass(freq, seconds, brightness=1.0, vibrato=0.006):
    """Horn-like tone: harmonics that brighten with the attack and fade in height as it dies."""
    n = n_of(seconds)
    out = array("d", bytes(8 * n))
    harmonics = int(min(18, (RATE / 2) / freq - 1))
    att = 0.06
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / att) * (1 if t < seconds - 0.12 else max(0.0, (seconds - t) / 0.12))
        b = 1.5 + 6 * brightness * min(1.0, t / 0.09) * (0.75 + 0.25 * env)
        f = freq * (1 + vibrato * math.sin(TAU * 5.2 * t) * min(1.0, t / 0.3))
        v = 0.0
        ph = TAU * f * t
        for h in range(1, harmonics + 1):
            v += math.sin(ph * h) * math.exp(-h / b) / h ** 0.5
        out[i] = v * env * 0.5
    return out


def flute(freq, seconds, breath=0.08, rng=None):
    rng = rng or random.Random(int(freq * 100))
    n = n_of(seconds)
    out = array("d", bytes(8 * n))
    ph = 0.0
    att, rel = 0.05, 0.08
    lp = 0.0
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / att) * (1 if t < seconds - rel else max(0.0, (seconds - t) / rel))
        f = freq * (1 + 0.005 * math.sin(TAU * 5.0 * t) * min(1.0, t / 0.25))
        ph += f / RATE
        v = math.sin(TAU * ph) + 0.18 * math.sin(2 * TAU * ph) + 0.06 * math.sin(3 * TAU * ph)
        lp += 0.25 * (rng.uniform(-1, 1) - lp)
        out[i] = (v * 0.8 + lp * breath * 3) * env
    return out


def pluck(freq, seconds, brightness=0.5, rng=None):
    """Karplus-Strong string: the shop's lute and harp."""
    rng = rng or random.Random(int(freq * 1000))
    period = max(2, int(round(RATE / freq)))
    buf = [rng.uniform(-1, 1) for _ in range(period)]
    # soften the initial burst for a warmer pluck
    for _ in range(int(3 * (1 - brightness))):
        buf = [(buf[i] + buf[i - 1]) / 2 for i in range(period)]
    n = n_of(seconds)
    out = array("d", bytes(8 * n))
    damp = 0.996
    idx = 0
    for i in range(n):
        v = buf[idx]
        nxt = buf[(idx + 1) % period]
        buf[idx] = damp * 0.5 * (v + nxt)
        out[i] = v
        idx = (idx + 1) % period
    rel = n_of(0.05)
    for i in range(max(0, n - rel), n):
        out[i] *= (n - i) / rel
    return out


def noise(seconds, rng=None):
    rng = rng or random.Random(7)
    return array("d", (rng.uniform(-1, 1) for _ in range(n_of(seconds))))


def noise_burst(seconds, centre, q=1.0, rng=None, decay=None):
    sig = bandpass(noise(seconds, rng), centre, q)
    return mul(sig, env_perc(seconds, 0.0008, decay or seconds / 3))


def thump(seconds, f0, f1, decay=0.12):
    """A drum-like hit whose pitch falls from f0 to f1."""
    sig = tone(lambda t: f1 + (f0 - f1) * math.exp(-t / 0.03), seconds)
    return mul(sig, env_perc(seconds, 0.001, decay))


# -- filters -----------------------------------------------------------------------

def _biquad_coeffs(kind, f, q):
    f = min(max(f, 10.0), RATE * 0.45)
    w = TAU * f / RATE
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    else:  # band-pass, constant peak gain
        b0, b1, b2 = alpha, 0.0, -alpha
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    return b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0


def biquad(sig, kind, freq, q=0.707):
    """RBJ biquad; freq may be a function of time (recomputed every 32 samples)."""
    out = array("d", bytes(8 * len(sig)))
    x1 = x2 = y1 = y2 = 0.0
    f_of = freq if callable(freq) else None
    c = _biquad_coeffs(kind, freq if f_of is None else f_of(0), q)
    for i, x in enumerate(sig):
        if f_of is not None and i % 32 == 0:
            c = _biquad_coeffs(kind, f_of(i / RATE), q)
        b0, b1, b2, a1, a2 = c
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def lowpass(sig, f, q=0.707):
    return biquad(sig, "lp", f, q)


def highpass(sig, f, q=0.707):
    return biquad(sig, "hp", f, q)


def bandpass(sig, f, q=1.0):
    return biquad(sig, "bp", f, q)


# -- loops -------------------------------------------------------------------------

def wrap_tail(sig, loop_seconds):
    """Fold everything after the loop length back onto the start, so the loop's end
    flows into its beginning (decays and echoes carry over the seam)."""
    n = n_of(loop_seconds)
    out = array("d", sig[:n])
    if len(out) < n:
        out.extend(array("d", bytes(8 * (n - len(out)))))
    for i in range(n, len(sig)):
        out[(i - n) % n] += sig[i]
    return out


def crossfade_loop(sig, loop_seconds, fade_seconds):
    """Make a loop of a continuous texture: the overlap past the end fades into the start."""
    n, f = n_of(loop_seconds), n_of(fade_seconds)
    assert len(sig) >= n + f, "texture too short for its loop"
    out = array("d", sig[:n])
    for i in range(f):
        a = i / f
        g_in = math.sin(a * math.pi / 2)
        g_out = math.cos(a * math.pi / 2)
        out[i] = out[i] * g_in + sig[n + i] * g_out
    return out


# -- files -------------------------------------------------------------------------

def write_wav(path, sig, channels=1):
    """16-bit PCM WAV; a stereo signal is a (left, right) pair."""
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        if channels == 1:
            data = struct.pack(f"<{len(sig)}h", *(max(-32767, min(32767, int(round(v * 32767)))) for v in sig))
        else:
            left, right = sig
            inter = []
            for a, b in zip(left, right):
                inter.append(max(-32767, min(32767, int(round(a * 32767)))))
                inter.append(max(-32767, min(32767, int(round(b * 32767)))))
            data = struct.pack(f"<{len(inter)}h", *inter)
        w.writeframes(data)


def read_wav(path):
    """Reads a 16-bit PCM WAV back as a mono buffer or a (left, right) pair."""
    with wave.open(path, "rb") as w:
        ch, width, frames = w.getnchannels(), w.getsampwidth(), w.getnframes()
        if width != 2:
            raise ValueError(f"{path}: expected 16-bit samples, found {8 * width}-bit")
        raw = struct.unpack(f"<{frames * ch}h", w.readframes(frames))
    if ch == 1:
        return array("d", (v / 32767 for v in raw)), 1
    return (array("d", (v / 32767 for v in raw[0::2])), array("d", (v / 32767 for v in raw[1::2]))), 2

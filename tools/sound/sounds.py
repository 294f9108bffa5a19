"""The shop's sound effects and ambience, each a small recipe on top of synth.py.

Every recipe returns a mono buffer or a (left, right) pair. SOUNDS lists, per
sound group the game plays, its file name, how it is finished (reverb, loop),
its default volume and its mixer group.
"""

import math
import random

import synth as s
from synth import RATE

NOTE_INDEX = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def note(name):
    """'A4' = 440 Hz; sharps with '#', flats with 'b' ('F#4', 'Bb3')."""
    letter, rest = name[0], name[1:]
    semis = NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def stereo_of(mono, width=0.0):
    if width == 0:
        return mono, s.scale(mono, 1.0)
    return s.pan(mono, -width)[0], s.pan(mono, width)[1]


def spread(parts):
    """Mix (signal, at, gain, pan) parts into one stereo pair."""
    out = (s.zeros(0.01), s.zeros(0.01))
    for sig, at, gain, position in parts:
        s.stereo_add(out, s.pan(sig, position), at, gain)
    return out


# -- start-up, notices, UI -----------------------------------------------------------

def bell_climb():
    parts = []
    for i, n in enumerate(["C5", "E5", "G5"]):
        b = s.bell(note(n), 2.4, 0.9)
        parts.append((b, i * 0.2, 0.5, -0.4 + 0.4 * i))
        # the "voice": a soft sung vowel under each bell
        v = s.mul(s.bandpass(s.tone(note(n) / 2, 1.6, "saw", vibrato=0.008), 800, 2.0), s.env_swell(1.6, 0.3))
        v = s.add(v, s.mul(s.bandpass(s.tone(note(n) / 2, 1.6, "saw", vibrato=0.008), 1150, 3.0),
                           s.env_swell(1.6, 0.3)), 0, 0.6)
        parts.append((v, i * 0.2 + 0.02, 0.5, 0.4 - 0.4 * i))
    return spread(parts)


def notice():
    sig = s.zeros(0.9)
    s.add(sig, s.bell(note("G5"), 0.9, 0.5), 0, 0.5)
    s.add(sig, s.bell(note("D6"), 0.8, 0.5), 0.11, 0.5)
    return sig


def ui_click():
    rng = random.Random(3)
    sig = s.scale(s.noise_burst(0.05, 2400, 2.0, rng, 0.006), 1.0)
    s.add(sig, s.mul(s.tone(1400, 0.05), s.env_perc(0.05, 0.0005, 0.008)), 0, 0.5)
    return sig


def door_bell():
    sig = s.zeros(1.0)
    s.add(sig, s.bell(note("E6"), 0.9, 0.7), 0, 0.6)
    s.add(sig, s.bell(note("C6"), 0.8, 0.7), 0.14, 0.5)
    return sig


def cardboard_drop():
    rng = random.Random(11)
    sig = s.zeros(0.8)
    for at, g in ((0.0, 1.0), (0.07, 0.6), (0.13, 0.45), (0.21, 0.3), (0.3, 0.2)):
        hit = s.lowpass(s.noise_burst(0.12, 700 + rng.uniform(-150, 250), 0.9, rng, 0.03), 1800)
        s.add(sig, hit, at, g)
        s.add(sig, s.thump(0.1, 160, 90, 0.03), at, g * 0.6)
    return sig


# -- coins, paper, boxes ----------------------------------------------------------------

def coin_cling():
    rng = random.Random(5)
    sig = s.zeros(0.8)
    for i in range(6):
        f = rng.uniform(3200, 5200)
        ring = s.partials(f, 0.5, [(1, 1, 0.12), (1.52, 0.6, 0.08), (2.4, 0.3, 0.05)], attack=0.0005)
        s.add(sig, ring, i * rng.uniform(0.035, 0.07), rng.uniform(0.4, 0.8))
    return sig


def paper_rustle(seconds, rng, crinkles=14, centre=3500):
    sig = s.zeros(seconds)
    for _ in range(crinkles):
        at = rng.uniform(0, seconds - 0.08)
        s.add(sig, s.noise_burst(0.06, rng.uniform(centre * 0.6, centre * 1.4), 1.5, rng, 0.015), at,
              rng.uniform(0.3, 1.0))
    body = s.mul(s.bandpass(s.noise(seconds, rng), centre * 0.7, 0.7), s.env_swell(seconds, 0.35))
    return s.add(sig, body, 0, 0.35)


def open_map():
    return paper_rustle(0.9, random.Random(21), 18, 3200)


def take_order():
    rng = random.Random(23)
    sig = paper_rustle(0.35, rng, 6, 4000)
    s.add(sig, s.scale(s.pluck(note("A5"), 0.5, 0.7), 0.6), 0.16)
    s.add(sig, s.scale(s.pluck(note("E6"), 0.5, 0.7), 0.5), 0.26)
    return sig


def open_box():
    rng = random.Random(29)
    # the lid's hinge creaks: a slow buzzing tone with a wandering resonance
    creak = s.tone(lambda t: 55 + 25 * t + 10 * math.sin(TAU_ * 3 * t), 0.55, "saw")
    creak = s.bandpass(creak, lambda t: 900 + 600 * math.sin(t * 9), 4.0)
    creak = s.mul(creak, s.env_swell(0.55, 0.4))
    sig = s.scale(creak, 1.2)
    s.add(sig, s.thump(0.25, 140, 70, 0.06), 0.55, 0.9)
    s.add(sig, s.lowpass(s.noise_burst(0.1, 500, 0.8, rng, 0.03), 1500), 0.55, 0.5)
    return sig


TAU_ = 2 * math.pi


# -- the workshop ------------------------------------------------------------------------

def anvil_cling(pitch=1.0, seed=31):
    rng = random.Random(seed)
    sig = s.metal_ring(1180 * pitch, 0.9, 0.3)
    s.add(sig, s.noise_burst(0.03, 5000, 0.8, rng, 0.004), 0, 0.8)
    s.add(sig, s.thump(0.08, 300, 120, 0.02), 0, 0.5)
    return sig


def hammer_complete():
    sig = s.zeros(1.4)
    s.add(sig, anvil_cling(1.0, 32), 0, 0.7)
    s.add(sig, anvil_cling(1.335, 33), 0.16, 0.7)
    for i, n in enumerate(["C6", "E6", "G6", "C7"]):
        s.add(sig, s.bell(note(n), 0.7, 0.4), 0.32 + i * 0.06, 0.22)
    return sig


def forge_fire_texture(seconds, seed=41):
    rng = random.Random(seed)
    roar = s.lowpass(s.lowpass(s.noise(seconds, rng), 380, 0.9), 500)
    # slow breathing of the flames
    roar = s.mul(roar, [0.7 + 0.3 * math.sin(TAU_ * 0.35 * i / RATE) * math.sin(TAU_ * 0.13 * i / RATE + 1)
                        for i in range(len(roar))])
    sig = s.scale(roar, 2.2)
    t = 0.0
    while t < seconds - 0.05:
        t += rng.expovariate(14)
        if t >= seconds - 0.05:
            break
        c = s.noise_burst(0.03, rng.uniform(1500, 5000), 1.2, rng, rng.uniform(0.002, 0.006))
        s.add(sig, c, t, rng.uniform(0.15, 0.6))
    return sig


def forge_fire():
    return s.crossfade_loop(forge_fire_texture(7.0), 6.0, 1.0)


def bellows_blow():
    rng = random.Random(43)
    puff = s.bandpass(s.noise(0.55, rng), lambda t: 500 + 900 * t, 0.8)
    puff = s.mul(puff, s.env_adsr(0.55, 0.06, 0.15, 0.6, 0.3))
    sig = s.scale(puff, 1.4)
    s.add(sig, s.mul(s.lowpass(s.noise(0.55, rng), 200), s.env_adsr(0.55, 0.05, 0.2, 0.5, 0.3)), 0, 1.5)
    s.add(sig, s.thump(0.12, 120, 70, 0.04), 0.0, 0.3)
    return sig


def pour_sizzle():
    rng = random.Random(47)
    dur = 1.8
    sizzle = s.mul(s.highpass(s.noise(dur, rng), 3500), s.env_adsr(dur, 0.15, 0.3, 0.7, 0.9))
    sig = s.scale(sizzle, 0.6)
    # glugs of the pour
    t = 0.05
    while t < 0.9:
        f = rng.uniform(180, 320)
        g = s.mul(s.tone(lambda x, f=f: f * (1 + 0.8 * x / 0.08), 0.08), s.env_perc(0.08, 0.005, 0.03))
        s.add(sig, g, t, 0.5)
        t += rng.uniform(0.07, 0.13)
    for _ in range(40):
        s.add(sig, s.noise_burst(0.02, rng.uniform(2500, 6000), 2, rng, 0.003), rng.uniform(0.1, 1.6),
              rng.uniform(0.1, 0.4))
    return sig


def axe_hit():
    rng = random.Random(53)
    sig = s.thump(0.35, 220, 70, 0.08)
    s.add(sig, s.noise_burst(0.12, 1800, 0.9, rng, 0.025), 0, 1.0)
    s.add(sig, s.noise_burst(0.2, 900, 1.0, rng, 0.05), 0.03, 0.6)
    # the split: a dry crack and the halves falling
    s.add(sig, s.noise_burst(0.05, 3200, 1.5, rng, 0.008), 0.06, 0.7)
    s.add(sig, s.thump(0.15, 150, 80, 0.04), 0.32, 0.45)
    s.add(sig, s.thump(0.15, 170, 90, 0.04), 0.38, 0.35)
    return sig


def axe_miss():
    rng = random.Random(59)
    sig = s.scale(s.thump(0.3, 160, 60, 0.07), 0.9)
    s.add(sig, s.lowpass(s.noise_burst(0.15, 600, 0.8, rng, 0.04), 1200), 0, 0.7)
    # a dull wobbling "bonk" of the handle
    wob = s.mul(s.tone(lambda t: 190 - 60 * t, 0.45, "tri", vibrato=0.06, vib_rate=14), s.env_perc(0.45, 0.005, 0.15))
    s.add(sig, wob, 0.02, 0.35)
    return sig


def grinding_stroke():
    rng = random.Random(61)
    dur = 0.55
    scrape = s.bandpass(s.noise(dur, rng), lambda t: 3000 + 1500 * math.sin(t * 11), 2.0)
    am = [0.6 + 0.4 * math.sin(TAU_ * 38 * i / RATE) for i in range(s.n_of(dur))]
    scrape = s.mul(s.mul(scrape, am), s.env_adsr(dur, 0.03, 0.1, 0.8, 0.25))
    sig = s.scale(scrape, 1.5)
    for _ in range(18):
        s.add(sig, s.noise_burst(0.015, rng.uniform(5000, 8000), 3, rng, 0.002), rng.uniform(0.02, 0.45), 0.3)
    return sig


def making_loop():
    """Sawing and light hammering at the workbench, two seconds that loop."""
    rng = random.Random(67)
    dur = 2.0
    sig = s.zeros(dur + 0.4)
    for k in range(4):
        stroke = s.bandpass(s.noise(0.42, rng), 2600 if k % 2 == 0 else 2100, 1.8)
        teeth = [0.5 + 0.5 * abs(math.sin(TAU_ * 22 * i / RATE)) for i in range(len(stroke))]
        stroke = s.mul(s.mul(stroke, teeth), s.env_swell(0.42, 0.5))
        s.add(sig, stroke, k * 0.5, 0.8)
    for at in (0.25, 0.75, 1.25, 1.5, 1.75):
        s.add(sig, s.scale(s.metal_ring(1500 + rng.uniform(-80, 80), 0.3, 0.08), 0.35), at)
        s.add(sig, s.thump(0.1, 260, 140, 0.025), at, 0.4)
    return s.wrap_tail(sig, dur)


# -- music-box cues: xylophone, brass, drums ---------------------------------------------

def xylo_phrase(notes, step=0.12, tail=0.8, low=False):
    sig = s.zeros(step * len(notes) + tail)
    for i, n in enumerate(notes):
        s.add(sig, s.xylophone(note(n), 0.9 if not low else 1.1), i * step, 0.6)
    return sig


def stereo_phrase(mono, width=0.25):
    # a touch of width: the right channel a few milliseconds late
    delay = s.n_of(0.006)
    right = s.array("d", bytes(8 * delay)) + mono
    left = s.fit(mono, s.length(right))
    return s.scale(left, 1 - width * 0.3), s.scale(right, 1 - width * 0.3)


def brass_fanfare(notes, step=0.16, last=0.9, bright=1.0):
    """notes: list of (name, beats); harmony in fourths under the melody."""
    total = sum(b for _, b in notes) * step + last
    left, right = s.zeros(total), s.zeros(total)
    t = 0.0
    for i, (n, beats) in enumerate(notes):
        d = beats * step if i < len(notes) - 1 else last
        lead = s.brass(note(n), d + 0.05, bright)
        s.add(left, lead, t, 0.55)
        s.add(right, lead, t + 0.004, 0.5)
        low = s.brass(note(n) * 0.75, d + 0.05, bright * 0.7)
        s.add(left, low, t, 0.25)
        s.add(right, low, t, 0.35)
        t += beats * step
    return left, right


def drum_roll(pattern, step=0.12, rng=None):
    """pattern: string of 'T' (low tom), 't' (high tom), 'k' (frame drum tap), '.' (rest)."""
    rng = rng or random.Random(71)
    sig = s.zeros(len(pattern) * step + 0.6)
    for i, c in enumerate(pattern):
        at = i * step
        if c == "T":
            s.add(sig, s.thump(0.5, 150, 75, 0.16), at, 0.9)
            s.add(sig, s.lowpass(s.noise_burst(0.08, 400, 0.8, rng, 0.02), 900), at, 0.3)
        elif c == "t":
            s.add(sig, s.thump(0.4, 230, 130, 0.12), at, 0.7)
        elif c == "k":
            s.add(sig, s.noise_burst(0.08, 1800, 1.0, rng, 0.02), at, 0.5)
            s.add(sig, s.thump(0.1, 300, 200, 0.02), at, 0.3)
    return sig


def tribal_win(level_up):
    if level_up:
        drums = drum_roll("T.t.T.tttT...T", 0.11)
        horn = brass_fanfare([("G4", 2), ("C5", 2), ("E5", 2), ("G5", 3), ("E5", 1), ("G5", 1), ("C6", 4)], 0.11, 1.1)
        at = 0.44
    else:
        drums = drum_roll("T.tT.t.T", 0.11)
        horn = brass_fanfare([("C5", 2), ("E5", 1), ("G5", 2), ("C6", 3)], 0.11, 0.8)
        at = 0.22
    left, right = s.pan(drums, -0.2)
    s.add(left, horn[0], at)
    s.add(right, horn[1], at)
    return left, right


def horn_call(notes, step=0.2, last=0.8):
    left, right = brass_fanfare(notes, step, last, 0.8)
    return left, right


def adventure_complete():
    left, right = horn_call([("D5", 2), ("A5", 1), ("D6", 3)], 0.14, 0.9)
    b = s.bell(note("D6"), 1.4, 0.6)
    s.add(left, b, 0.5, 0.25)
    s.add(right, b, 0.52, 0.25)
    return left, right


def shimmer(f0, f1, seconds, count=16, seed=73, gain=0.35):
    """A glissando of little bells, for runes, treasure and magic."""
    rng = random.Random(seed)
    left, right = s.zeros(seconds + 0.8), s.zeros(seconds + 0.8)
    for i in range(count):
        t = seconds * i / count
        f = f0 * (f1 / f0) ** (i / max(1, count - 1)) * rng.uniform(0.98, 1.02)
        b = s.partials(f, 0.7, [(1, 1, 0.25), (2.76, 0.3, 0.1), (5.4, 0.15, 0.05)])
        l_, r_ = s.pan(b, rng.uniform(-0.8, 0.8))
        s.add(left, l_, t, gain)
        s.add(right, r_, t, gain)
    return left, right


def treasure():
    left, right = shimmer(note("C6"), note("C8"), 0.8, 18, 79, 0.3)
    coins = coin_cling()
    s.add(left, coins, 0.2, 0.5)
    s.add(right, coins, 0.24, 0.5)
    return left, right


def bling():
    b = s.bell(note("E7"), 0.9, 0.8)
    s.add(b, s.bell(note("B7"), 0.6, 0.5), 0.05, 0.6)
    return b


def rune_used():
    left, right = shimmer(note("A5"), note("A7"), 0.5, 10, 83, 0.35)
    pad = s.mul(s.tone(note("A4"), 1.2, "tri", vibrato=0.01), s.env_swell(1.2, 0.25))
    s.add(left, pad, 0, 0.25)
    s.add(right, pad, 0, 0.25)
    return left, right


def whoosh_snap():
    rng = random.Random(89)
    dur = 0.35
    w = s.bandpass(s.noise(dur, rng), lambda t: 600 + 7000 * (t / dur) ** 2, 1.4)
    w = s.mul(w, s.env_swell(dur, 0.8))
    sig = s.scale(w, 1.2)
    s.add(sig, s.noise_burst(0.04, 4500, 1.0, rng, 0.005), dur - 0.03, 1.0)
    s.add(sig, s.thump(0.08, 500, 200, 0.015), dur - 0.03, 0.5)
    return sig


# -- magic ------------------------------------------------------------------------------

def airy_pad(chord, seconds, seed=97):
    left, right = s.zeros(seconds), s.zeros(seconds)
    env = s.env_swell(seconds, 0.45)
    for i, n in enumerate(chord):
        v = s.mul(s.tone(note(n), seconds, "tri", vibrato=0.004, vib_rate=4 + i * 0.7), env)
        l_, r_ = s.pan(v, -0.6 + 1.2 * i / max(1, len(chord) - 1))
        s.add(left, l_, 0, 0.22)
        s.add(right, r_, 0, 0.22)
    return left, right


def spell_flyby():
    rng = random.Random(101)
    dur = 2.2
    air = s.bandpass(s.noise(dur, rng), lambda t: 500 + 3000 * math.sin(math.pi * t / dur), 1.2)
    air = s.mul(air, s.env_swell(dur, 0.5))
    left, right = s.pan_moving(air, -0.9, 0.9)
    pl, pr = airy_pad(["D4", "A4", "F5", "C6"], dur)
    return s.add(left, pl, 0, 1.0), s.add(right, pr, 0, 1.0)


def spell_thrust():
    rng = random.Random(103)
    dur = 1.5
    zap = s.mul(s.bandpass(s.noise(dur, rng), lambda t: 1200 + 5000 * min(1, t / 0.25), 2.0), s.env_perc(dur, 0.01, 0.25))
    left, right = s.pan(s.scale(zap, 0.8), 0.0)
    sl, sr = shimmer(note("E6"), note("E7"), 0.3, 8, 107, 0.25)
    s.add(left, sl, 0.02)
    s.add(right, sr, 0.02)
    pl, pr = airy_pad(["E4", "B4", "G#5"], dur, 109)
    s.add(left, pl, 0, 0.6)
    s.add(right, pr, 0, 0.6)
    return left, right


def bending_climb():
    dur = 1.5
    f = lambda t: 180 * 2 ** (2.2 * (t / dur) ** 1.3)  # noqa: E731
    lead = s.lowpass(s.tone(f, dur, "saw", vibrato=0.015, vib_rate=6), lambda t: 800 + 3500 * t / dur, 2.0)
    lead = s.mul(lead, s.env_adsr(dur, 0.05, 0.2, 0.8, 0.35))
    sub = s.mul(s.tone(lambda t: f(t) / 2, dur, "tri"), s.env_adsr(dur, 0.05, 0.2, 0.8, 0.35))
    mono = s.add(s.scale(lead, 0.7), sub, 0, 0.3)
    return s.pan_moving(mono, -0.5, 0.5)


# -- the street ----------------------------------------------------------------------------

def birdsong():
    rng = random.Random(113)
    sig = s.zeros(2.6)
    t = 0.0
    phrase = [(0.09, 3800, 5200), (0.09, 3800, 5200), (0.14, 5600, 3400), (0.05, 4200, 4600)] * 2
    phrase += [(0.04, 4800, 5600)] * 6 + [(0.25, 5200, 3000)]
    for dur, f0, f1 in phrase:
        f = lambda x, d=dur, a=f0, b=f1: a + (b - a) * x / d  # noqa: E731
        chirp = s.mul(s.tone(f, dur, vibrato=0.03, vib_rate=rng.uniform(30, 60)), s.env_swell(dur, 0.3))
        s.add(sig, chirp, t, rng.uniform(0.5, 0.9))
        t += dur + rng.uniform(0.02, 0.06)
    return sig


def village_texture(seconds, seed=127):
    rng = random.Random(seed)
    left, right = s.zeros(seconds), s.zeros(seconds)
    # a far-off murmur of voices, and wind along the street
    for side, out in ((0, left), (1, right)):
        r = random.Random(seed + side)
        murmur = s.bandpass(s.noise(seconds, r), 450, 0.8)
        wobble = [0.55 + 0.25 * math.sin(TAU_ * (0.23 + 0.05 * side) * i / RATE)
                  + 0.2 * math.sin(TAU_ * (0.71 + 0.1 * side) * i / RATE + side) for i in range(len(murmur))]
        s.add(out, s.mul(murmur, wobble), 0, 0.5)
        wind = s.lowpass(s.noise(seconds, r), 250)
        s.add(out, wind, 0, 0.8)
    # distant footsteps, a cart's wheels, a hammer somewhere down the lane
    t = 0.5
    while t < seconds - 1:
        kind = rng.random()
        position = rng.uniform(-0.8, 0.8)
        if kind < 0.5:
            for k in range(rng.randint(3, 6)):
                step = s.lowpass(s.noise_burst(0.07, 900, 1.0, rng, 0.015), 1500)
                l_, r_ = s.pan(step, position)
                s.add(left, l_, t + k * 0.42, 0.12)
                s.add(right, r_, t + k * 0.42, 0.12)
        elif kind < 0.75:
            for k in range(8):
                clack = s.lowpass(s.noise_burst(0.05, 600, 1.2, rng, 0.01), 1000)
                l_, r_ = s.pan(clack, position)
                s.add(left, l_, t + k * 0.19, 0.08)
                s.add(right, r_, t + k * 0.19, 0.08)
        else:
            for k in range(3):
                ring = s.lowpass(s.metal_ring(1300, 0.4, 0.12), 2500)
                l_, r_ = s.pan(ring, position)
                s.add(left, l_, t + k * 0.6, 0.05)
                s.add(right, r_, t + k * 0.6, 0.05)
        t += rng.uniform(2.0, 4.0)
    return s.fit(left, seconds), s.fit(right, seconds)


def village():
    left, right = village_texture(22.0)
    return s.crossfade_loop(left, 20.0, 2.0), s.crossfade_loop(right, 20.0, 2.0)


def visitor_jingle():
    """A short music-box cadence announcing a special visitor."""
    sig = s.zeros(1.8)
    melody = [("G5", 0), ("E5", 0.14), ("C5", 0.28), ("D5", 0.42), ("G4", 0.56), ("C5", 0.76)]
    for n, at in melody:
        s.add(sig, s.partials(note(n), 1.0, [(1, 1, 0.5), (2, 0.25, 0.3), (3, 0.1, 0.2), (4.2, 0.05, 0.1)]), at, 0.5)
    for n in ("C4", "E4", "G4"):
        s.add(sig, s.pluck(note(n), 1.0, 0.4), 0.76, 0.3)
    return stereo_phrase(sig)


def make_success():
    left, right = stereo_phrase(xylo_phrase(["C5", "E5", "G5", "C6"], 0.08, 0.9))
    sl, sr = shimmer(note("C7"), note("G7"), 0.25, 6, 131, 0.2)
    s.add(left, sl, 0.3)
    s.add(right, sr, 0.3)
    return left, right


# name of the group: (file, recipe, channels, finishing, volume, loop, mixer group)
# finishing: None (dry), or a reverberance 0..100 for sox's reverb.
SOUNDS = [
    ("PUZZLE_Success_Bell_Voice_Three_Note_Climb_Wet_stereo", "start_bell_climb", bell_climb, 2, 60, 0.8, False, "SFX"),
    ("Village_Sound", "village_ambience", village, 2, None, 0.45, True, "BGM"),
    ("ANIMAL_Bird_Singing_Spring_mono", "bird_song", birdsong, 1, 25, 0.4, False, "SFX"),
    ("CARDBOARD_Drop_Pieces_mono", "cardboard_drop", cardboard_drop, 1, None, 0.8, False, "SFX"),
    ("Notice_Sound", "notice", notice, 1, 20, 0.7, False, "SFX"),
    ("UI_Click", "ui_click", ui_click, 1, None, 0.6, False, "SFX"),
    ("Customer_Greeting", "customer_greeting", door_bell, 1, 20, 0.7, False, "SFX"),
    ("Making_Sound", "making_loop", making_loop, 1, None, 0.7, True, "SFX"),
    ("Make_Success", "make_success", make_success, 2, 30, 0.8, False, "SFX"),
    ("Forge_Fire_Sound", "forge_fire_loop", forge_fire, 1, None, 1.0, True, "SFX"),
    ("Forge_Blow_Sound", "forge_blow", bellows_blow, 1, None, 0.8, False, "SFX"),
    ("Pot_Complete_Sound", "pot_pour", pour_sizzle, 1, 15, 0.8, False, "SFX"),
    ("Hammer_Cling", "hammer_cling", anvil_cling, 1, 15, 0.8, False, "SFX"),
    ("Hammer_Complete", "hammer_complete", hammer_complete, 1, 30, 0.8, False, "SFX"),
    ("Grinding_Stroke", "grinding_stroke", grinding_stroke, 1, None, 0.7, False, "SFX"),
    ("Axe_Success", "axe_success", axe_hit, 1, 10, 0.9, False, "SFX"),
    ("Axe_Failed", "axe_failed", axe_miss, 1, 10, 0.9, False, "SFX"),
    ("MAGIC_SPELL_Flyby_Whoosh_Airy_Pad_stereo", "enchant_start", spell_flyby, 2, 50, 0.8, False, "SFX"),
    ("MAGIC_SPELL_Distinct_Thrust_Bright_Pad_Subtle_stereo", "enchant_resolve", spell_thrust, 2, 40, 0.8, False, "SFX"),
    ("MUSIC_EFFECT_Solo_Xylophone_Positive_12_stereo", "xylophone_positive_12",
     lambda: stereo_phrase(xylo_phrase(["C5", "E5", "G5", "C6", "E6"], 0.1)), 2, 25, 0.8, False, "SFX"),
    ("MUSIC_EFFECT_Solo_Xylophone_Negative_15_stereo", "xylophone_negative_15",
     lambda: stereo_phrase(xylo_phrase(["E5", "C5", "A4", "F4"], 0.14, 1.0)), 2, 25, 0.8, False, "SFX"),
    ("MUSIC_EFFECT_Solo_Xylophone_Positive_06_stereo", "xylophone_positive_06",
     lambda: stereo_phrase(xylo_phrase(["G5", "D6"], 0.12)), 2, 25, 0.8, False, "SFX"),
    ("MUSIC_EFFECT_Solo_Xylophone_Negative_02_stereo", "xylophone_negative_02",
     lambda: stereo_phrase(xylo_phrase(["D5", "A4"], 0.16)), 2, 25, 0.8, False, "SFX"),
    ("PUZZLE_Success_Xylophone_2_Two_Note_Decline_Low_Dry_stereo", "xylophone_decline_low",
     lambda: stereo_phrase(xylo_phrase(["G3", "D3"], 0.2, 1.1, low=True)), 2, None, 0.7, False, "SFX"),
    ("Order_TakeOder", "order_take", take_order, 1, 10, 0.8, False, "SFX"),
    ("Adventure_Start", "adventure_start", lambda: horn_call([("C5", 2), ("G5", 1), ("C6", 3)], 0.15, 0.8), 2, 35,
     0.8, False, "SFX"),
    ("Adventure_Complete", "adventure_complete", adventure_complete, 2, 35, 0.8, False, "SFX"),
    ("Adventure_Rune", "adventure_rune", rune_used, 2, 35, 0.8, False, "SFX"),
    ("Coin_Cling", "coin_cling", coin_cling, 1, 10, 0.8, False, "SFX"),
    ("Tribal Win 1", "tribal_win_1", lambda: tribal_win(True), 2, 30, 0.9, False, "SFX"),
    ("Tribal Win 2", "tribal_win_2", lambda: tribal_win(False), 2, 30, 0.9, False, "SFX"),
    ("MAGIC_SPELL_Bending_Synth_Climb_stereo", "skill_reset_climb", bending_climb, 2, 40, 0.7, False, "SFX"),
    ("PUZZLE_Success_Brass_Fanfare_Wet_stereo", "brass_fanfare_wet",
     lambda: brass_fanfare([("C5", 1), ("E5", 1), ("G5", 1), ("C6", 2), ("G5", 1), ("C6", 4)], 0.13, 1.0, 0.8), 2,
     65, 0.8, False, "SFX"),
    ("PUZZLE_Success_Brass_Fanfare_Bright_Wet_stereo", "brass_fanfare_bright_wet",
     lambda: brass_fanfare([("G5", 1), ("G5", 1), ("G5", 1), ("C6", 3), ("E6", 1), ("G6", 4)], 0.12, 1.0, 1.3), 2,
     60, 0.8, False, "SFX"),
    ("Open_Map", "open_map", open_map, 1, None, 0.8, False, "SFX"),
    ("Treasure", "treasure", treasure, 2, 40, 0.8, False, "SFX"),
    ("Open_Box", "open_box", open_box, 1, 10, 0.8, False, "SFX"),
    ("Bling", "bling", bling, 1, 30, 0.7, False, "SFX"),
    ("WHOOSH_Bright_Snap_mono", "whoosh_snap", whoosh_snap, 1, None, 0.8, False, "SFX"),
    ("Item Store 1 LOOP END", "visitor_jingle", visitor_jingle, 2, 35, 0.8, False, "SFX"),
]

"""Small SVG writing kit shared by Anvilheart's art generators.

Everything the game draws is SVG rasterised at run time by SDL2_image's built-in
rasteriser, so the kit only ever emits the subset that rasteriser understands:
rect, circle, ellipse, line, polyline, polygon, path, g with a transform,
fill/stroke/opacity attributes and linear/radial gradients. Opacity is always put
on the shapes themselves (never on groups), because group opacity is not
multiplied down by the rasteriser.
"""

import math
import os
import random

# The shop's palette: warm timber, grey stone, forge orange, deep evening blue.
PAL = {
    "ink": "#2b1a12",          # outline brown-black used by every drawing
    "ink_soft": "#4a2e20",
    "wood_dark": "#4a2e1f",
    "wood": "#6e4328",
    "wood_mid": "#8a5632",
    "wood_light": "#a8703f",
    "wood_hi": "#c98f55",
    "plank": "#7a4e2d",
    "plank_b": "#875833",
    "plank_c": "#6f4528",
    "plaster": "#e3cb9c",
    "plaster_shade": "#c9ad7c",
    "plaster_dark": "#a88c5e",
    "stone": "#8c8375",
    "stone_b": "#9b9283",
    "stone_c": "#7b7366",
    "stone_dark": "#5a544c",
    "mortar": "#4d463e",
    "brick": "#9a4a32",
    "brick_b": "#ad5738",
    "brick_c": "#86402c",
    "fire_deep": "#c8401a",
    "fire": "#ff7a22",
    "fire_mid": "#ffa03a",
    "fire_hi": "#ffd36e",
    "fire_white": "#fff4c4",
    "glow": "#ffb347",
    "night_top": "#141b3a",
    "night": "#1f2b58",
    "night_mid": "#2f3f78",
    "night_low": "#4d5a93",
    "dusk": "#c9786a",
    "iron": "#8a94a0",
    "iron_dark": "#4d5560",
    "iron_hi": "#c6ced6",
    "steel": "#aeb8c2",
    "gold": "#e8b23a",
    "gold_hi": "#ffe28a",
    "gold_dark": "#a8741c",
    "silver": "#c7ccd4",
    "silver_hi": "#f2f5f8",
    "silver_dark": "#858c96",
    "bronze": "#c07a3e",
    "bronze_hi": "#e8ae74",
    "bronze_dark": "#7e4a22",
    "parchment": "#f0dfb4",
    "parchment_shade": "#d9c08a",
    "leaf": "#5d8a3a",
    "leaf_dark": "#3f6428",
    "magic": "#7fd6ff",
    "magic_deep": "#5a3fc0",
    "cloth_red": "#b8432f",
    "cloth_green": "#5d8a3a",
    "cloth_blue": "#3f6ea8",
    "cloth_mustard": "#d9a43b",
    "cloth_purple": "#7d4f9a",
    "shadow": "#1a0f0a",
}

# Rarity colours exactly as the item tooltip uses them (ItemQuality 0..5).
RARITY = [
    ("poor", "#9d9d9d"),
    ("common", "#ffffff"),
    ("uncommon", "#1eff00"),
    ("rare", "#0070ff"),
    ("epic", "#a335ee"),
    ("legendary", "#ff8000"),
]


def fmt(v):
    """Numbers with at most one decimal keep the files small and stable."""
    if isinstance(v, float):
        r = round(v, 1)
        if r == int(r):
            return str(int(r))
        return f"{r:.1f}"
    return str(v)


def pct(v):
    """Bounding-box fractions written as percentages: the run-time rasteriser reads a
    bare number in a gradient as pixels even in bounding-box units."""
    return fmt(float(v) * 100) + "%"


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


def mix(c1, c2, t):
    """Blend two #rrggbb colours; t = 0 gives c1, t = 1 gives c2."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    c = [round(a[i] + (b[i] - a[i]) * t) for i in range(3)]
    return "#" + "".join(f"{max(0, min(255, x)):02x}" for x in c)


def shade(c, t):
    """Darken (t < 0) or lighten (t > 0) a colour towards black or white."""
    return mix(c, "#000000", -t) if t < 0 else mix(c, "#ffffff", t)


class Svg:
    """One SVG document built element by element."""

    def __init__(self, width, height, view_box=None):
        self.width = width
        self.height = height
        self.view_box = view_box or (0, 0, width, height)
        self.defs = []
        self.body = []
        self.depth = 0
        self._ids = set()

    # -- elements -------------------------------------------------------------
    @staticmethod
    def _attrs(attrs):
        out = []
        for k, v in attrs.items():
            if v is None:
                continue
            k = k.rstrip("_").replace("_", "-")
            if isinstance(v, (int, float)):
                v = fmt(v)
            out.append(f'{k}="{v}"')
        return " ".join(out)

    def el(self, tag, **attrs):
        self.body.append("  " * (self.depth + 1) + f"<{tag} {self._attrs(attrs)}/>")

    def open(self, transform=None, **attrs):
        if transform:
            attrs["transform"] = transform
        a = self._attrs(attrs)
        self.body.append("  " * (self.depth + 1) + (f"<g {a}>" if a else "<g>"))
        self.depth += 1

    def close(self):
        self.depth -= 1
        self.body.append("  " * (self.depth + 1) + "</g>")

    def rect(self, x, y, w, h, **a):
        self.el("rect", x=x, y=y, width=w, height=h, **a)

    def circle(self, cx, cy, r, **a):
        self.el("circle", cx=cx, cy=cy, r=r, **a)

    def ellipse(self, cx, cy, rx, ry, **a):
        self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **a)

    def line(self, x1, y1, x2, y2, **a):
        self.el("line", x1=x1, y1=y1, x2=x2, y2=y2, **a)

    def poly(self, points, **a):
        self.el("polygon", points=pts(points), **a)

    def polyline(self, points, **a):
        a.setdefault("fill", "none")
        self.el("polyline", points=pts(points), **a)

    def path(self, d, **a):
        self.el("path", d=d, **a)

    # -- gradients ------------------------------------------------------------
    def _new_id(self, base):
        i, name = 1, base
        while name in self._ids:
            i += 1
            name = f"{base}{i}"
        self._ids.add(name)
        return name

    def lin(self, base, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
        gid = self._new_id(base)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = (lambda v: fmt(v)) if user else pct
        s = [f'<linearGradient id="{gid}" x1="{c(x1)}" y1="{c(y1)}" x2="{c(x2)}" y2="{c(y2)}"{units}>']
        for st in stops:
            op = f' stop-opacity="{fmt(st[2])}"' if len(st) > 2 else ""
            s.append(f'  <stop offset="{fmt(st[0])}" stop-color="{st[1]}"{op}/>')
        s.append("</linearGradient>")
        self.defs.append("\n    ".join(s))
        return f"url(#{gid})"

    def rad(self, base, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        gid = self._new_id(base)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = (lambda v: fmt(v)) if user else pct
        s = [f'<radialGradient id="{gid}" cx="{c(cx)}" cy="{c(cy)}" r="{c(r)}"{units}>']
        for st in stops:
            op = f' stop-opacity="{fmt(st[2])}"' if len(st) > 2 else ""
            s.append(f'  <stop offset="{fmt(st[0])}" stop-color="{st[1]}"{op}/>')
        s.append("</radialGradient>")
        self.defs.append("\n    ".join(s))
        return f"url(#{gid})"

    # -- output ---------------------------------------------------------------
    def text(self):
        vb = " ".join(fmt(v) for v in self.view_box)
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(self.width)}" '
               f'height="{fmt(self.height)}" viewBox="{vb}">']
        if self.defs:
            out.append("  <defs>")
            out.extend("    " + d for d in self.defs)
            out.append("  </defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def write(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())


# -- painterly helpers -----------------------------------------------------------

def wobble(points, rng, amount=1.5):
    """Nudge each corner a little so flat shapes look cut by hand."""
    return [(x + rng.uniform(-amount, amount), y + rng.uniform(-amount, amount)) for x, y in points]


def rounded_blob(cx, cy, rx, ry, rng, n=10, jitter=0.12):
    """A closed smooth lump (ore, rocks, bushes) as a path of quadratic curves."""
    p = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rng.uniform(-jitter, jitter)
        p.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return smooth_closed(p)


def smooth_closed(p):
    """Closed path through the midpoints of p, using p as control points."""
    n = len(p)
    mids = [((p[i][0] + p[(i + 1) % n][0]) / 2, (p[i][1] + p[(i + 1) % n][1]) / 2) for i in range(n)]
    d = f"M{fmt(mids[-1][0])} {fmt(mids[-1][1])}"
    for i in range(n):
        c = p[i]
        m = mids[i]
        d += f" Q{fmt(c[0])} {fmt(c[1])} {fmt(m[0])} {fmt(m[1])}"
    return d + "Z"


def rrect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{fmt(x + r)} {fmt(y)}H{fmt(x + w - r)}Q{fmt(x + w)} {fmt(y)} {fmt(x + w)} {fmt(y + r)}"
            f"V{fmt(y + h - r)}Q{fmt(x + w)} {fmt(y + h)} {fmt(x + w - r)} {fmt(y + h)}"
            f"H{fmt(x + r)}Q{fmt(x)} {fmt(y + h)} {fmt(x)} {fmt(y + h - r)}"
            f"V{fmt(y + r)}Q{fmt(x)} {fmt(y)} {fmt(x + r)} {fmt(y)}Z")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def ngon(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + 360 * i / n)),
             cy + r * math.sin(math.radians(rot + 360 * i / n))) for i in range(n)]


def arc_sector(cx, cy, r0, r1, a0, a1):
    """Ring sector path between radii r0 < r1 and angles a0 < a1 (degrees, clockwise from +x)."""
    def p(r, a):
        return cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
    large = 1 if (a1 - a0) > 180 else 0
    x0, y0 = p(r1, a0)
    x1, y1 = p(r1, a1)
    x2, y2 = p(r0, a1)
    x3, y3 = p(r0, a0)
    d = f"M{fmt(x0)} {fmt(y0)}A{fmt(r1)} {fmt(r1)} 0 {large} 1 {fmt(x1)} {fmt(y1)}"
    if r0 > 0:
        d += f"L{fmt(x2)} {fmt(y2)}A{fmt(r0)} {fmt(r0)} 0 {large} 0 {fmt(x3)} {fmt(y3)}Z"
    else:
        d += f"L{fmt(cx)} {fmt(cy)}Z"
    return d


def soft_shadow(svg, cx, cy, rx, ry, opacity=0.35):
    svg.ellipse(cx, cy, rx, ry, fill=PAL["shadow"], opacity=opacity)


def glow(svg, cx, cy, r, color=None, strength=0.55, name="glow"):
    """A round light pool that fades to nothing (lanterns, the forge mouth)."""
    color = color or PAL["glow"]
    g = svg.rad(name, [(0, color, strength), (0.45, color, strength * 0.45), (1, color, 0)])
    svg.circle(cx, cy, r, fill=g)


def rng_for(name):
    """Deterministic randomness per drawing, so regenerating changes nothing."""
    return random.Random(sum((i + 1) * ord(ch) for i, ch in enumerate(name)))

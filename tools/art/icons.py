"""Item, monster, mercenary and quest icons, drawn from the catalogue.

For every entry of content/catalogue/*.json the icon named by its "icon" field
is drawn on a 128 x 128 canvas from a family of shapes chosen by the entry's
kind: a material's category (ore, ingot, formed part, tree, wood, leather,
cloth, gem, reagent, stone, rune, scroll), a weapon's or armour piece's
EquipType, a monster's body type, a mercenary's class or a quest's kind. The
entry's "tint" (metal, wood or colour) paints it; its Quality adds a glow from
Rare up. Words in the item's name pick variants inside a family (a broadsword
is wider than a shortsword, a hauberk is mail, a kite shield is pointed).
"""

import json
import math
import os
import re
import sys

from svgkit import Svg, PAL, RARITY, fmt, mix, shade, star_points, ngon, rrect_path, glow, rng_for, \
    rounded_blob, smooth_closed
import ui

INK = PAL["ink"]
SW = 3.5   # outline width of every icon
QUALITY = {name: i for i, (name, _) in enumerate(RARITY)}
QUALITY.update({n.capitalize(): i for n, i in list(QUALITY.items())})

# Base colours of every tint the catalogue uses; light and dark shades derive from them.
TINTS = {
    # metals
    "copper": "#c8743e", "iron": "#8a939c", "silver": "#c3cad3", "cobalt": "#3f6fc0", "gold": "#e8b23a",
    "mithril": "#8fd0d0", "starmetal": "#5a4aa8", "adamantite": "#3f7a55", "orichalcum": "#e0702e",
    # woods
    "oak": "#a8703f", "maple": "#c9863e", "ebony": "#3e2e2c",
    # leathers and colours
    "rawhide": "#d2b07e", "leather": "#8a5230", "tan": "#d2b07e", "brown": "#8a5230", "darkbrown": "#5e3a22",
    "umber": "#6e4a30", "green": "#4f9a4a", "crimson": "#a8283a", "scarlet": "#d8402a", "cream": "#efe3c4",
    "grey": "#9a9a9a", "straw": "#d8c070", "slate": "#5e6a7a", "violet": "#9a5ad0", "blue": "#2e6ad8",
    "emerald": "#22a86a", "red": "#d02a3a", "white": "#eef2f8", "clear": "#d8eef6", "lime": "#9ad83a",
    "ivory": "#f0e8d0", "olive": "#7a8a3a", "black": "#3a3440", "orange": "#f08a2a", "charcoal": "#4a4a50",
    "bone": "#e8dcc0", "rose": "#e88aa8", "indigo": "#3a3a8a", "amber": "#e8a030", "cyan": "#4ad8e8",
    "flame": "#ff7a22", "ice": "#a8e0f8", "yellow": "#f0d030", "pale": "#d8dce8", "tawny": "#c8903e",
    "parchment": "#f0dfb4",
    # metal straight from the fire, for the parts shown on the anvil
    "hot": "#ffa63d",
}
WOODS = {"oak", "maple", "ebony"}
SOFT = {"rawhide", "leather"}


class Paint:
    """The shades of one tint."""

    def __init__(self, tint):
        self.tint = tint
        base = TINTS[tint]
        self.base = base
        self.light = shade(base, 0.35)
        self.hi = shade(base, 0.65)
        self.dark = shade(base, -0.38)
        self.deep = shade(base, -0.6)


def metal_grad(svg, p, horizontal=True):
    if horizontal:
        return svg.lin("metal", [(0, p.light), (0.45, p.hi), (0.55, p.base), (1, p.dark)], x2=1, y2=0)
    return svg.lin("metal", [(0, p.hi), (0.4, p.light), (0.6, p.base), (1, p.dark)])


def o(**kw):
    """Outline attributes shared by every icon shape."""
    kw.setdefault("stroke", INK)
    kw.setdefault("stroke_width", SW)
    kw.setdefault("stroke_linejoin", "round")
    return kw


def shine(svg, x1, y1, x2, y2, w=3, op=0.65):
    svg.line(x1, y1, x2, y2, stroke="#ffffff", stroke_width=w, opacity=op, stroke_linecap="round")


def handle(svg, x, y0, y1, w=9, wood=None):
    wood = wood or Paint("oak")
    svg.rect(x - w / 2, y0, w, y1 - y0, rx=w / 2, **o(fill=wood.base))
    for yy in range(int(y0) + 8, int(y1) - 4, 9):
        svg.line(x - w / 2 + 1, yy, x + w / 2 - 1, yy + 3, stroke=wood.dark, stroke_width=2)


def diagonal(svg):
    """Weapons lie corner to corner, tip up and to the right, a little larger to fill the corner."""
    svg.open("rotate(45 64 64) translate(64 64) scale(1.1) translate(-64 -64)")


# -- rarity ----------------------------------------------------------------------------------

def rarity_back(svg, q):
    if q >= 3:
        color = RARITY[q][1]
        g = svg.rad("aura", [(0, color, 0.55 if q >= 4 else 0.35), (0.6, color, 0.18), (1, color, 0)])
        svg.circle(64, 64, 62, fill=g)


def rarity_front(svg, q):
    if q >= 3:
        svg.poly(star_points(104, 22, 10, 3, 4), fill="#ffffff", **o(stroke_width=1.5))
    if q >= 5:
        svg.poly(star_points(22, 100, 7, 2.2, 4), fill="#ffffff", **o(stroke_width=1.2))
        svg.poly(star_points(110, 96, 5, 1.8, 4), fill="#fff3c0")


# -- materials -------------------------------------------------------------------------------

def ore(svg, p, name):
    rng = rng_for(name)
    rock = "#7a7268"
    svg.path(rounded_blob(64, 70, 46, 38, rng, 9, 0.14), **o(fill=rock))
    svg.path(rounded_blob(60, 64, 36, 28, rng, 8, 0.12), fill=shade(rock, 0.12))
    for _ in range(6):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(6, 26)
        x, y = 62 + math.cos(a) * d, 68 + math.sin(a) * d * 0.8
        svg.poly(ngon(x, y, rng.uniform(6, 10), 5, rng.uniform(0, 70)), fill=p.light, stroke=INK,
                 stroke_width=2, stroke_linejoin="round")
        svg.poly(ngon(x - 1, y - 1, 3, 4, 20), fill=p.hi)
    svg.path("M34 56 Q40 44 54 40", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.35, stroke_linecap="round")


def ingot(svg, p, name):
    g = metal_grad(svg, p, False)
    svg.poly([(18, 74), (34, 50), (110, 50), (112, 76), (96, 100), (14, 98)], **o(fill=p.dark))
    svg.poly([(34, 50), (110, 50), (96, 74), (18, 74)], **o(fill=g))
    svg.poly([(18, 74), (96, 74), (96, 100), (14, 98)], **o(fill=p.base))
    svg.poly([(96, 74), (110, 50), (112, 76), (96, 100)], **o(fill=p.dark))
    shine(svg, 40, 56, 98, 56)
    svg.line(24, 80, 88, 80, stroke=p.light, stroke_width=2)


def part(svg, p, name):
    kind = next((k for k in ("blade", "hilt", "plate", "rod", "head", "rings") if k in name), "plate")
    g = metal_grad(svg, p)
    if kind == "blade":
        diagonal(svg)
        svg.path("M56 108 V30 L64 10 L72 30 V108 Z", **o(fill=g))
        svg.line(64, 20, 64, 104, stroke=p.dark, stroke_width=2)
        svg.rect(58, 106, 12, 14, rx=2, **o(fill=p.dark))
        svg.close()
    elif kind == "hilt":
        diagonal(svg)
        svg.rect(34, 44, 60, 12, rx=5, **o(fill=g))
        handle(svg, 64, 56, 100, 12, Paint("leather"))
        svg.circle(64, 106, 9, **o(fill=p.light))
        svg.rect(58, 20, 12, 26, rx=2, **o(fill=p.base))
        svg.close()
    elif kind == "plate":
        svg.path("M24 34 Q64 20 104 34 L100 96 Q64 112 28 96 Z", **o(fill=g))
        svg.path("M32 40 Q64 28 96 40", fill="none", stroke=p.hi, stroke_width=3)
        for x, y in ((34, 44), (94, 44), (36, 90), (92, 90)):
            svg.circle(x, y, 3.5, fill=p.dark, stroke=INK, stroke_width=1.5)
    elif kind == "rod":
        diagonal(svg)
        svg.rect(55, 12, 18, 104, rx=8, **o(fill=g))
        for y in (30, 98):
            svg.rect(52, y, 24, 8, rx=3, **o(fill=p.dark, stroke_width=2.5))
        svg.close()
    elif kind == "head":
        svg.path("M18 46 H110 V84 H18 Z", **o(fill=g))
        svg.rect(54, 40, 20, 50, rx=3, **o(fill=p.dark))
        svg.ellipse(64, 65, 6, 12, fill=INK)
        shine(svg, 24, 52, 104, 52)
    else:  # rings
        for x, y in ((44, 48), (84, 48), (44, 86), (84, 86), (64, 67)):
            svg.circle(x, y, 17, fill="none", stroke=INK, stroke_width=11)
            svg.circle(x, y, 17, fill="none", stroke=p.light, stroke_width=6)


def tree_log(svg, p, name):
    svg.path("M14 60 L96 30 Q118 36 112 58 L30 90 Z", **o(fill=p.base))
    for k in range(3):
        svg.path(f"M{30 + k * 24} {fmt(80 - k * 9)} L{fmt(96 - (2 - k) * 4)} {fmt(40 + k * 5)}", fill="none",
                 stroke=p.dark, stroke_width=2.5)
    svg.ellipse(24, 75, 16, 20, **o(fill=shade(p.base, 0.55)))
    svg.ellipse(24, 75, 10, 13, fill="none", stroke=p.base, stroke_width=2)
    svg.ellipse(24, 75, 4, 5, fill=p.base)
    # a leafy twig still on the log
    svg.path("M80 36 Q86 16 100 12", fill="none", stroke=PAL["wood"], stroke_width=4, stroke_linecap="round")
    for x, y, a in ((100, 12, 30), (90, 20, -40)):
        svg.open(f"rotate({a} {x} {y})")
        svg.ellipse(x, y, 7, 12, **o(fill=PAL["leaf"], stroke_width=2))
        svg.close()


def wood_pieces(svg, p, name):
    if "branch" in name:
        for k, (x0, y0, x1, y1) in enumerate(((18, 96, 110, 40), (20, 66, 104, 100))):
            svg.line(x0, y0, x1, y1, stroke=INK, stroke_width=13, stroke_linecap="round")
            svg.line(x0, y0, x1, y1, stroke=p.base, stroke_width=8, stroke_linecap="round")
            mx, my = (x0 + x1) / 2, (y0 + y1) / 2
            svg.line(mx, my, mx + 10, my - 22 + k * 40, stroke=INK, stroke_width=9, stroke_linecap="round")
            svg.line(mx, my, mx + 10, my - 22 + k * 40, stroke=p.base, stroke_width=5, stroke_linecap="round")
        svg.ellipse(100, 30, 8, 5, **o(fill=PAL["leaf"], stroke_width=2))
        return
    # split planks, stacked
    for k, y in enumerate((84, 62, 40)):
        x = 16 + (k % 2) * 6
        svg.poly([(x, y), (x + 88, y - 10), (x + 96, y + 8), (x + 8, y + 18)], **o(fill=shade(p.base, 0.1 * k)))
        svg.poly([(x + 88, y - 10), (x + 96, y + 8), (x + 100, y + 2), (x + 92, y - 14)], **o(fill=shade(p.base, 0.4),
                                                                                                stroke_width=2.5))
        svg.line(x + 14, y + 6, x + 80, y - 2, stroke=p.dark, stroke_width=2)


def leather_hide(svg, p, name):
    if "strap" in name:
        for k in range(3):
            y = 40 + k * 22
            svg.path(f"M16 {y} Q64 {y - 14} 112 {y} V{y + 12} Q64 {y - 2} 16 {y + 12} Z", **o(fill=shade(p.base, 0.08 * k)))
            for x in range(28, 108, 16):
                svg.circle(x, y + 6 - 7 * math.sin((x - 16) / 96 * math.pi), 1.8, fill=p.dark)
        svg.rect(92, 36, 18, 14, rx=3, **o(fill=PAL["gold"], stroke_width=2.5))
        return
    d = ("M28 22 Q44 30 64 24 Q84 30 100 22 Q104 40 96 50 Q112 64 104 80 Q98 96 104 108 Q84 100 64 106 "
         "Q44 100 24 108 Q30 96 24 80 Q16 64 32 50 Q24 40 28 22 Z")
    svg.path(d, **o(fill=p.base))
    svg.path("M40 40 Q64 32 88 40 Q96 64 88 90 Q64 96 40 90 Q32 64 40 40 Z", fill=p.light, opacity=0.45)
    for x, y in ((44, 50), (70, 62), (52, 80), (78, 86)):
        svg.line(x, y, x + 10, y + 7, stroke=p.dark, stroke_width=2, stroke_linecap="round")
    if p.tint in ("green", "crimson", "scarlet"):   # scaled hides of beasts and dragons
        for y in range(44, 96, 12):
            for x in range(44 + (y // 12 % 2) * 6, 90, 12):
                svg.path(f"M{x - 5} {y}q5 7 10 0", fill="none", stroke=p.dark, stroke_width=2)


def cloth(svg, p, name):
    if "cord" in name:
        for r in (40, 30, 20):
            svg.circle(64, 64, r, fill="none", stroke=INK, stroke_width=11)
            svg.circle(64, 64, r, fill="none", stroke=p.base, stroke_width=6)
        svg.path("M100 70 Q112 96 96 110", fill="none", stroke=INK, stroke_width=9, stroke_linecap="round")
        svg.path("M100 70 Q112 96 96 110", fill="none", stroke=p.base, stroke_width=5, stroke_linecap="round")
        return
    # a bolt of cloth: roll at the back, a length folded out in front
    svg.path("M20 40 H96 V92 H20 Z", **o(fill=p.base))
    svg.ellipse(96, 66, 14, 26, **o(fill=p.light))
    svg.ellipse(96, 66, 5, 9, fill=p.dark)
    svg.path("M20 92 L10 112 H84 L96 92 Z", **o(fill=p.light))
    svg.line(20, 40, 20, 92, stroke=p.dark, stroke_width=3)
    for y in (52, 64, 76):
        svg.line(26, y, 88, y, stroke=p.dark, stroke_width=1.5, opacity=0.6)
    if "silk" in name:
        svg.path("M28 46 Q60 40 86 50", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.6,
                 stroke_linecap="round")
    if "felt" in name or "wool" in name:
        for x in range(30, 90, 12):
            svg.circle(x, 100, 2, fill=p.dark)


def gem(svg, p, name):
    if "shard" in name:
        svg.poly([(56, 12), (80, 36), (88, 98), (60, 118), (40, 92), (44, 34)], **o(fill=p.base))
        svg.poly([(56, 12), (80, 36), (62, 60), (44, 34)], fill=p.hi)
        svg.poly([(62, 60), (88, 98), (60, 118)], fill=p.dark)
        glow(svg, 64, 64, 50, p.light, 0.3, "shardglow")
        return
    if name == "amber":
        svg.path(rounded_blob(64, 66, 40, 34, rng_for(name), 9, 0.12), **o(fill=p.base))
        svg.path("M48 56 q8 -6 14 2 q-4 8 -14 -2 Z", fill=p.dark, opacity=0.7)
        shine(svg, 44, 46, 58, 40, 4)
        return
    top, mid, bot = 30, 52, 108
    outline = [(34, top), (94, top), (114, mid), (64, bot), (14, mid)]
    svg.poly(outline, **o(fill=p.base))
    svg.poly([(34, top), (94, top), (80, mid), (48, mid)], fill=p.hi)
    svg.poly([(14, mid), (34, top), (48, mid)], fill=p.light)
    svg.poly([(94, top), (114, mid), (80, mid)], fill=p.base)
    svg.poly([(14, mid), (48, mid), (64, bot)], fill=p.light, opacity=0.8)
    svg.poly([(80, mid), (114, mid), (64, bot)], fill=p.dark)
    svg.poly(outline, fill="none", **o())
    svg.line(14, mid, 114, mid, stroke=INK, stroke_width=2)
    svg.poly(star_points(44, 38, 6, 2, 4), fill="#ffffff")


REAGENT_SHAPES = [("fang", "fang"), ("talon", "fang"), ("feather", "feather"), ("wing", "wing"), ("bone", "bone"),
                  ("scale", "scale"), ("heart", "heart"), ("eye", "eye"), ("sac", "sac"), ("gel", "sac"),
                  ("powder", "pouch"), ("salt", "pouch"), ("dust", "pouch")]


def reagent(svg, p, name):
    shape = next((s for k, s in REAGENT_SHAPES if k in name), "flask")
    if shape == "flask":
        svg.path("M54 16 H74 V42 Q104 54 104 82 Q104 112 64 112 Q24 112 24 82 Q24 54 54 42 Z",
                 **o(fill="#dfeef2"))
        svg.path("M28 80 Q64 68 100 80 Q100 108 64 108 Q28 108 28 80 Z", fill=p.base)
        svg.path("M28 80 Q64 68 100 80", fill="none", stroke=p.light, stroke_width=3)
        svg.rect(50, 10, 28, 12, rx=3, **o(fill=PAL["wood_light"], stroke_width=3))
        shine(svg, 38, 66, 44, 56, 4)
        for x, y in ((56, 92), (74, 86), (66, 100)):
            svg.circle(x, y, 3, fill=p.hi, opacity=0.8)
    elif shape == "pouch":
        svg.path("M40 44 Q20 60 24 88 Q30 112 64 112 Q98 112 104 88 Q108 60 88 44 Z", **o(fill="#b08858"))
        svg.path("M40 44 Q64 54 88 44 L82 30 Q64 40 46 30 Z", **o(fill="#c49a68"))
        svg.path("M42 46 Q64 56 86 46", fill="none", stroke=PAL["cloth_red"], stroke_width=4)
        svg.path("M46 30 Q64 10 82 30 Q64 38 46 30 Z", **o(fill=p.base, stroke_width=2.5))
        for x, y in ((56, 24), (70, 22), (64, 28)):
            svg.circle(x, y, 3, fill=p.light)
    elif shape == "fang":
        svg.path("M38 16 Q76 20 90 64 Q96 92 80 116 Q74 84 58 62 Q42 42 38 16 Z", **o(fill=p.base))
        svg.path("M46 24 Q72 32 82 62", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.6,
                 stroke_linecap="round")
        svg.path("M30 14 Q40 8 50 16 L44 26 Z", **o(fill="#b07a5a", stroke_width=2.5))
    elif shape == "feather":
        svg.path("M100 14 Q60 20 36 64 Q24 90 28 112 Q52 100 76 70 Q104 40 100 14 Z", **o(fill=p.base))
        svg.path("M100 14 Q70 60 28 112", fill="none", stroke=p.dark, stroke_width=3)
        for k in range(5):
            x = 84 - k * 11
            y = 34 + k * 14
            svg.line(x, y, x - 16, y - 4, stroke=p.light, stroke_width=2)
        if p.tint == "flame":
            glow(svg, 64, 64, 56, PAL["fire"], 0.35, "phoenix")
    elif shape == "wing":
        svg.path("M16 40 Q56 20 112 30 Q104 46 110 58 Q94 56 90 72 Q76 64 70 82 Q58 70 48 84 Q36 62 16 40 Z",
                 **o(fill=p.base))
        for x1, y1 in ((90, 72), (70, 82), (48, 84)):
            svg.line(22, 42, x1, y1, stroke=p.light, stroke_width=2.5)
    elif shape == "bone":
        diagonal(svg)
        svg.rect(54, 26, 20, 76, rx=6, **o(fill=p.base))
        for y in (24, 104):
            svg.circle(52, y, 12, **o(fill=p.base))
            svg.circle(76, y, 12, **o(fill=p.base))
        svg.rect(56, 26, 16, 76, fill=p.base)
        shine(svg, 60, 32, 60, 96, 3, 0.5)
        svg.close()
    elif shape == "scale":
        for x, y, s in ((48, 40, 1), (80, 50, 1), (60, 76, 1.1)):
            svg.path(f"M{x - 22 * s} {y}Q{x} {y - 30 * s} {x + 22 * s} {y}Q{x + 18 * s} {y + 30 * s} {x} {y + 40 * s}"
                     f"Q{x - 18 * s} {y + 30 * s} {x - 22 * s} {y}Z", **o(fill=p.base))
            svg.path(f"M{x} {y - 14 * s}V{y + 30 * s}", stroke=p.light, stroke_width=2.5)
    elif shape == "heart":
        svg.path("M64 112 C20 84 12 50 34 34 C48 24 60 32 64 44 C68 32 80 24 94 34 C116 50 108 84 64 112 Z",
                 **o(fill=p.base))
        svg.path("M60 40 Q56 20 70 12", fill="none", stroke=INK, stroke_width=8, stroke_linecap="round")
        svg.path("M60 40 Q56 20 70 12", fill="none", stroke=p.dark, stroke_width=4, stroke_linecap="round")
        shine(svg, 32, 50, 42, 40, 4)
    elif shape == "eye":
        svg.circle(64, 64, 44, **o(fill="#f4f0e0"))
        svg.circle(64, 64, 30, **o(fill=p.base, stroke_width=2.5))
        svg.ellipse(64, 64, 8, 24, fill=INK)
        svg.circle(52, 50, 7, fill="#ffffff", opacity=0.8)
    else:  # sac and gel: a soft glossy blob
        svg.path(rounded_blob(64, 72, 44, 36, rng_for(name), 8, 0.1), **o(fill=p.base))
        svg.ellipse(50, 58, 12, 7, fill="#ffffff", opacity=0.5)
        svg.circle(80, 82, 5, fill=p.light, opacity=0.8)


def stone(svg, p, name):
    if "whetstone" in name:
        svg.poly([(16, 70), (84, 36), (112, 50), (44, 86)], **o(fill=shade(p.base, 0.3)))
        svg.poly([(16, 70), (44, 86), (44, 104), (16, 88)], **o(fill=p.dark))
        svg.poly([(44, 86), (112, 50), (112, 68), (44, 104)], **o(fill=p.base))
        shine(svg, 30, 70, 80, 44, 3, 0.4)
        return
    if "shard" in name:
        gem(svg, p, "obsidian shard")
        return
    svg.path(rounded_blob(64, 68, 44, 36, rng_for(name), 7, 0.18), **o(fill=p.base))
    svg.path("M40 50 L58 60 L52 80 M74 44 L70 64 L92 76", fill="none", stroke=p.dark, stroke_width=2.5)
    if "lode" in name:
        for x, y in ((30, 30), (98, 34)):
            svg.path(f"M{x} {y} q6 -8 12 0", fill="none", stroke=PAL["magic"], stroke_width=3)


def rune_stone(svg, p, name):
    glow(svg, 64, 64, 60, PAL["magic"], 0.45, "runeglow")
    svg.path("M64 10 L104 32 L108 84 L66 116 L22 94 L18 38 Z", **o(fill="#4a5f8a"))
    svg.path("M64 10 L104 32 L64 46 L18 38 Z", **o(fill="#6a82b0", stroke_width=2.5))
    svg.polyline([(48, 58), (64, 92), (80, 58)], stroke=PAL["magic"], stroke_width=7, stroke_linecap="round",
                 stroke_linejoin="round")
    svg.line(64, 62, 64, 76, stroke=PAL["magic"], stroke_width=7, stroke_linecap="round")


def scroll(svg, p, name, seal=None, seal_color=PAL["cloth_red"]):
    svg.path("M26 28 H92 Q100 28 100 36 V98 Q100 108 110 108 H40 Q30 108 30 98 V36 Q30 28 26 28 Z",
             **o(fill=PAL["parchment"]))
    svg.rect(16, 20, 84, 16, rx=8, **o(fill=PAL["parchment_shade"]))
    svg.circle(20, 28, 8, **o(fill=PAL["parchment"], stroke_width=2.5))
    svg.path("M100 100 Q100 116 112 114 Q118 108 110 100 Z", **o(fill=PAL["parchment_shade"], stroke_width=2.5))
    for y in (50, 62, 74):
        svg.line(42, y, 88, y, stroke=PAL["wood_light"], stroke_width=3, stroke_linecap="round")
    cx, cy = 80, 92
    svg.poly(ngon(cx, cy, 17, 10), **o(fill=seal_color, stroke_width=3))
    svg.circle(cx, cy, 10, fill="none", stroke=shade(seal_color, 0.3), stroke_width=2)
    if seal:
        seal(svg, cx, cy)
    else:
        svg.poly(star_points(cx, cy, 7, 3, 4), fill=PAL["magic"])
        glow(svg, 60, 64, 56, PAL["magic"], 0.25, "scrollglow")


# -- weapons ---------------------------------------------------------------------------------

def wood_for(p):
    return p if p.tint in WOODS else Paint("oak")


def sword(svg, p, name):
    wide = 1.5 if "broad" in name or "great" in name else 1.0
    length = 70 if "short" in name else (90 if "long" in name or "great" in name or "dawn" in name else 80)
    curved = "sabre" in name or "falchion" in name
    g = metal_grad(svg, p)
    diagonal(svg)
    top = 96 - length
    w = 8 * wide
    if curved:
        svg.path(f"M{64 - w} 96 V{top + 30} Q{64 - w} {top} {64 + w + 10} {top - 4} Q{64 + w} {top + 20} {64 + w} "
                 f"{top + 34} V96 Z", **o(fill=g))
    else:
        svg.path(f"M{64 - w} 96 V{top + 12} L64 {top} L{64 + w} {top + 12} V96 Z", **o(fill=g))
        svg.line(64, top + 10, 64, 92, stroke=p.dark, stroke_width=2)
    if "rune" in name or "dawn" in name:
        for y in range(top + 24, 90, 14):
            svg.poly(ngon(64, y, 3.5, 4, 0), fill=PAL["magic"] if "rune" in name else PAL["gold_hi"])
    hilt = Paint("gold") if "dawn" in name or "knight" in name else p
    svg.rect(64 - 22 - w, 94, 44 + 2 * w, 9, rx=4, **o(fill=hilt.light))
    handle(svg, 64, 103, 120, 10, Paint("leather"))
    svg.circle(64, 122, 6, **o(fill=hilt.light, stroke_width=3))
    svg.close()


def axe_weapon(svg, p, name):
    small = "hatchet" in name
    double = "battle" in name or "war axe" in name or "world" in name
    g = metal_grad(svg, p)
    diagonal(svg)
    # a double head needs room on both sides: slide the whole axe back along its handle
    svg.open("translate(0 14)" if double else "translate(-16 10)")
    top = 24 if small else 16
    handle(svg, 64, top, 108, 10, wood_for(Paint("oak")))
    hs = 0.75 if small else (0.82 if double else 1.0)
    y0 = top + 4

    def blade(side):
        s = side
        if "bearded" in name:
            d = (f"M64 {y0} L{64 + s * 40 * hs} {y0 - 8} Q{64 + s * 48 * hs} {y0 + 24} {64 + s * 36 * hs} {y0 + 52}"
                 f"L64 {y0 + 30} Z")
        elif "cleaver" in name or "reaver" in name:
            d = (f"M64 {y0} H{64 + s * 44 * hs} Q{64 + s * 50 * hs} {y0 + 28} {64 + s * 44 * hs} {y0 + 48}"
                 f"H64 Z")
        else:
            d = (f"M64 {y0 + 4} Q{64 + s * 24 * hs} {y0} {64 + s * 40 * hs} {y0 - 10} Q{64 + s * 48 * hs} "
                 f"{y0 + 16} {64 + s * 40 * hs} {y0 + 42} Q{64 + s * 24 * hs} {y0 + 30} 64 {y0 + 28} Z")
        svg.path(d, **o(fill=g))
    blade(1)
    if double:
        blade(-1)
    svg.rect(58, y0 - 2, 12, 32, rx=3, **o(fill=p.dark, stroke_width=3))
    svg.close()
    svg.close()


def club(svg, p, name):
    wooden = p.tint in WOODS or "cudgel" in name or "studded" in name
    diagonal(svg)
    if "flail" in name:
        handle(svg, 64, 70, 122, 10)
        svg.rect(58, 64, 12, 8, rx=2, **o(fill=p.dark, stroke_width=2.5))
        for k in range(3):
            svg.circle(65 + k * 2, 58 - k * 7, 4, fill="none", stroke=INK, stroke_width=3)
        spiked_ball(svg, p, 72, 30, 13)
        svg.close()
        return
    if wooden:
        wood = Paint("oak") if p.tint not in WOODS else p
        svg.path("M58 122 L54 40 Q52 14 64 10 Q78 12 76 40 L70 122 Z", **o(fill=wood.base))
        svg.path("M60 30 Q64 18 70 26", fill="none", stroke=wood.light, stroke_width=3)
        if "studded" in name:
            for x, y in ((60, 30), (70, 44), (60, 56), (70, 68), (62, 82)):
                svg.circle(x, y, 4, **o(fill=p.light, stroke_width=2))
        svg.close()
        return
    handle(svg, 64, 50, 122, 10, Paint("leather"))
    if "morningstar" in name or "thunder" in name:
        spiked_ball(svg, p, 64, 32, 20)
    else:
        g = metal_grad(svg, p)
        if "flanged" in name or "mace" in name:
            for dx in (-22, 22):
                svg.poly([(64, 14), (64 + dx, 30), (64 + dx, 46), (64, 54)], **o(fill=p.light))
            svg.ellipse(64, 34, 14, 22, **o(fill=g))
        else:
            svg.rect(52, 14, 24, 40, rx=8, **o(fill=g))
            for y in (22, 36):
                svg.rect(50, y, 28, 6, rx=2, **o(fill=p.dark, stroke_width=2))
    if "thunder" in name:
        svg.polyline([(40, 8), (50, 22), (44, 24), (54, 38)], stroke=PAL["gold_hi"], stroke_width=4,
                     stroke_linecap="round", stroke_linejoin="round")
    svg.close()


def spiked_ball(svg, p, cx, cy, r):
    for i in range(8):
        a = math.radians(i * 45)
        svg.poly([(cx + math.cos(a - 0.3) * r * 0.8, cy + math.sin(a - 0.3) * r * 0.8),
                  (cx + math.cos(a) * r * 1.6, cy + math.sin(a) * r * 1.6),
                  (cx + math.cos(a + 0.3) * r * 0.8, cy + math.sin(a + 0.3) * r * 0.8)], **o(fill=p.light,
                                                                                            stroke_width=2.5))
    g = svg.rad("ball", [(0, p.hi), (0.6, p.base), (1, p.dark)], cx=0.35, cy=0.35)
    svg.circle(cx, cy, r, **o(fill=g))


def hammer_weapon(svg, p, name):
    big = "maul" in name or "crusher" in name or "earth" in name or "mountain" in name
    spike = "war" in name
    g = metal_grad(svg, p, False)
    diagonal(svg)
    svg.open("translate(0 10)")
    handle(svg, 64, 30, 112, 10)
    if "mallet" in name:
        svg.rect(40, 10, 48, 30, rx=6, **o(fill=wood_for(p).base if p.tint in WOODS else g))
    else:
        w = 60 if big else 48
        h = 34 if big else 26
        svg.rect(64 - w / 2, 12, w, h, rx=4, **o(fill=g))
        svg.rect(64 - w / 2 - 4, 10, 8, h + 4, rx=2, **o(fill=p.light, stroke_width=3))
        if spike:
            svg.poly([(64 + w / 2, 16), (64 + w / 2 + 18, 25), (64 + w / 2, 34)], **o(fill=p.light))
        else:
            svg.rect(64 + w / 2 - 4, 10, 8, h + 4, rx=2, **o(fill=p.light, stroke_width=3))
        shine(svg, 64 - w / 2 + 6, 17, 64 + w / 2 - 6, 17)
    if "mountain" in name:
        svg.poly(ngon(64, 25, 7, 6), fill=PAL["fire"], stroke=INK, stroke_width=2)
    svg.close()
    svg.close()


def dagger_weapon(svg, p, name):
    g = metal_grad(svg, p)
    diagonal(svg)
    thin = "stiletto" in name
    short = "knife" in name
    w = 5 if thin else 10
    top = 34 if short else 22
    if "kris" in name:
        pts = [(64 - w, 88)]
        for k in range(5):
            y = 88 - k * 12
            pts.append((64 - w + (6 if k % 2 else -2), y - 6))
        svg.path(f"M{64 - w} 88 Q{58 - w} 76 {66 - w} 66 Q{58 - w} 54 {66 - w} 44 Q{58 - w} 32 64 {top} "
                 f"Q{74 + w} 32 {64 + w} 44 Q{72 + w} 54 {64 + w} 66 Q{72 + w} 76 {64 + w} 88 Z", **o(fill=g))
    elif "fang" in name:
        svg.path(f"M{64 - w} 88 Q{60 - w} 50 {80} {top} Q{70 + w} 60 {64 + w} 88 Z", **o(fill=g))
    else:
        svg.path(f"M{64 - w} 88 V{top + 14} L64 {top} L{64 + w} {top + 14} V88 Z", **o(fill=g))
        svg.line(64, top + 10, 64, 84, stroke=p.dark, stroke_width=1.5)
    guard = Paint("gold") if "gilded" in name or "whisper" in name else p
    svg.rect(46, 86, 36, 8, rx=4, **o(fill=guard.light))
    handle(svg, 64, 94, 116, 10, Paint("ebony") if "whisper" in name else Paint("leather"))
    svg.circle(64, 118, 5.5, **o(fill=guard.light, stroke_width=3))
    svg.close()


def bow(svg, p, name):
    wood = p if p.tint in WOODS else Paint("oak")
    metal = None if p.tint in WOODS else p
    curve = 44 if "long" in name or "war" in name or "siege" in name or "sky" in name else 34
    recurve = "recurve" in name
    diagonal(svg)
    if recurve:
        d = f"M60 8 Q50 10 54 20 Q{64 + curve} 64 54 108 Q50 118 60 120"
    else:
        d = f"M58 8 Q{64 + curve} 64 58 120"
    svg.path(d, fill="none", stroke=INK, stroke_width=12, stroke_linecap="round")
    svg.path(d, fill="none", stroke=wood.base, stroke_width=7, stroke_linecap="round")
    svg.path(d.replace("M58", "M57").replace("M60", "M59"), fill="none", stroke=wood.light, stroke_width=2)
    svg.line(58, 10, 58, 118, stroke="#f0e8d0" if "shadow" not in name else "#7a5ad0", stroke_width=2.5)
    svg.rect(64 + curve * 0.5 - 6, 54, 12, 20, rx=4, **o(fill=Paint("leather").base, stroke_width=3))
    if metal:
        for y in (32, 96):
            yy = y
            xx = 58 + curve * 0.5 * (1 - ((yy - 64) / 56) ** 2) * 0.95
            svg.rect(xx - 7, yy - 4, 14, 8, rx=2, **o(fill=metal.light, stroke_width=2.5))
    # an arrow nocked across
    svg.line(20, 64, 108, 64, stroke=PAL["wood_mid"], stroke_width=3.5)
    svg.poly([(108, 58), (120, 64), (108, 70)], **o(fill=Paint("iron").light, stroke_width=2))
    svg.poly([(20, 64), (12, 57), (16, 64), (12, 71)], **o(fill=PAL["cloth_red"], stroke_width=1.5))
    svg.close()


def gun(svg, p, name):
    pistol = "pistol" in name
    flared = "blunderbuss" in name or "cannon" in name or "dragon" in name
    g = metal_grad(svg, p, False)
    wood = Paint("oak") if "gilded" not in name else Paint("ebony")
    if pistol:
        svg.path("M20 44 H100 V62 H60 L50 96 Q46 104 36 102 L28 98 Q24 94 28 86 L36 62 H20 Z", **o(fill=wood.base))
        svg.rect(24, 34, 84, 16, rx=4, **o(fill=g))
        svg.path("M52 62 Q56 78 66 66", fill="none", stroke=INK, stroke_width=3)
        svg.rect(98, 32, 10, 20, rx=3, **o(fill=p.light, stroke_width=3))
        return
    svg.open("rotate(-20 64 64)")
    svg.path("M8 70 L40 62 H116 V76 H52 L28 96 Q18 100 12 92 Z", **o(fill=wood.base))
    if flared:
        svg.path("M36 52 H104 L120 42 V76 L104 66 H36 Z", **o(fill=g))
    else:
        svg.rect(36, 56, 86, 12, rx=4, **o(fill=g))
    for x in (60, 90):
        svg.rect(x, 54, 6, 18, rx=2, **o(fill=p.dark, stroke_width=2))
    svg.path("M52 76 Q56 90 66 78", fill="none", stroke=INK, stroke_width=3)
    svg.rect(40, 48, 14, 10, rx=2, **o(fill=p.light, stroke_width=2.5))
    if "dragon" in name:
        svg.circle(118, 58, 6, fill=PAL["fire"], stroke=INK, stroke_width=2)
    svg.close()


def polearm(svg, p, name):
    g = metal_grad(svg, p)
    diagonal(svg)
    wide_head = "halberd" in name or "voulge" in name
    svg.open("translate(0 8)" if wide_head else None)
    handle(svg, 64, 30, 124 - (8 if wide_head else 0), 8, Paint("oak"))
    if "halberd" in name or "voulge" in name:
        svg.path("M64 4 L70 28 H58 Z", **o(fill=g))
        svg.path("M66 28 Q98 24 100 44 Q96 64 66 58 Z", **o(fill=g))
        svg.poly([(62, 32), (44, 40), (62, 48)], **o(fill=p.light))
    elif "glaive" in name:
        svg.path("M58 40 V20 Q60 4 76 2 Q74 24 72 40 Z", **o(fill=g))
    elif "partisan" in name:
        svg.path("M64 2 L72 30 L86 22 L74 42 H54 L42 22 L56 30 Z", **o(fill=g))
    elif "lance" in name:
        svg.path("M64 2 L78 74 H50 Z", **o(fill=g))
        svg.ellipse(64, 76, 18, 6, **o(fill=p.dark))
    else:  # spear, pike and the named ones
        length = 34 if "pike" in name or "heaven" in name else 26
        svg.path(f"M64 {4} L{72} {4 + length} L64 {12 + length} L56 {4 + length} Z", **o(fill=g))
        svg.line(64, 10, 64, 6 + length, stroke=p.dark, stroke_width=1.5)
    svg.rect(58, 38, 12, 10, rx=2, **o(fill=p.dark, stroke_width=2.5))
    if "heaven" in name:
        svg.poly(star_points(64, 20, 8, 3, 4), fill="#ffffff")
    svg.close()
    svg.close()


def staff_weapon(svg, p, name):
    wood = p if p.tint in WOODS else Paint("oak")
    metal = p if p.tint not in WOODS else Paint("gold")
    short = "wand" in name or "sceptre" in name or "focus" in name
    diagonal(svg)
    y0 = 40 if short else 20
    if short:
        svg.rect(59, y0, 10, 122 - y0, rx=4, **o(fill=metal.base if "sceptre" in name else wood.base))
    else:
        svg.path(f"M60 124 L58 {y0} Q62 {y0 - 6} 68 {y0} L68 124 Z", **o(fill=wood.base))
        svg.path(f"M61 120 L60 {y0 + 6}", stroke=wood.light, stroke_width=2)
    if "crook" in name:
        svg.path(f"M64 {y0 + 4} Q64 {y0 - 16} 80 {y0 - 16} Q94 {y0 - 14} 92 {y0 + 2}", fill="none", stroke=INK,
                 stroke_width=12, stroke_linecap="round")
        svg.path(f"M64 {y0 + 4} Q64 {y0 - 16} 80 {y0 - 16} Q94 {y0 - 14} 92 {y0 + 2}", fill="none",
                 stroke=metal.light, stroke_width=7, stroke_linecap="round")
    elif "quarter" in name:
        for y in (y0 + 10, 112):
            svg.rect(56, y, 16, 8, rx=2, **o(fill=metal.light, stroke_width=2.5))
    else:
        orb = PAL["magic"] if p.tint != "orichalcum" else PAL["fire_mid"]
        glow(svg, 64, y0 - 8, 26, orb, 0.55, "orb")
        svg.path(f"M52 {y0 + 4} Q50 {y0 - 14} 58 {y0 - 20} M76 {y0 + 4} Q78 {y0 - 14} 70 {y0 - 20}", fill="none",
                 stroke=INK, stroke_width=8, stroke_linecap="round")
        svg.path(f"M52 {y0 + 4} Q50 {y0 - 14} 58 {y0 - 20} M76 {y0 + 4} Q78 {y0 - 14} 70 {y0 - 20}", fill="none",
                 stroke=metal.light, stroke_width=4, stroke_linecap="round")
        svg.circle(64, y0 - 8, 11, **o(fill=orb, stroke_width=3))
        svg.circle(60, y0 - 12, 3.5, fill="#ffffff", opacity=0.8)
        svg.rect(54, y0 + 2, 20, 8, rx=3, **o(fill=metal.light, stroke_width=2.5))
    if "star" in name or "spire" in name:
        svg.poly(star_points(90, y0 - 10, 7, 2.5, 4), fill="#ffffff")
    svg.close()


# -- armour ----------------------------------------------------------------------------------

def soft_or_metal(svg, p):
    if p.tint in SOFT or p.tint in WOODS:
        return svg.lin("leather", [(0, p.light), (1, p.dark)])
    return metal_grad(svg, p)


def chest(svg, p, name):
    leather = p.tint in SOFT or "jerkin" in name
    mail = "mail" in name or "hauberk" in name
    fill = soft_or_metal(svg, p)
    body = ("M34 20 Q46 28 64 28 Q82 28 94 20 L116 34 L104 58 L96 54 V108 Q64 118 32 108 V54 L24 58 L12 34 Z")
    svg.path(body, **o(fill=fill if not mail else p.base))
    svg.path("M48 24 Q64 40 80 24", fill="none", stroke=INK, stroke_width=3)
    if mail:
        for y in range(40, 106, 9):
            for x in range(38 + (y // 9 % 2) * 4, 92, 9):
                svg.circle(x, y, 3.5, fill="none", stroke=p.dark, stroke_width=1.8)
        svg.path(body, fill="none", **o())
    elif leather:
        svg.line(64, 34, 64, 108, stroke=p.dark, stroke_width=2.5)
        for y in (48, 64, 80):
            svg.line(58, y, 70, y + 4, stroke=PAL["cloth_mustard"], stroke_width=2.5)
        svg.path("M36 96 Q64 104 92 96", fill="none", stroke=p.dark, stroke_width=3, stroke_dasharray="4 4")
    else:
        svg.path("M40 44 Q64 56 88 44 M40 70 Q64 80 88 70", fill="none", stroke=p.dark, stroke_width=2.5)
        shine(svg, 44, 38, 54, 96, 3, 0.5)
        if "brigandine" in name:
            for y in (52, 76, 96):
                for x in (44, 64, 84):
                    svg.circle(x, y, 3, fill=p.hi, stroke=INK, stroke_width=1.5)
    if "harness" in name or "full" in name or "aegis" in name:
        for sx in (-1, 1):
            svg.path(f"M{64 + sx * 30} 20 Q{64 + sx * 58} 22 {64 + sx * 54} 50 L{64 + sx * 36} 44 Z",
                     **o(fill=p.light))
    if "aegis" in name:
        glow(svg, 64, 62, 24, PAL["gold_hi"], 0.8, "aegis")
        svg.poly(star_points(64, 62, 12, 5, 8), fill=PAL["gold_hi"], stroke=INK, stroke_width=2)


def belt(svg, p, name):
    strap = Paint("leather") if p.tint not in SOFT else p
    wide = 30 if "girdle" in name else 22
    y = 64 - wide / 2
    svg.path(f"M6 {y + 8} Q64 {y - 6} 122 {y + 8} V{y + wide + 8} Q64 {y + wide - 6} 6 {y + wide + 8} Z",
             **o(fill=strap.base))
    svg.path(f"M10 {y + 12} Q64 {y} 118 {y + 12}", fill="none", stroke=strap.light, stroke_width=2.5)
    metal = p if p.tint not in SOFT else Paint("iron")
    g = metal_grad(svg, metal)
    svg.rect(44, y - 6, 40, wide + 12, rx=6, **o(fill=g))
    svg.rect(52, y + 2, 24, wide - 4, rx=3, **o(fill=strap.dark, stroke_width=2.5))
    svg.line(64, y + 2, 64, y + wide - 2, stroke=metal.light, stroke_width=4)
    if "war" in name or "titan" in name:
        for x in (20, 98):
            svg.rect(x - 9, y + wide, 18, 20, rx=4, **o(fill=strap.dark))
    if "girdle" in name or "war" in name:
        for x in (26, 102):
            svg.circle(x, y + wide / 2 + 4, 4, fill=metal.light, stroke=INK, stroke_width=1.5)


def boots(svg, p, name):
    leather = p.tint in SOFT
    fill = soft_or_metal(svg, p)
    for k, dx in enumerate((14, -10)):
        svg.open(f"translate({dx} {k * -6})")
        svg.path("M44 18 H74 V78 Q96 80 106 92 Q110 104 100 108 H40 Q36 108 36 100 V84 Q40 80 44 78 Z",
                 **o(fill=shade(p.base, -0.15) if k == 0 and leather else (fill if k else p.dark)))
        svg.rect(36, 104, 70, 8, rx=3, **o(fill=PAL["wood_dark"], stroke_width=3))
        if "greave" in name:
            svg.path("M44 20 H74 V66 Q59 74 44 66 Z", **o(fill=p.light))
        if "sabaton" in name:
            for x in (70, 82, 94):
                svg.path(f"M{x} {84 + (x - 70) * 0.3} q6 -2 8 8", fill="none", stroke=p.dark, stroke_width=2.5)
        if leather:
            svg.rect(42, 24, 34, 8, fill=p.dark)
        if "wind" in name:
            svg.path("M44 30 Q20 20 16 6 Q34 14 44 22", **o(fill="#ffffff", stroke_width=2.5))
        svg.close()


def bracers(svg, p, name):
    """A pair of arm guards: tapered, open at the wrist, strapped round."""
    fill = soft_or_metal(svg, p)
    strap = PAL["wood_dark"] if p.tint in SOFT else Paint("leather").base
    for k, (dx, ang) in enumerate(((-14, -14), (16, 10))):
        svg.open(f"rotate({ang} {64 + dx} 64)")
        x = 64 + dx
        svg.path(f"M{x - 22} 24 Q{x} 16 {x + 22} 24 L{x + 15} 104 Q{x} 110 {x - 15} 104 Z",
                 **o(fill=p.dark if k == 0 else fill))
        svg.ellipse(x, 22, 22, 7, **o(fill=shade(p.base, -0.5), stroke_width=3))
        for y in (46, 80):
            w = 21 - (y - 24) * 0.09
            svg.path(f"M{x - w} {y} Q{x} {y + 6} {x + w} {y}", fill="none", stroke=INK, stroke_width=8)
            svg.path(f"M{x - w} {y} Q{x} {y + 6} {x + w} {y}", fill="none", stroke=strap, stroke_width=5)
        if p.tint not in SOFT:
            shine(svg, x - 10, 32, x - 8, 96, 3, 0.5)
        if "colossus" in name and k == 1:
            svg.poly(ngon(x, 63, 7, 6), fill=PAL["fire"], stroke=INK, stroke_width=2)
        svg.close()


def gloves(svg, p, name):
    fill = soft_or_metal(svg, p)
    mitt = "mitt" in name
    svg.path("M36 112 V70 Q30 56 26 44 Q24 36 32 36 Q38 38 42 52 V26 Q42 18 50 18 Q56 18 56 26 V50 V20 Q56 12 64 12 "
             "Q72 12 72 20 V50 V24 Q72 16 80 16 Q88 16 88 24 V54 V36 Q88 30 95 30 Q102 30 102 38 V80 Q100 100 92 112 Z"
             if not mitt else
             "M36 112 V70 Q30 56 26 44 Q24 36 32 36 Q38 38 42 52 V30 Q42 14 70 14 Q102 14 102 40 V80 Q100 100 92 112 Z",
             **o(fill=fill))
    svg.rect(30, 100, 70, 18, rx=5, **o(fill=p.dark if p.tint not in SOFT else shade(p.base, -0.25)))
    if "gauntlet" in name:
        for y in (70, 84):
            svg.path(f"M42 {y} Q70 {y + 6} 100 {y}", fill="none", stroke=p.dark, stroke_width=2.5)
        for x in (49, 64, 80, 95):
            svg.line(x, 30, x, 44, stroke=p.dark, stroke_width=2)
    if "forge" in name:
        glow(svg, 66, 70, 24, PAL["fire"], 0.8, "forgehand")


def shield(svg, p, name):
    fill = soft_or_metal(svg, p)
    if "buckler" in name or "round" in name:
        r = 40 if "buckler" in name else 50
        svg.circle(64, 64, r, **o(fill=fill if p.tint not in WOODS else p.base))
        if p.tint in WOODS:
            for x in range(64 - r + 14, 64 + r - 8, 14):
                h = math.sqrt(max(0, r * r - (x - 64) ** 2)) - 3
                svg.line(x, 64 - h, x, 64 + h, stroke=p.dark, stroke_width=2)
        svg.circle(64, 64, r - 6, fill="none", stroke=Paint("iron").dark if p.tint in WOODS else p.dark,
                   stroke_width=4)
        g = svg.rad("boss", [(0, "#ffffff"), (0.5, Paint("iron").light), (1, Paint("iron").dark)], cx=0.35, cy=0.35)
        svg.circle(64, 64, r * 0.3, **o(fill=g))
        return
    if "tower" in name or "bulwark" in name or "wall" in name:
        d = "M24 10 H104 V96 Q104 110 64 120 Q24 110 24 96 Z"
    elif "kite" in name:
        d = "M24 14 Q64 2 104 14 Q104 70 64 122 Q24 70 24 14 Z"
    else:  # heater
        d = "M20 14 H108 V52 Q108 96 64 120 Q20 96 20 52 Z"
    svg.path(d, **o(fill=fill))
    svg.path(d, fill="none", stroke=p.dark, stroke_width=9, opacity=0.6, transform="translate(64 64) scale(0.86) "
             "translate(-64 -64)")
    svg.path("M64 20 V108 M30 52 H98", stroke=p.light, stroke_width=5, opacity=0.7)
    if "wall" in name or "bulwark" in name:
        for x, y in ((36, 24), (92, 24), (36, 90), (92, 90)):
            svg.circle(x, y, 4, fill=p.hi, stroke=INK, stroke_width=1.5)
    if "wall" in name:
        svg.poly(star_points(64, 58, 14, 6, 6), fill=PAL["gold_hi"], stroke=INK, stroke_width=2)


def helmet(svg, p, name):
    g = soft_or_metal(svg, p)
    svg.path("M22 84 Q20 22 64 18 Q108 22 106 84 L94 96 H34 Z", **o(fill=g))
    svg.path("M34 60 H94 V70 H70 V96 H58 V70 H34 Z", fill=INK, opacity=0.85)
    svg.path("M64 18 V52", stroke=p.light, stroke_width=6)
    svg.path("M64 18 Q76 4 92 8", fill="none", stroke=PAL["cloth_red"], stroke_width=7, stroke_linecap="round")


def necklace(svg, p, name):
    svg.path("M24 22 Q30 82 64 92 Q98 82 104 22", fill="none", stroke=INK, stroke_width=8)
    svg.path("M24 22 Q30 82 64 92 Q98 82 104 22", fill="none", stroke=p.light, stroke_width=4, stroke_dasharray="5 3")
    svg.poly([(64, 84), (80, 100), (64, 122), (48, 100)], **o(fill=PAL["cloth_red"]))
    svg.poly([(64, 88), (74, 100), (64, 112)], fill="#ffffff", opacity=0.4)


def shoulders(svg, p, name):
    g = soft_or_metal(svg, p)
    for sx in (-1, 1):
        cx = 64 + sx * 28
        svg.path(f"M{cx - 30} 80 Q{cx - 32} 30 {cx} 28 Q{cx + 32} 30 {cx + 30} 80 Q{cx} 66 {cx - 30} 80 Z",
                 **o(fill=g))
        svg.path(f"M{cx - 24} 64 Q{cx} 52 {cx + 24} 64", fill="none", stroke=p.dark, stroke_width=3)


def cloak_icon(svg, p, name):
    svg.path("M40 14 H88 Q100 50 112 112 Q64 122 16 112 Q28 50 40 14 Z", **o(fill=p.base))
    svg.path("M40 14 Q64 30 88 14", fill="none", stroke=INK, stroke_width=3)
    for x in (46, 64, 82):
        svg.path(f"M{x} 30 Q{x - 4} 70 {x - 8 + (x - 64) * 0.4} 112", fill="none", stroke=p.dark, stroke_width=2.5)
    svg.circle(64, 24, 7, **o(fill=PAL["gold"], stroke_width=2.5))


def pants(svg, p, name):
    g = soft_or_metal(svg, p)
    svg.path("M30 14 H98 L104 114 H72 L64 50 L56 114 H24 Z", **o(fill=g))
    svg.rect(28, 12, 72, 14, rx=3, **o(fill=PAL["wood_dark"], stroke_width=3))


def ring(svg, p, name):
    svg.circle(64, 72, 30, fill="none", stroke=INK, stroke_width=18)
    svg.circle(64, 72, 30, fill="none", stroke=p.light, stroke_width=11)
    svg.path("M40 58 Q50 46 64 44", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.6)
    svg.poly(ngon(64, 38, 16, 6), **o(fill=PAL["magic"]))
    svg.poly(ngon(60, 34, 5, 6), fill="#ffffff", opacity=0.7)


def trinket(svg, p, name):
    svg.line(64, 8, 64, 30, stroke=INK, stroke_width=4)
    svg.circle(64, 70, 40, **o(fill=p.light))
    svg.circle(64, 70, 30, fill="none", stroke=p.dark, stroke_width=3)
    svg.poly(star_points(64, 70, 20, 8, 6), fill=PAL["magic"], stroke=INK, stroke_width=2)


# -- monsters --------------------------------------------------------------------------------

AREA_SKY = {
    "Greenmeadow": ("#a8d878", "#5d8a3a"), "Whisperwood": ("#6a9a5a", "#2f5a2a"),
    "Deepdelve Mines": ("#8a7a6a", "#3a3028"), "Stormcrag Peaks": ("#a0aac0", "#4a5470"),
    "Frostpeak Wastes": ("#d8ecf8", "#7aa0c0"), "Mirefen Marsh": ("#8a9a6a", "#3a4a2a"),
    "Emberdeep Caldera": ("#e8884a", "#6a2a1a"),
}

MONSTER_BODY = [
    ("slime", "blob"), ("leech", "worm"), ("worm", "worm"), ("serpent", "reptile"), ("dragon", "reptile"),
    ("wyvern", "reptile"), ("wyrm", "reptile"), ("salamander", "reptile"), ("basilisk", "reptile"),
    ("spider", "spider"), ("bat", "bat"), ("harpy", "bird"), ("griffin", "bird"), ("sprite", "spirit"),
    ("imp", "spirit"), ("wraith", "spirit"), ("toad", "toad"), ("golem", "brute"), ("gargoyle", "brute"),
    ("giant", "brute"), ("ogre", "brute"), ("troll", "brute"), ("yeti", "brute"), ("treant", "brute"),
    ("kobold", "brute"), ("manticore", "beast"), ("boar", "beast"), ("bear", "beast"), ("wolf", "beast"),
    ("hound", "beast"), ("rat", "beast"),
]

MONSTER_COLOR = [
    ("green", "#7fd04a"), ("elder dragon", "#c0392b"), ("boar", "#8a5a3a"), ("bramble", "#6aa03a"),
    ("forest spider", "#3a4a2a"), ("rock", "#8a8478"), ("kobold", "#b0603a"), ("hill ogre", "#8a9a4a"),
    ("rat", "#8a7a70"), ("treant", "#7a5a3a"), ("wyvern", "#5a7a6a"), ("griffin", "#d8a040"),
    ("ice", "#b8e0f8"), ("frost troll", "#a8c8e0"), ("brown bear", "#7a4a2a"), ("snow", "#eef2f8"),
    ("frost wyrm", "#8ad0f0"), ("manticore", "#b8402a"), ("salamander", "#f08a2a"), ("dire", "#4a4a58"),
    ("fire imp", "#e0402a"), ("bat", "#5a4a6a"), ("serpent", "#3a8a80"), ("magma", "#3a2a2a"),
    ("toad", "#7a8a3a"), ("broodmother", "#4a2a5a"), ("bog troll", "#5a7a4a"), ("yeti", "#f0f0f4"),
    ("grey wolf", "#8a8a94"), ("gargoyle", "#6a6a74"), ("deep worm", "#c08a7a"), ("storm", "#5a7ab0"),
    ("basilisk", "#6a9a3a"), ("leech", "#4a3a3a"),
]


def monster_eyes(svg, x, y, r=6, glow_color=None, count=2, gap=18):
    for k in range(count):
        ex = x + (k - (count - 1) / 2) * gap
        if glow_color:
            glow(svg, ex, y, r * 2.2, glow_color, 0.7, "eyeglow")
        svg.circle(ex, y, r, fill=glow_color or "#fff6d8", stroke=INK, stroke_width=2)
        svg.circle(ex + 1, y + 1, r * 0.45, fill=INK)


def monster(svg, entry, p_color):
    name = entry["itemName"]
    body = next((b for k, b in MONSTER_BODY if k in name), "beast")
    sky = AREA_SKY.get(entry.get("Subtype"), ("#b0b0b0", "#505050"))
    g = svg.rad("area", [(0, sky[0]), (1, sky[1])], cx=0.5, cy=0.35)
    svg.circle(64, 64, 60, **o(fill=g))
    c = p_color
    lt, dk = shade(c, 0.35), shade(c, -0.35)
    fiery = any(k in name for k in ("fire", "magma", "elder dragon", "salamander", "imp"))
    eye_glow = PAL["fire_hi"] if fiery else ("#9ff0ff" if any(k in name for k in ("ice", "frost", "wraith"))
                                            else None)
    svg.open()
    if body == "blob":
        svg.path("M20 104 Q16 48 64 40 Q112 48 108 104 Q64 114 20 104 Z", **o(fill=c))
        svg.ellipse(46, 60, 10, 6, fill="#ffffff", opacity=0.5)
        monster_eyes(svg, 64, 74, 7)
        svg.path("M54 92 Q64 98 74 92", fill="none", stroke=INK, stroke_width=3)
    elif body == "worm":
        svg.path("M14 112 Q20 60 60 40 Q100 24 108 60 Q112 86 92 112 Z", **o(fill=c))
        for k in range(4):
            svg.path(f"M{30 + k * 12} {100 - k * 14} Q{52 + k * 10} {92 - k * 16} {60 + k * 12} {104 - k * 14}",
                     fill="none", stroke=dk, stroke_width=3)
        svg.circle(92, 62, 18, **o(fill=dk))
        for k in range(8):
            a = math.radians(k * 45)
            svg.poly([(92 + math.cos(a) * 9, 62 + math.sin(a) * 9), (92 + math.cos(a + 0.25) * 17,
                       62 + math.sin(a + 0.25) * 17), (92 + math.cos(a - 0.25) * 17, 62 + math.sin(a - 0.25) * 17)],
                     fill="#f4f0e0")
    elif body == "reptile":
        svg.path("M20 110 Q22 70 40 52 Q56 30 84 30 Q112 34 116 56 Q112 70 96 72 L74 78 Q62 92 64 112 Z", **o(fill=c))
        svg.path("M74 78 Q96 84 112 66", fill="none", stroke=INK, stroke_width=3)
        for x, y in ((96, 74), (104, 72)):
            svg.poly([(x, y - 2), (x + 3, y + 6), (x + 6, y - 2)], fill="#ffffff", stroke=INK, stroke_width=1)
        if "serpent" not in name and "basilisk" not in name and "salamander" not in name:
            for x in (52, 66):
                svg.path(f"M{x} 40 Q{x - 12} 14 {x - 18} 8 Q{x - 2} 20 {x + 8} 36 Z", **o(fill=lt, stroke_width=2.5))
        for k in range(4):
            svg.poly([(28 + k * 10, 78 - k * 10), (22 + k * 10, 66 - k * 10), (36 + k * 10, 72 - k * 10)],
                     fill=dk, stroke=INK, stroke_width=1.5)
        monster_eyes(svg, 82, 46, 6, eye_glow or PAL["gold_hi"], 1)
        svg.circle(108, 48, 2.5, fill=INK)
        if fiery:
            svg.path("M114 60 Q124 56 126 48 Q118 62 114 60 Z", fill=PAL["fire_mid"])
    elif body == "spider":
        for side in (-1, 1):
            for k in range(4):
                x0 = 64 + side * 16
                y0 = 70 + k * 6 - 6
                svg.polyline([(x0, y0), (x0 + side * (28 + k * 4), y0 - 26 + k * 10),
                              (x0 + side * (40 + k * 4), y0 + 26 + k * 6)], stroke=INK, stroke_width=7,
                             stroke_linecap="round", stroke_linejoin="round")
                svg.polyline([(x0, y0), (x0 + side * (28 + k * 4), y0 - 26 + k * 10),
                              (x0 + side * (40 + k * 4), y0 + 26 + k * 6)], stroke=dk, stroke_width=3.5,
                             stroke_linecap="round", stroke_linejoin="round")
        svg.ellipse(64, 92, 28, 22, **o(fill=c))
        svg.circle(64, 60, 20, **o(fill=lt))
        for k, (x, y) in enumerate(((56, 56), (72, 56), (60, 48), (68, 48))):
            svg.circle(x, y, 4 if k < 2 else 3, fill="#e03a3a", stroke=INK, stroke_width=1.2)
        svg.path("M58 72 L56 80 M70 72 L72 80", stroke=INK, stroke_width=3, stroke_linecap="round")
    elif body in ("bat", "bird"):
        wing = dk if body == "bat" else lt
        for side in (-1, 1):
            svg.path(f"M64 66 Q{64 + side * 30} 30 {64 + side * 58} 34 Q{64 + side * 50} 52 {64 + side * 54} 66 "
                     f"Q{64 + side * 40} 62 {64 + side * 38} 78 Q{64 + side * 24} 70 64 82 Z", **o(fill=wing))
        svg.ellipse(64, 76, 20, 26, **o(fill=c))
        if body == "bat":
            for side in (-1, 1):
                svg.poly([(64 + side * 6, 56), (64 + side * 16, 34), (64 + side * 18, 58)], **o(fill=c, stroke_width=2.5))
            monster_eyes(svg, 64, 68, 5, "#ff5a3a", 2, 14)
            for x in (58, 70):
                svg.poly([(x - 2, 84), (x + 2, 84), (x, 90)], fill="#ffffff")
        else:
            monster_eyes(svg, 64, 64, 5, None, 2, 14)
            svg.poly([(56, 74), (72, 74), (64, 92)], **o(fill=PAL["gold"], stroke_width=2.5))
            if "griffin" in name:
                for side in (-1, 1):
                    svg.poly([(64 + side * 8, 52), (64 + side * 18, 36), (64 + side * 18, 56)], **o(fill=lt, stroke_width=2))
    elif body == "spirit":
        svg.path("M30 110 Q26 30 64 26 Q102 30 98 110 L86 100 L76 112 L64 100 L52 112 L42 100 Z", **o(fill=c))
        if "sprite" in name:
            for x, y, a in ((40, 30, -30), (88, 30, 30), (64, 20, 0)):
                svg.open(f"rotate({a} {x} {y})")
                svg.ellipse(x, y, 8, 14, **o(fill=PAL["leaf"], stroke_width=2))
                svg.close()
        if "imp" in name:
            for side in (-1, 1):
                svg.poly([(64 + side * 18, 36), (64 + side * 30, 10), (64 + side * 30, 40)], **o(fill=dk, stroke_width=2.5))
        monster_eyes(svg, 64, 62, 7, eye_glow or "#fff6a0", 2, 22)
        svg.ellipse(64, 84, 8, 6, fill=INK)
    elif body == "toad":
        svg.path("M16 104 Q16 56 64 52 Q112 56 112 104 Q64 116 16 104 Z", **o(fill=c))
        for x in (40, 88):
            svg.circle(x, 54, 14, **o(fill=c))
            svg.circle(x, 54, 8, fill="#f0d030", stroke=INK, stroke_width=2)
            svg.rect(x - 6, 52, 12, 4, fill=INK)
        svg.path("M32 86 Q64 100 96 86", fill="none", stroke=INK, stroke_width=3.5)
        for x, y in ((50, 70), (78, 74), (64, 64)):
            svg.circle(x, y, 3.5, fill=dk)
    elif body == "brute":
        svg.path("M22 116 Q20 80 36 70 Q30 40 44 28 Q64 16 84 28 Q98 40 92 70 Q108 80 106 116 Z", **o(fill=c))
        svg.path("M44 52 Q64 44 84 52", fill="none", stroke=dk, stroke_width=7, stroke_linecap="round")
        monster_eyes(svg, 64, 60, 6, eye_glow, 2, 22)
        svg.path("M50 84 Q64 78 78 84 Q64 92 50 84 Z", fill=INK)
        if "troll" in name or "ogre" in name:
            for x in (54, 74):
                svg.poly([(x - 3, 84), (x + 3, 84), (x, 74)], fill="#f4f0e0", stroke=INK, stroke_width=1)
        if "golem" in name or "gargoyle" in name:
            svg.path("M40 36 L52 48 M80 30 L74 44 M30 92 L44 98", stroke=dk, stroke_width=3)
        if "gargoyle" in name:
            for side in (-1, 1):
                svg.poly([(64 + side * 16, 28), (64 + side * 26, 6), (64 + side * 30, 30)], **o(fill=lt, stroke_width=2.5))
        if "treant" in name:
            for x, y in ((36, 26), (64, 14), (92, 26)):
                svg.circle(x, y, 12, **o(fill=PAL["leaf"], stroke_width=2.5))
        if "yeti" in name:
            for x in range(32, 100, 10):
                svg.path(f"M{x} 104 l4 -8 l4 8", fill="none", stroke=dk, stroke_width=2)
        if "storm" in name:
            svg.polyline([(92, 10), (100, 26), (94, 28), (104, 44)], stroke=PAL["gold_hi"], stroke_width=4,
                         stroke_linecap="round", stroke_linejoin="round")
        if "kobold" in name:
            svg.rect(40, 20, 48, 14, rx=5, **o(fill=PAL["iron"], stroke_width=2.5))
            glow(svg, 64, 20, 12, PAL["fire_hi"], 0.9, "candle")
    else:  # beasts: a snouted head seen half side-on
        svg.path("M16 108 Q18 64 40 48 Q52 34 74 36 Q96 40 108 58 Q118 70 112 80 Q102 86 90 84 Q80 96 78 112 Z",
                 **o(fill=c))
        ears = [(40, 46), (62, 36)]
        for x, y in ears:
            svg.poly([(x - 8, y + 6), (x, y - 18), (x + 10, y + 4)], **o(fill=dk, stroke_width=2.5))
        svg.ellipse(108, 70, 7, 6, fill=INK)
        monster_eyes(svg, 80, 54, 5, eye_glow or ("#e8c42a" if "wolf" in name or "hound" in name else None), 1)
        svg.path("M88 84 Q100 86 110 80", fill="none", stroke=INK, stroke_width=3)
        if "boar" in name:
            svg.path("M96 82 Q104 70 100 62", fill="none", stroke="#f4f0e0", stroke_width=5, stroke_linecap="round")
        if "wolf" in name or "hound" in name or "manticore" in name:
            for x in (94, 102):
                svg.poly([(x - 2, 82), (x + 2, 82), (x, 90)], fill="#ffffff", stroke=INK, stroke_width=1)
        if "manticore" in name:
            svg.path("M24 100 Q2 60 20 30 Q30 20 34 36", fill="none", stroke=INK, stroke_width=8, stroke_linecap="round")
            svg.path("M24 100 Q2 60 20 30 Q30 20 34 36", fill="none", stroke=dk, stroke_width=4, stroke_linecap="round")
            svg.poly([(30, 28), (40, 36), (28, 40)], **o(fill="#f4f0e0", stroke_width=2))
            for k in range(5):
                svg.circle(40 + k * 6, 48 - k * 2, 8, fill=PAL["cloth_mustard"], stroke=INK, stroke_width=1.5)
        if "magma" in name:
            for x, y in ((40, 80), (60, 96), (70, 60)):
                svg.path(f"M{x} {y} l8 -6 l4 8", fill="none", stroke=PAL["fire_mid"], stroke_width=3)
    svg.close()
    svg.circle(64, 64, 60, fill="none", stroke=INK, stroke_width=SW)


# -- quests ----------------------------------------------------------------------------------

def seal_hammer(svg, cx, cy):
    svg.rect(cx - 7, cy - 7, 14, 7, rx=1.5, fill=PAL["gold_hi"])
    svg.rect(cx - 1.5, cy, 3, 9, fill=PAL["gold_hi"])


def seal_crown(svg, cx, cy):
    svg.poly([(cx - 8, cy + 5), (cx - 8, cy - 5), (cx - 4, cy), (cx, cy - 7), (cx + 4, cy), (cx + 8, cy - 5),
              (cx + 8, cy + 5)], fill=PAL["gold_hi"])


def seal_heart(svg, cx, cy):
    svg.path(f"M{cx} {cy + 7} C{cx - 10} {cy} {cx - 8} {cy - 8} {cx} {cy - 3} C{cx + 8} {cy - 8} {cx + 10} {cy} "
             f"{cx} {cy + 7} Z", fill=PAL["gold_hi"])


def seal_rune(svg, cx, cy):
    svg.poly(star_points(cx, cy, 8, 3, 4), fill=PAL["magic"])


def seal_flag(svg, cx, cy):
    svg.rect(cx - 6, cy - 8, 2.5, 16, fill=PAL["gold_hi"])
    svg.poly([(cx - 4, cy - 8), (cx + 8, cy - 4), (cx - 4, cy)], fill=PAL["gold_hi"])


QUEST_SEALS = {"Crafting": (seal_hammer, PAL["cloth_red"]), "Royal": (seal_crown, "#6a3a9a"),
               "Reputation": (seal_heart, "#b8432f"), "Enchanting": (seal_rune, "#34499c"),
               "Expedition": (seal_flag, "#3f7a3a")}


# -- choosing a shape ------------------------------------------------------------------------

MATERIAL_SHAPES = {"ore": ore, "ingot": ingot, "part": part, "tree": tree_log, "wood": wood_pieces,
                   "leather": leather_hide, "cloth": cloth, "gem": gem, "reagent": reagent, "stone": stone,
                   "rune": rune_stone, "scroll": scroll}
EQUIP_SHAPES = {
    "Weapon_Sword": sword, "Weapon_Axe": axe_weapon, "Weapon_Club": club, "Weapon_Hammer": hammer_weapon,
    "Weapon_Dagger": dagger_weapon, "Weapon_Bow": bow, "Weapon_Gun": gun, "Weapon_Polearm": polearm,
    "Weapon_Staff": staff_weapon, "Armor_Helmet": helmet, "Armor_Necklace": necklace, "Armor_Shoulders": shoulders,
    "Armor_Chest": chest, "Armor_Cloak": cloak_icon, "Armor_Bracers": bracers, "Armor_Gloves": gloves,
    "Armor_Belt": belt, "Armor_Pants": pants, "Armor_Boots": boots, "Armor_Ring": ring, "Armor_Trinket": trinket,
    "Armor_Shield": shield, "Weapon_MainHand": sword, "Weapon_OffHand": shield,
}
CLASS_EMBLEMS = {name[2:]: (bg, emblem) for name, bg, emblem in ui.CLASSES}


FORMED_SHAPES = ["blade", "hilt", "plate", "rod", "head", "rings"]   # the anvil's shape buttons 0..5


def formed_part_props():
    """Glowing parts the anvil shows when a shape is finished (its formedObj, by shape index)."""
    hot = Paint("hot")
    out = {}
    for k, shape in enumerate(FORMED_SHAPES):
        def draw(svg, shape=shape):
            glow(svg, 64, 64, 64, PAL["fire"], 0.45, "hotglow")
            part(svg, hot, shape)
        out[f"anvil_formed_{k}_{shape}"] = (128, 128, (64, 64), draw)
    return out


class CatalogueError(Exception):
    pass


def icon_for(entry, where):
    """Returns a draw function for one catalogue entry, or raises CatalogueError naming the problem."""
    sort = entry.get("sort")
    name = str(entry.get("itemName", "")).lower()
    quality = QUALITY.get(str(entry.get("Quality")), None)
    if quality is None:
        raise CatalogueError(f"{where}: unknown Quality {entry.get('Quality')!r}")

    def paint_of(tint):
        if tint not in TINTS:
            raise CatalogueError(f"{where}: unknown tint {tint!r}")
        return Paint(tint)

    if sort == "Material":
        cat = entry.get("category")
        if cat not in MATERIAL_SHAPES:
            raise CatalogueError(f"{where}: unknown material category {cat!r}")
        shape, p = MATERIAL_SHAPES[cat], paint_of(entry.get("tint"))
        return lambda svg: (rarity_back(svg, quality), shape(svg, p, name), rarity_front(svg, quality))
    if sort in ("Weapon", "Armor"):
        eq = entry.get("EquipType")
        if eq not in EQUIP_SHAPES:
            raise CatalogueError(f"{where}: unknown EquipType {eq!r}")
        shape, p = EQUIP_SHAPES[eq], paint_of(entry.get("tint"))
        return lambda svg: (rarity_back(svg, quality), shape(svg, p, name), rarity_front(svg, quality))
    if sort == "Monster":
        color = next((c for k, c in MONSTER_COLOR if k in name), "#8a8a8a")
        return lambda svg: (monster(svg, entry, color), rarity_front(svg, quality))
    if sort == "Mercenary":
        cls = entry.get("mercenaryClass")
        if cls not in CLASS_EMBLEMS:
            raise CatalogueError(f"{where}: unknown mercenaryClass {cls!r}")
        bg, emblem = CLASS_EMBLEMS[cls]
        return lambda svg: ui.class_badge(bg, emblem)(svg)
    if sort == "Quest":
        seal, color = QUEST_SEALS.get(entry.get("Subtype"), (None, PAL["cloth_red"]))
        return lambda svg: scroll(svg, None, name, seal or seal_rune, color)
    raise CatalogueError(f"{where}: unknown sort {sort!r}")


ICON_PATH = re.compile(r"^icons/[a-z0-9_]+(/[a-z0-9_]+)*\.svg$")


def write_all(content, rel, preview_dir=None):
    """Draws every icon the catalogue names; returns (summary, problems)."""
    problems = []
    drawn = {}
    catalogue = os.path.join(content, "catalogue")
    files = sorted(f for f in os.listdir(catalogue) if f.endswith(".json")) if os.path.isdir(catalogue) else []
    for fname in files:
        path = os.path.join(catalogue, fname)
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError) as e:
            problems.append(f"{rel(path)}: cannot read: {e}")
            continue
        items = data.get("items") if isinstance(data, dict) else None
        if not isinstance(items, list):
            problems.append(f"{rel(path)}: no \"items\" list")
            continue
        for entry in items:
            where = f"{rel(path)}: entry {entry.get('ID', '?')} ({entry.get('itemName', '?')})"
            icon = entry.get("icon")
            if not isinstance(icon, str) or not ICON_PATH.match(icon):
                problems.append(f"{where}: icon path {icon!r} is not icons/....svg")
                continue
            try:
                draw = icon_for(entry, where)
            except CatalogueError as e:
                problems.append(str(e))
                continue
            if icon in drawn:
                continue   # shared icons (classes, quest kinds) are drawn once, by their first entry
            svg = Svg(128, 128)
            draw(svg)
            svg.write(os.path.join(content, icon))
            drawn[icon] = (entry.get("sort"), entry.get("itemName"))
    if preview_dir and drawn:
        names = sorted(drawn)
        cols = 16
        sheet = Svg(cols * 72, ((len(names) + cols - 1) // cols) * 72)
        sheet.rect(0, 0, cols * 72, ((len(names) + cols - 1) // cols) * 72, fill="#3a2619")
        for i, icon in enumerate(names):
            body = open(os.path.join(content, icon), encoding="utf-8").read()
            body = body.replace('id="', f'id="i{i}_').replace("url(#", f"url(#i{i}_")
            sheet.body.append(f'<g transform="translate({(i % cols) * 72 + 4} {(i // cols) * 72 + 4}) scale(0.5)">'
                              f'{body.split(">", 1)[1].rsplit("</svg>", 1)[0]}</g>')
        with open(os.path.join(preview_dir, "icons_sheet.svg"), "w", encoding="utf-8") as f:
            f.write(sheet.text())
    return {"count": len(drawn), "size": [128, 128], "folders": sorted({os.path.dirname(i) for i in drawn})}, problems


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    content_dir = os.path.normpath(os.path.join(here, "..", "..", "content"))
    summary, errs = write_all(content_dir, lambda p: os.path.relpath(p, content_dir),
                              sys.argv[1] if len(sys.argv) > 1 else None)
    print(summary)
    for e in errs:
        print("PROBLEM", e, file=sys.stderr)
    sys.exit(1 if errs else 0)

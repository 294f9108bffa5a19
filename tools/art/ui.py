"""The shop's interface pieces: HUD, windows, buttons, slots, bars, icons and badges.

Style: dark timber frames with brass fittings around parchment, the same ink
outline as the world art. Pieces meant to stretch are 9-slice friendly: their
corners fit inside the slice border and their edges look the same along their
whole length; the manifest gives each one's border (left, top, right, bottom).
"""

import math
import os

from svgkit import Svg, PAL, RARITY, fmt, mix, shade, star_points, ngon, rrect_path, glow, soft_shadow, arc_sector
import props as pr

INK = PAL["ink"]
WOOD = PAL["wood_dark"]
BRASS = PAL["gold"]


def frame_panel(svg, w, h, b, inner, edge=WOOD, rivets=True, radius=10):
    """A frame of width b around an inner fill; corners stay within b."""
    svg.path(rrect_path(1.5, 1.5, w - 3, h - 3, radius), fill=edge, stroke=INK, stroke_width=3)
    svg.path(rrect_path(5, 5, w - 10, h - 10, radius - 3), fill="none", stroke=shade(edge, 0.25), stroke_width=2)
    svg.rect(b - 6, b - 6, w - 2 * (b - 6), h - 2 * (b - 6), rx=4, fill=shade(edge, -0.3), stroke=INK, stroke_width=2)
    svg.rect(b - 3, b - 3, w - 2 * (b - 3), h - 2 * (b - 3), rx=3, fill=inner, stroke=INK, stroke_width=2)
    if rivets:
        for x, y in ((b / 2, b / 2), (w - b / 2, b / 2), (b / 2, h - b / 2), (w - b / 2, h - b / 2)):
            svg.circle(x, y, max(2.5, b / 7), fill=BRASS, stroke=INK, stroke_width=1.5)


# -- windows ----------------------------------------------------------------------------------

def window_panel(svg):
    frame_panel(svg, 96, 96, 28, PAL["parchment"])
    # brass corner brackets
    for cx, cy, sx, sy in ((4, 4, 1, 1), (92, 4, -1, 1), (4, 92, 1, -1), (92, 92, -1, -1)):
        svg.path(f"M{cx} {cy + sy * 22}V{cy}H{cx + sx * 22}L{cx + sx * 22} {cy + sy * 8}H{cx + sx * 8}V{cy + sy * 22}Z",
                 fill=BRASS, stroke=INK, stroke_width=2, stroke_linejoin="round")
        svg.circle(cx + sx * 8, cy + sy * 8, 2.5, fill=PAL["gold_hi"])


def window_header(svg):
    """Title ribbon for a window: 9-slice across, 240 x 56."""
    svg.path("M2 12 H238 L230 30 L238 48 H2 L10 30 Z", fill=PAL["cloth_red"], stroke=INK, stroke_width=3,
             stroke_linejoin="round")
    svg.rect(20, 8, 200, 40, rx=6, fill=shade(PAL["cloth_red"], 0.08), stroke=INK, stroke_width=3)
    svg.line(24, 14, 216, 14, stroke=shade(PAL["cloth_red"], 0.35), stroke_width=2.5)
    svg.line(24, 42, 216, 42, stroke=BRASS, stroke_width=2)


def tooltip_box(svg):
    svg.path(rrect_path(1.5, 1.5, 61, 61, 8), fill="#1c1a2a", stroke=INK, stroke_width=3, opacity=0.94)
    svg.path(rrect_path(5, 5, 54, 54, 5), fill="none", stroke=PAL["gold_dark"], stroke_width=2)


def notification_box(svg):
    frame_panel(svg, 96, 64, 20, PAL["parchment"], edge=PAL["wood"], radius=8)
    svg.line(24, 24, 72, 24, stroke=PAL["parchment_shade"], stroke_width=2)


def dialog_box(svg):
    frame_panel(svg, 112, 112, 32, "#f6ead0", edge=PAL["wood_mid"])
    for cx, cy in ((16, 16), (96, 16), (16, 96), (96, 96)):
        svg.poly(star_points(cx, cy, 9, 4, 4), fill=PAL["gold_hi"], stroke=INK, stroke_width=1.5)


def level_up_banner(svg):
    """Ribbon behind the level-up notice, 360 x 120."""
    glow(svg, 180, 60, 170, PAL["gold_hi"], 0.45, "bannerglow")
    for side in (-1, 1):
        x = 180 + side * 150
        svg.poly([(x, 54), (x + side * 26, 54), (x + side * 14, 76), (x + side * 26, 98), (x, 98)],
                 fill=shade(PAL["cloth_red"], -0.25), stroke=INK, stroke_width=3, stroke_linejoin="round")
    svg.path("M40 40 Q180 20 320 40 V88 Q180 68 40 88 Z", fill=PAL["cloth_red"], stroke=INK, stroke_width=3.5)
    svg.path("M48 48 Q180 30 312 48", fill="none", stroke=BRASS, stroke_width=3)
    svg.path("M48 80 Q180 62 312 80", fill="none", stroke=BRASS, stroke_width=3)
    for x in (70, 290):
        svg.poly(star_points(x, 58, 10, 4), fill=PAL["gold_hi"], stroke=INK, stroke_width=1.5)


# -- buttons ----------------------------------------------------------------------------------

BUTTON_LOOKS = {
    "wood": {"body": PAL["wood_light"], "edge": PAL["wood"]},
    "ember": {"body": "#e0762c", "edge": "#9a3f18"},
}


def button(svg, family, state):
    """120 x 48, 9-slice with an 18 px border; pressed sinks 3 px."""
    look = BUTTON_LOOKS[family]
    body, edge = look["body"], look["edge"]
    if state == "hover":
        body, edge = shade(body, 0.15), shade(edge, 0.12)
    elif state == "disabled":
        body, edge = mix(body, "#8c8a86", 0.75), mix(edge, "#5e5c58", 0.75)
    sink = 3 if state == "pressed" else 0
    if state == "pressed":
        body = shade(body, -0.12)
    svg.path(rrect_path(1.5, 4.5, 117, 42, 12), fill=INK)  # the drop below the button
    svg.path(rrect_path(1.5, 1.5 + sink, 117, 42, 12), fill=edge, stroke=INK, stroke_width=3)
    svg.path(rrect_path(6, 5 + sink, 108, 32, 9), fill=body)
    if state != "pressed":
        svg.line(14, 9 + sink, 106, 9 + sink, stroke=shade(body, 0.35), stroke_width=3, stroke_linecap="round")
    else:
        svg.line(14, 9 + sink, 106, 9 + sink, stroke=shade(body, -0.2), stroke_width=3, stroke_linecap="round")
    for x in (9, 111):
        svg.circle(x, 23 + sink, 2.5, fill=BRASS if state != "disabled" else "#a09c94", stroke=INK, stroke_width=1.2)


def tab(svg, active):
    body = PAL["parchment"] if active else shade(PAL["wood_mid"], -0.05)
    edge = PAL["wood"] if active else PAL["wood_dark"]
    svg.path("M2 44 V14 Q2 2 14 2 H86 Q98 2 98 14 V44", fill=body, stroke=INK, stroke_width=3)
    svg.path("M6 44 V15 Q6 6 15 6 H85 Q94 6 94 15 V44", fill="none", stroke=edge, stroke_width=3)
    if active:
        svg.line(16, 10, 84, 10, stroke="#ffffff", stroke_width=2.5, opacity=0.6, stroke_linecap="round")
    else:
        svg.rect(2, 38, 96, 6, fill=INK, opacity=0.3)


def round_button(svg, size, body, icon):
    c = size / 2
    svg.circle(c, c + 3, c - 3, fill=INK)
    svg.circle(c, c, c - 3, fill=PAL["wood"], stroke=INK, stroke_width=3)
    svg.circle(c, c, c - 9, fill=body, stroke=INK, stroke_width=2)
    svg.path(f"M{fmt(c - c * 0.5)} {fmt(c - c * 0.45)}Q{fmt(c)} {fmt(c - c * 0.75)} {fmt(c + c * 0.5)} {fmt(c - c * 0.45)}",
             fill="none", stroke="#ffffff", stroke_width=3, opacity=0.35, stroke_linecap="round")
    icon(svg, c)


def icon_arrow(direction):
    def draw(svg, c):
        s = 1 if direction == "right" else -1
        pts = [(c - s * 12, c - 10), (c + s * 2, c - 10), (c + s * 2, c - 20), (c + s * 22, c), (c + s * 2, c + 20),
               (c + s * 2, c + 10), (c - s * 12, c + 10)]
        svg.poly(pts, fill=PAL["parchment"], stroke=INK, stroke_width=3, stroke_linejoin="round")
    return draw


def icon_home(svg, c):
    svg.poly([(c - 20, c), (c, c - 20), (c + 20, c), (c + 14, c), (c + 14, c + 18), (c - 14, c + 18), (c - 14, c)],
             fill=PAL["parchment"], stroke=INK, stroke_width=3, stroke_linejoin="round")
    svg.rect(c - 5, c + 5, 10, 13, fill=PAL["wood_mid"], stroke=INK, stroke_width=2)


def icon_close(svg, c):
    for a in (45, -45):
        svg.open(f"rotate({a} {fmt(c)} {fmt(c)})")
        svg.rect(c - 4.5, c - 14, 9, 28, rx=3, fill="#ffffff", stroke=INK, stroke_width=2.5)
        svg.close()


def icon_bag(svg, c):
    svg.path(f"M{c - 18} {c - 6} Q{c - 20} {c + 20} {c} {c + 22} Q{c + 20} {c + 20} {c + 18} {c - 6} Z",
             fill="#b07a48", stroke=INK, stroke_width=3, stroke_linejoin="round")
    svg.path(f"M{c - 18} {c - 6} Q{c} {c - 14} {c + 18} {c - 6} Q{c} {c + 2} {c - 18} {c - 6} Z", fill="#8a5a30",
             stroke=INK, stroke_width=2.5)
    svg.path(f"M{c - 8} {c - 10} Q{c} {c - 26} {c + 8} {c - 10}", fill="none", stroke=INK, stroke_width=4)
    svg.rect(c - 6, c + 2, 12, 9, rx=2, fill=BRASS, stroke=INK, stroke_width=2)


def icon_stall(svg, c):
    for i in range(4):
        col = PAL["cloth_red"] if i % 2 == 0 else "#f1e3c4"
        x = c - 20 + i * 10
        svg.path(f"M{x} {c - 14} H{x + 10} V{c - 4} Q{x + 5} {c + 2} {x} {c - 4} Z", fill=col, stroke=INK,
                 stroke_width=2)
    svg.rect(c - 22, c - 18, 44, 6, rx=2, fill=PAL["wood_dark"], stroke=INK, stroke_width=2)
    svg.rect(c - 18, c + 2, 36, 16, fill=PAL["wood_mid"], stroke=INK, stroke_width=2.5)
    for x in (c - 8, c + 4):
        svg.circle(x, c, 5, fill=PAL["gold"], stroke=INK, stroke_width=1.5)


def icon_book(svg, c):
    svg.path(f"M{c} {c - 12} Q{c - 12} {c - 18} {c - 22} {c - 14} V{c + 16} Q{c - 12} {c + 12} {c} {c + 18} Z",
             fill=PAL["parchment"], stroke=INK, stroke_width=2.5, stroke_linejoin="round")
    svg.path(f"M{c} {c - 12} Q{c + 12} {c - 18} {c + 22} {c - 14} V{c + 16} Q{c + 12} {c + 12} {c} {c + 18} Z",
             fill=PAL["parchment_shade"], stroke=INK, stroke_width=2.5, stroke_linejoin="round")
    svg.poly(star_points(c + 11, c, 7, 3), fill=PAL["gold"], stroke=INK, stroke_width=1.5)
    for y in (c - 6, c, c + 6):
        svg.line(c - 18, y, c - 5, y + 1, stroke=PAL["wood_light"], stroke_width=2)


def icon_quest_scroll(svg, c):
    svg.rect(c - 14, c - 16, 28, 32, fill=PAL["parchment"], stroke=INK, stroke_width=2.5)
    for y in (c - 18, c + 16):
        svg.rect(c - 18, y - 3, 36, 7, rx=3.5, fill=PAL["parchment_shade"], stroke=INK, stroke_width=2.5)
    svg.path(f"M{c - 6} {c - 2} l5 6 l9 -12", fill="none", stroke=PAL["leaf_dark"], stroke_width=3.5,
             stroke_linecap="round", stroke_linejoin="round")


def icon_gear(svg, c):
    pts = []
    for i in range(16):
        r = 20 if i % 2 == 0 else 15
        a = math.radians(i * 22.5)
        pts.append((c + math.cos(a) * r, c + math.sin(a) * r))
    svg.poly(pts, fill=PAL["iron"], stroke=INK, stroke_width=2.5, stroke_linejoin="round")
    svg.circle(c, c, 7, fill=PAL["wood_light"], stroke=INK, stroke_width=2.5)


def icon_map(svg, c):
    svg.poly([(c - 20, c - 14), (c - 7, c - 18), (c + 7, c - 14), (c + 20, c - 18), (c + 20, c + 14), (c + 7, c + 18),
              (c - 7, c + 14), (c - 20, c + 18)], fill="#e6d29a", stroke=INK, stroke_width=2.5, stroke_linejoin="round")
    svg.line(c - 7, c - 18, c - 7, c + 14, stroke=PAL["parchment_shade"], stroke_width=2)
    svg.line(c + 7, c - 14, c + 7, c + 18, stroke=PAL["parchment_shade"], stroke_width=2)
    svg.path(f"M{c - 14} {c + 8} Q{c - 4} {c - 6} {c + 10} {c - 2}", fill="none", stroke=PAL["cloth_red"],
             stroke_width=2.5, stroke_dasharray="3 3")
    svg.path(f"M{c + 8} {c - 6} l6 6 M{c + 14} {c - 6} l-6 6", stroke=PAL["cloth_red"], stroke_width=3,
             stroke_linecap="round")


def icon_dagger_shield(svg, c):
    svg.circle(c, c, 18, fill=PAL["wood_mid"], stroke=INK, stroke_width=2.5)
    svg.circle(c, c, 12, fill=PAL["gold"], stroke=INK, stroke_width=2)
    svg.poly([(c + 16, c - 16), (c + 2, c - 4), (c + 4, c - 2)], fill=PAL["iron_hi"], stroke=INK, stroke_width=2)


def logo(svg):
    """The shop's emblem for the intro screen: an anvil under a crossed hammer and tongs, forge
    flames behind, in a round shield. 320 x 320, no lettering."""
    c = 160
    glow(svg, c, c, 160, PAL["fire"], 0.45, "logoglow")
    svg.circle(c, c + 6, 130, fill=INK)
    g = svg.rad("logobg", [(0, "#3a4a8a"), (1, "#1a2450")], cx=0.5, cy=0.35)
    svg.circle(c, c, 130, fill=g, stroke=INK, stroke_width=5)
    svg.circle(c, c, 118, fill="none", stroke=BRASS, stroke_width=6)
    for i in range(24):
        a = math.radians(i * 15)
        svg.circle(c + math.cos(a) * 124, c + math.sin(a) * 124, 3, fill=PAL["gold_hi"])
    # flames
    for col, k in ((PAL["fire_deep"], 1.0), (PAL["fire"], 0.8), (PAL["fire_hi"], 0.55)):
        svg.path(f"M{c - 70 * k} {c + 40} Q{c - 80 * k} {c - 30 * k} {c - 40 * k} {c - 60 * k} Q{c - 40 * k} {c - 20} "
                 f"{c - 16 * k} {c - 40 * k} Q{c - 6} {c - 90 * k} {c + 20 * k} {c - 100 * k} Q{c + 10 * k} {c - 50 * k} "
                 f"{c + 40 * k} {c - 50 * k} Q{c + 80 * k} {c - 30 * k} {c + 70 * k} {c + 40} Z", fill=col)
    # crossed hammer and tongs
    for sign, kind in ((-1, "hammer"), (1, "tongs")):
        svg.open(f"rotate({sign * 35} {c} {c + 10})")
        if kind == "hammer":
            svg.rect(c - 6, c - 80, 12, 110, rx=5, fill=PAL["wood_light"], stroke=INK, stroke_width=4)
            svg.rect(c - 30, c - 96, 60, 30, rx=5, fill=PAL["iron"], stroke=INK, stroke_width=4)
            svg.line(c - 24, c - 90, c + 24, c - 90, stroke=PAL["iron_hi"], stroke_width=3)
        else:
            svg.path(f"M{c - 5} {c + 30} L{c - 3} {c - 70} L{c - 14} {c - 96}", fill="none", stroke=INK,
                     stroke_width=11, stroke_linecap="round")
            svg.path(f"M{c - 5} {c + 30} L{c - 3} {c - 70} L{c - 14} {c - 96}", fill="none", stroke=PAL["iron_dark"],
                     stroke_width=6, stroke_linecap="round")
            svg.path(f"M{c + 5} {c + 30} L{c + 3} {c - 70} L{c + 14} {c - 96}", fill="none", stroke=INK,
                     stroke_width=11, stroke_linecap="round")
            svg.path(f"M{c + 5} {c + 30} L{c + 3} {c - 70} L{c + 14} {c - 96}", fill="none", stroke=PAL["iron"],
                     stroke_width=6, stroke_linecap="round")
        svg.close()
    # the anvil
    svg.path(f"M{c - 80} {c + 30} H{c + 60} Q{c + 84} {c + 30} {c + 92} {c + 40} L{c + 56} {c + 52} L{c + 36} {c + 80} "
             f"H{c + 56} V{c + 96} H{c - 56} V{c + 80} H{c - 36} L{c - 50} {c + 52} Q{c - 80} {c + 48} {c - 96} {c + 38} Z",
             fill=PAL["iron_dark"], stroke=INK, stroke_width=5, stroke_linejoin="round")
    svg.rect(c - 78, c + 26, 138, 10, rx=3, fill=PAL["iron_hi"], stroke=INK, stroke_width=3)


# -- slots ------------------------------------------------------------------------------------

def slot_empty(svg):
    svg.path(rrect_path(1.5, 1.5, 77, 77, 10), fill=PAL["wood"], stroke=INK, stroke_width=3)
    svg.path(rrect_path(7, 7, 66, 66, 7), fill="#3a2619", stroke=INK, stroke_width=2)
    svg.path(rrect_path(9, 9, 62, 62, 6), fill="none", stroke="#000000", stroke_width=3, opacity=0.3)
    svg.line(12, 70, 68, 70, stroke=shade(PAL["wood"], 0.2), stroke_width=2, opacity=0.6)


def slot_hover(svg):
    svg.path(rrect_path(3, 3, 74, 74, 9), fill="#fff2c8", stroke=PAL["gold_hi"], stroke_width=4, fill_opacity=0.18)


def slot_selected(svg):
    svg.path(rrect_path(3, 3, 74, 74, 9), fill="none", stroke=PAL["gold_hi"], stroke_width=5)
    for x, y in ((6, 6), (74, 6), (6, 74), (74, 74)):
        svg.circle(x, y, 4, fill=PAL["gold_hi"], stroke=INK, stroke_width=1.5)


def slot_rarity(color):
    def draw(svg):
        svg.path(rrect_path(4, 4, 72, 72, 8), fill="none", stroke=INK, stroke_width=7)
        svg.path(rrect_path(4, 4, 72, 72, 8), fill="none", stroke=color, stroke_width=4)
        svg.path(rrect_path(9, 9, 62, 62, 5), fill=color, opacity=0.12)
    return draw


def cooldown_overlay(svg):
    svg.path(rrect_path(0, 0, 64, 64, 8), fill="#000000", opacity=0.55)


# -- bars, sliders, toggles, scroll bars ------------------------------------------------------

def bar_frame(svg):
    """300 x 32; the fill sits inside the 8 px inset."""
    svg.path(rrect_path(1.5, 1.5, 297, 29, 14), fill=WOOD, stroke=INK, stroke_width=3)
    svg.path(rrect_path(6, 6, 288, 20, 10), fill="#1f140d", stroke=INK, stroke_width=1.5)
    svg.line(12, 5, 288, 5, stroke=shade(WOOD, 0.3), stroke_width=1.5)


def bar_fill(top, bottom, shine=True):
    def draw(svg):
        g = svg.lin("fill", [(0, top), (1, bottom)])
        svg.path(rrect_path(0, 0, 288, 20, 10), fill=g)
        if shine:
            svg.path(rrect_path(6, 3, 276, 5, 2.5), fill="#ffffff", opacity=0.35)
    return draw


def slider_knob(svg):
    svg.circle(18, 20, 15, fill=INK)
    svg.circle(18, 18, 15, fill=BRASS, stroke=INK, stroke_width=3)
    svg.circle(18, 18, 8, fill=PAL["gold_hi"], stroke=PAL["gold_dark"], stroke_width=2)
    svg.circle(14, 13, 3, fill="#ffffff", opacity=0.6)


def slider_track(svg):
    svg.path(rrect_path(1.5, 3.5, 197, 13, 6.5), fill="#1f140d", stroke=INK, stroke_width=3)
    svg.line(8, 14, 192, 14, stroke=shade(WOOD, 0.2), stroke_width=1.5, opacity=0.7)


def slider_fill(svg):
    svg.path(rrect_path(1.5, 3.5, 197, 13, 6.5), fill=PAL["fire_mid"], stroke=INK, stroke_width=3)
    svg.line(8, 7, 192, 7, stroke="#ffffff", stroke_width=2, opacity=0.45)


def toggle(svg, on):
    track = PAL["leaf"] if on else "#6e6a64"
    svg.path(rrect_path(1.5, 1.5, 69, 33, 16.5), fill=track, stroke=INK, stroke_width=3)
    svg.path(rrect_path(6, 5, 60, 10, 5), fill="#ffffff", opacity=0.18)
    x = 53 if on else 19
    svg.circle(x, 20, 13, fill=INK)
    svg.circle(x, 18, 13, fill=PAL["parchment"], stroke=INK, stroke_width=3)
    if on:
        svg.polyline([(x - 6, 18), (x - 1, 23), (x + 7, 12)], stroke=PAL["leaf_dark"], stroke_width=3.5,
                     stroke_linecap="round", stroke_linejoin="round")
    else:
        svg.line(x - 5, 13, x + 5, 23, stroke="#6e6a64", stroke_width=3.5, stroke_linecap="round")
        svg.line(x + 5, 13, x - 5, 23, stroke="#6e6a64", stroke_width=3.5, stroke_linecap="round")


def scrollbar_track(svg):
    svg.path(rrect_path(1.5, 1.5, 13, 93, 6.5), fill="#1f140d", stroke=INK, stroke_width=3, opacity=0.85)


def scrollbar_thumb(svg):
    svg.path(rrect_path(1.5, 1.5, 13, 45, 6.5), fill=PAL["wood_light"], stroke=INK, stroke_width=3)
    svg.line(5, 8, 5, 40, stroke=PAL["wood_hi"], stroke_width=2, stroke_linecap="round")
    for y in (18, 24, 30):
        svg.line(5, y, 11, y, stroke=PAL["wood"], stroke_width=2)


def timing_bar(svg):
    """The sweeping-marker bar of the chopping block and the grinding wheel, 400 x 40; the
    centre window (40..60 of 100) is painted green, the ends shade to red."""
    g = svg.lin("timing", [(0, "#b8432f"), (0.3, "#d9a43b"), (0.4, "#6fbf3a"), (0.6, "#6fbf3a"), (0.7, "#d9a43b"),
                           (1, "#b8432f")], x2=1, y2=0)
    svg.path(rrect_path(1.5, 1.5, 397, 37, 12), fill=WOOD, stroke=INK, stroke_width=3)
    svg.path(rrect_path(8, 8, 384, 24, 8), fill=g, stroke=INK, stroke_width=2)
    svg.rect(8 + 384 * 0.4, 8, 384 * 0.2, 24, fill="#ffffff", opacity=0.2)
    for x in (8 + 384 * 0.4, 8 + 384 * 0.6):
        svg.line(x, 6, x, 34, stroke=INK, stroke_width=2.5)


def timing_marker(svg):
    svg.poly([(12, 2), (22, 14), (12, 58), (2, 14)], fill=PAL["parchment"], stroke=INK, stroke_width=3,
             stroke_linejoin="round")
    svg.line(12, 14, 12, 52, stroke=PAL["cloth_red"], stroke_width=3)


# -- HUD --------------------------------------------------------------------------------------

def coin(metal):
    base, hi, dark = {"gold": (PAL["gold"], PAL["gold_hi"], PAL["gold_dark"]),
                      "silver": (PAL["silver"], PAL["silver_hi"], PAL["silver_dark"]),
                      "bronze": (PAL["bronze"], PAL["bronze_hi"], PAL["bronze_dark"])}[metal]

    def draw(svg):
        svg.ellipse(24, 27, 20, 19, fill=dark, stroke=INK, stroke_width=3)
        g = svg.rad("coin", [(0, hi), (0.7, base), (1, dark)], cx=0.38, cy=0.35)
        svg.circle(24, 23, 19, fill=g, stroke=INK, stroke_width=3)
        svg.circle(24, 23, 13, fill="none", stroke=dark, stroke_width=2)
        # an anvil stamped on the face
        svg.path("M15 20h18l-3 3h-3l2 5h-10l2 -5h-3z", fill=dark, stroke=dark, stroke_width=1, stroke_linejoin="round")
        svg.path("M12 14 Q18 8 26 8", fill="none", stroke="#ffffff", stroke_width=2.5, opacity=0.7,
                 stroke_linecap="round")
    return draw


def icon_rune(svg):
    glow(svg, 24, 24, 24, PAL["magic"], 0.5, "runeglow")
    svg.path("M24 3 L40 12 L42 32 L26 45 L8 36 L6 14 Z", fill="#4a5f8a", stroke=INK, stroke_width=3,
             stroke_linejoin="round")
    svg.path("M24 3 L40 12 L24 18 L6 14 Z", fill="#6a82b0", stroke=INK, stroke_width=2, stroke_linejoin="round")
    svg.polyline([(18, 22), (24, 36), (30, 22)], stroke=PAL["magic"], stroke_width=3.5, stroke_linecap="round",
                 stroke_linejoin="round")
    svg.line(24, 24, 24, 30, stroke=PAL["magic"], stroke_width=3.5, stroke_linecap="round")


def money_panel(svg):
    """HUD money strip, 360 x 64, 9-slice with 24 px ends."""
    frame_panel(svg, 360, 64, 16, "#2c1c12", radius=14, rivets=False)
    for x in (120, 240):
        svg.line(x, 14, x, 50, stroke=PAL["wood_light"], stroke_width=2, opacity=0.6)
    for x, y in ((10, 32), (350, 32)):
        svg.circle(x, y, 3.5, fill=BRASS, stroke=INK, stroke_width=1.5)


def level_badge(svg):
    svg.circle(48, 51, 42, fill=INK)
    g = svg.rad("badge", [(0, "#5a7fc0"), (0.8, "#2e4a8a"), (1, "#1f3366")], cx=0.4, cy=0.35)
    svg.circle(48, 48, 42, fill=g, stroke=INK, stroke_width=3.5)
    svg.circle(48, 48, 34, fill="none", stroke="#8fb0e8", stroke_width=2, opacity=0.6)
    svg.path("M22 30 Q48 10 74 30", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.3, stroke_linecap="round")


LEVEL_FRAME_METALS = [
    ("#7a5232", "#a8764a"), (PAL["bronze_dark"], PAL["bronze"]), (PAL["bronze"], PAL["bronze_hi"]),
    (PAL["silver_dark"], PAL["silver"]), (PAL["silver"], PAL["silver_hi"]), (PAL["gold_dark"], PAL["gold"]),
    (PAL["gold"], PAL["gold_hi"]), ("#2a7a6a", "#5fd4b8"), ("#3f56b0", "#7fa8ff"), ("#6a2fa0", "#b77bf0"),
    ("#b0400f", "#ffae3a"),
]


def level_frame(k):
    """Frame round the level badge, used from level 10 k on: plainer wood at 0, richer metals and
    more ornaments up to the burning frame at 100. 120 x 120."""
    dark, light = LEVEL_FRAME_METALS[k]

    def draw(svg):
        c = 60
        if k >= 7:
            ring = svg.rad("framering", [(0, light, 0), (0.72, light, 0), (0.84, light, 0.6), (1, light, 0)])
            svg.circle(c, c, 60, fill=ring)
        spikes = min(12, k * 2)
        for i in range(spikes):
            a = -90 + 360 * i / max(1, spikes)
            tip = [(c + math.cos(math.radians(a)) * 58, c + math.sin(math.radians(a)) * 58),
                   (c + math.cos(math.radians(a + 9)) * 46, c + math.sin(math.radians(a + 9)) * 46),
                   (c + math.cos(math.radians(a - 9)) * 46, c + math.sin(math.radians(a - 9)) * 46)]
            svg.poly(tip, fill=light, stroke=INK, stroke_width=2.5, stroke_linejoin="round")
        svg.circle(c, c, 50, fill="none", stroke=INK, stroke_width=14)
        svg.circle(c, c, 50, fill="none", stroke=dark, stroke_width=10)
        svg.circle(c, c, 52, fill="none", stroke=light, stroke_width=3)
        gems = k // 2
        for i in range(gems):
            a = math.radians(-90 + 180 / max(1, gems) * (i + 0.5) + 90 * 0)
            a = math.radians(-90 + 360 * i / gems)
            x, y = c + math.cos(a) * 50, c + math.sin(a) * 50
            svg.poly(ngon(x, y, 6, 4), fill=light, stroke=INK, stroke_width=1.5)
        if k >= 3:
            # laurel sprigs along the bottom
            for side in (-1, 1):
                for j in range(3 + k // 3):
                    a = math.radians(90 + side * (25 + j * 14))
                    x, y = c + math.cos(a) * 56, c + math.sin(a) * 56
                    svg.open(f"rotate({fmt(math.degrees(a) + 90 + side * 30)} {fmt(x)} {fmt(y)})")
                    svg.ellipse(x, y, 4, 8, fill=PAL["leaf"] if k < 5 else light, stroke=INK, stroke_width=1.5)
                    svg.close()
    return draw


def icon_star(svg):
    svg.poly(star_points(20, 21, 18, 8), fill=PAL["gold_hi"], stroke=INK, stroke_width=3, stroke_linejoin="round")
    svg.poly(star_points(20, 21, 9, 4), fill="#ffffff", opacity=0.4)


def icon_reputation(svg):
    svg.path("M20 36 C4 26 2 12 10 7 C15 4 19 7 20 11 C21 7 25 4 30 7 C38 12 36 26 20 36 Z", fill="#d9453a",
             stroke=INK, stroke_width=3, stroke_linejoin="round")
    svg.path("M10 12 Q12 8 16 9", fill="none", stroke="#ffffff", stroke_width=2.5, opacity=0.6, stroke_linecap="round")


# -- markers and small pictures ---------------------------------------------------------------

def exclamation(svg):
    svg.path("M24 4 Q40 4 40 20 Q40 36 24 44 Q8 36 8 20 Q8 4 24 4 Z", fill=PAL["gold_hi"], stroke=INK, stroke_width=3)
    svg.path("M20 12 H28 L26 30 H22 Z", fill=INK)
    svg.circle(24, 37, 3.5, fill=INK)
    svg.path("M18 50 L24 62 L30 50 Z", fill=PAL["gold_hi"], stroke=INK, stroke_width=3, stroke_linejoin="round")


def customer_button(svg):
    """The bubble over a counter with a waiting customer, 80 x 80."""
    svg.path("M40 6 Q72 6 72 34 Q72 60 46 62 L40 76 L34 62 Q8 60 8 34 Q8 6 40 6 Z", fill=INK, transform="translate(0 3)")
    svg.path("M40 6 Q72 6 72 34 Q72 60 46 62 L40 76 L34 62 Q8 60 8 34 Q8 6 40 6 Z", fill="#fff8e6", stroke=INK,
             stroke_width=3.5, stroke_linejoin="round")
    svg.path("M34 16 H46 L43 42 H37 Z", fill=PAL["cloth_red"], stroke=INK, stroke_width=2)
    svg.circle(40, 51, 5, fill=PAL["cloth_red"], stroke=INK, stroke_width=2)


def padlock(svg):
    svg.path("M18 30 V20 Q18 6 32 6 Q46 6 46 20 V30", fill="none", stroke=INK, stroke_width=11)
    svg.path("M18 30 V20 Q18 6 32 6 Q46 6 46 20 V30", fill="none", stroke=PAL["iron"], stroke_width=6)
    svg.path(rrect_path(10, 28, 44, 32, 6), fill=BRASS, stroke=INK, stroke_width=3)
    svg.line(14, 33, 50, 33, stroke=PAL["gold_hi"], stroke_width=2.5)
    svg.circle(32, 42, 5, fill=INK)
    svg.path("M30 44 H34 L35 52 H29 Z", fill=INK)


def trash_can(svg):
    svg.path("M14 20 H50 L46 58 Q46 61 43 61 H21 Q18 61 18 58 Z", fill=PAL["iron"], stroke=INK, stroke_width=3,
             stroke_linejoin="round")
    for x in (25, 32, 39):
        svg.line(x, 26, x - (x - 32) * 0.1, 55, stroke=PAL["iron_dark"], stroke_width=3, stroke_linecap="round")
    svg.rect(10, 12, 44, 8, rx=3, fill=PAL["iron_hi"], stroke=INK, stroke_width=3)
    svg.rect(26, 6, 12, 7, rx=2, fill=PAL["iron_hi"], stroke=INK, stroke_width=2.5)


def skull(svg):
    svg.path("M32 6 Q54 6 54 28 Q54 38 46 42 V50 H18 V42 Q10 38 10 28 Q10 6 32 6 Z", fill="#efe6d0", stroke=INK,
             stroke_width=3, stroke_linejoin="round")
    svg.ellipse(23, 28, 6, 7, fill=INK)
    svg.ellipse(41, 28, 6, 7, fill=INK)
    svg.path("M32 34 L29 40 H35 Z", fill=INK)
    for x in (24, 32, 40):
        svg.line(x, 44, x, 50, stroke=INK, stroke_width=2)


def x_sign(svg):
    for a in (45, -45):
        svg.open(f"rotate({a} 32 32)")
        svg.rect(26, 4, 12, 56, rx=5, fill="#d9453a", stroke=INK, stroke_width=3)
        svg.close()


def check_sign(svg):
    svg.polyline([(10, 34), (26, 50), (54, 14)], stroke=INK, stroke_width=14, stroke_linecap="round",
                 stroke_linejoin="round")
    svg.polyline([(10, 34), (26, 50), (54, 14)], stroke=PAL["leaf"], stroke_width=8, stroke_linecap="round",
                 stroke_linejoin="round")


def glow_disc(svg):
    g = svg.rad("glowdisc", [(0, "#fff6c8", 1), (0.35, PAL["gold_hi"], 0.7), (1, PAL["gold"], 0)])
    svg.circle(64, 64, 64, fill=g)
    for i in range(12):
        a = math.radians(i * 30)
        svg.poly([(64 + math.cos(a - 0.06) * 20, 64 + math.sin(a - 0.06) * 20), (64 + math.cos(a) * 62,
                   64 + math.sin(a) * 62), (64 + math.cos(a + 0.06) * 20, 64 + math.sin(a + 0.06) * 20)],
                 fill="#fff6c8", opacity=0.35)


def chest_quality(q):
    """Expedition reward chest for the best rarity found, bands in the rarity colour. 128 x 110."""
    name, color = RARITY[q]

    def draw(svg):
        soft_shadow(svg, 64, 102, 56, 7)
        body = [PAL["wood_mid"], PAL["wood_mid"], "#6e7885", "#5a6a9a", "#6a3a8a", "#8e2f2a"][q]
        pr.chest_shape(svg, 8, 26, 112, 74, body, color)
        if q >= 3:
            for x in (22, 106):
                svg.poly(star_points(x, 86, 6, 2.5, 4), fill="#ffffff")
    return draw


def making_saw(svg):
    """The saw that swings on the making screen, 160 x 80, pivot at the handle."""
    svg.poly([(40, 22), (156, 30), (156, 50), (40, 58)], fill=PAL["steel"], stroke=INK, stroke_width=3,
             stroke_linejoin="round")
    teeth = [(40 + i * 6, 58 - (i * 0.07) + (5 if i % 2 else 0)) for i in range(20)]
    svg.polyline(teeth, stroke=INK, stroke_width=2)
    svg.line(48, 30, 150, 36, stroke="#ffffff", stroke_width=2, opacity=0.6)
    svg.path("M8 16 H44 V64 H8 Q2 64 2 58 V22 Q2 16 8 16 Z", fill=PAL["wood_light"], stroke=INK, stroke_width=3)
    svg.rect(14, 30, 20, 20, rx=6, fill=PAL["wood_dark"], stroke=INK, stroke_width=2.5)
    for y in (24, 56):
        svg.circle(38, y, 3, fill=BRASS, stroke=INK, stroke_width=1.5)


def grade_badge(svg):
    """Badge behind the rolled grade letter on the making screen, 96 x 96."""
    svg.poly(star_points(48, 50, 46, 36, 12), fill=INK)
    svg.poly(star_points(48, 47, 46, 36, 12), fill=PAL["gold"], stroke=INK, stroke_width=3, stroke_linejoin="round")
    svg.circle(48, 47, 32, fill=PAL["cloth_red"], stroke=INK, stroke_width=3)
    svg.circle(48, 47, 26, fill="none", stroke=PAL["gold_hi"], stroke_width=2.5)


def world_map(svg):
    """Parchment map of the seven expedition areas, 960 x 560; the area spots are in the manifest."""
    frame_panel(svg, 960, 560, 28, "#ecd9a8", edge=PAL["wood"])
    # sea, coast and land
    svg.rect(28, 28, 904, 504, rx=4, fill="#9cc4c8")
    land = ("M60 120 Q120 60 260 70 Q380 50 500 90 Q640 60 760 80 Q900 90 910 200 Q930 320 880 420 "
            "Q820 500 660 490 Q520 510 400 480 Q240 500 140 450 Q50 400 70 300 Q40 200 60 120 Z")
    svg.path(land, fill="#e6d29a", stroke=INK, stroke_width=3)
    svg.path(land, fill="none", stroke="#c9b070", stroke_width=10, opacity=0.5)
    # forest, hills, mountains, marsh, snow and the burning peak
    for x, y in ((170, 170), (200, 200), (150, 215), (230, 165), (190, 240)):
        svg.poly([(x, y - 22), (x + 14, y + 6), (x - 14, y + 6)], fill=PAL["leaf"], stroke=INK, stroke_width=2)
    for x, y in ((380, 150), (420, 135), (460, 160)):
        svg.poly([(x - 30, y + 24), (x, y - 24), (x + 30, y + 24)], fill="#9a8c7a", stroke=INK, stroke_width=2.5)
        svg.poly([(x - 10, y - 8), (x, y - 24), (x + 10, y - 8)], fill="#ffffff")
    for x, y in ((300, 350), (330, 380), (270, 390)):
        svg.ellipse(x, y, 26, 8, fill="#7aa06a", stroke=INK, stroke_width=2)
    for x, y in ((640, 150), (690, 130), (740, 160)):
        svg.poly([(x - 34, y + 26), (x, y - 26), (x + 34, y + 26)], fill="#dfe8f4", stroke=INK, stroke_width=2.5)
    svg.poly([(780, 400), (820, 320), (860, 400)], fill="#6a4a3a", stroke=INK, stroke_width=3)
    svg.path("M808 332 Q820 300 832 332", fill=PAL["fire"], stroke=INK, stroke_width=2)
    for x, y in ((560, 380), (600, 410), (520, 420)):
        svg.path(f"M{x - 24} {y} Q{x} {y - 20} {x + 24} {y}", fill="#d8b870", stroke=INK, stroke_width=2)
    # home: the smithy's town
    svg.rect(520, 250, 40, 30, fill=PAL["plaster"], stroke=INK, stroke_width=2.5)
    svg.poly([(514, 252), (540, 230), (566, 252)], fill=PAL["cloth_red"], stroke=INK, stroke_width=2.5)
    # dotted roads from town to the areas
    for x, y in WORLD_MAP_AREAS:
        svg.line(540, 268, x, y, stroke=PAL["wood"], stroke_width=3, stroke_dasharray="6 8", opacity=0.6)
    # compass rose
    svg.poly(star_points(870, 480, 30, 8, 4), fill=PAL["gold"], stroke=INK, stroke_width=2)


WORLD_MAP_AREAS = [(190, 200), (420, 150), (300, 370), (690, 150), (560, 400), (820, 360), (800, 230)]


# -- mercenary classes and expedition states --------------------------------------------------

def class_badge(bg, draw_emblem):
    def draw(svg):
        svg.circle(64, 67, 58, fill=INK)
        g = svg.rad("classbg", [(0, shade(bg, 0.3)), (1, shade(bg, -0.2))], cx=0.4, cy=0.35)
        svg.circle(64, 64, 58, fill=g, stroke=INK, stroke_width=4)
        svg.circle(64, 64, 50, fill="none", stroke=BRASS, stroke_width=3)
        draw_emblem(svg)
    return draw


def sword_shape(svg, x, y, length, angle, blade=PAL["steel"], hilt=BRASS):
    svg.open(f"rotate({fmt(angle)} {fmt(x)} {fmt(y)})")
    svg.path(f"M{fmt(x - 5)} {fmt(y)}V{fmt(y - length)}L{fmt(x)} {fmt(y - length - 10)}L{fmt(x + 5)} "
             f"{fmt(y - length)}V{fmt(y)}Z", fill=blade, stroke=INK, stroke_width=2.5, stroke_linejoin="round")
    svg.rect(x - 14, y - 2, 28, 7, rx=3, fill=hilt, stroke=INK, stroke_width=2)
    svg.rect(x - 3.5, y + 5, 7, 16, rx=2, fill="#5a2f1e", stroke=INK, stroke_width=2)
    svg.circle(x, y + 24, 4.5, fill=hilt, stroke=INK, stroke_width=2)
    svg.close()


def axe_shape(svg, x, y, angle, head=PAL["iron"]):
    svg.open(f"rotate({fmt(angle)} {fmt(x)} {fmt(y)})")
    svg.rect(x - 3.5, y - 46, 7, 76, rx=3, fill=PAL["wood_light"], stroke=INK, stroke_width=2.5)
    svg.path(f"M{fmt(x)} {fmt(y - 44)}Q{fmt(x + 26)} {fmt(y - 52)} {fmt(x + 28)} {fmt(y - 30)}Q{fmt(x + 26)} {fmt(y - 10)} "
             f"{fmt(x)} {fmt(y - 18)}Z", fill=head, stroke=INK, stroke_width=2.5, stroke_linejoin="round")
    svg.close()


def emblem_knight(svg):
    sword_shape(svg, 64, 82, 44, 0)
    svg.path("M40 60 Q40 34 64 34 Q88 34 88 60 V74 H40 Z", fill=PAL["iron"], stroke=INK, stroke_width=3)
    svg.rect(44, 52, 40, 7, fill=INK)
    svg.path("M64 34 Q70 16 86 18 Q76 26 72 36", fill="#c0392b", stroke=INK, stroke_width=2.5)


def emblem_warrior(svg):
    sword_shape(svg, 64, 80, 40, -35)
    sword_shape(svg, 64, 80, 40, 35)
    svg.path("M48 62 H80 V80 Q64 96 48 80 Z", fill=PAL["cloth_red"], stroke=INK, stroke_width=3)


def emblem_barbarian(svg):
    axe_shape(svg, 56, 86, -20)
    axe_shape(svg, 72, 86, 200 - 180 + 20, PAL["iron_dark"])
    for side in (-1, 1):
        svg.path(f"M{64 + side * 14} 46 Q{64 + side * 34} 40 {64 + side * 30} 20", fill="none", stroke="#efe6d0",
                 stroke_width=7, stroke_linecap="round")


def emblem_paladin(svg):
    svg.path("M40 32 H88 V64 Q88 90 64 100 Q40 90 40 64 Z", fill="#f2efe8", stroke=INK, stroke_width=3)
    # a rising sun on the shield
    for i in range(9):
        a = math.radians(180 + i * 22.5)
        svg.line(64 + math.cos(a) * 12, 66 + math.sin(a) * 12, 64 + math.cos(a) * 22, 66 + math.sin(a) * 22,
                 stroke=BRASS, stroke_width=4, stroke_linecap="round")
    svg.path("M50 66 A14 14 0 0 1 78 66 Z", fill=PAL["gold_hi"], stroke=INK, stroke_width=2.5)
    svg.line(46, 68, 82, 68, stroke=INK, stroke_width=2.5)
    svg.path("M52 78 Q64 84 76 78", fill="none", stroke=BRASS, stroke_width=3, stroke_linecap="round")


def emblem_archer(svg):
    svg.path("M44 24 Q92 64 44 104", fill="none", stroke=INK, stroke_width=9, stroke_linecap="round")
    svg.path("M44 24 Q92 64 44 104", fill="none", stroke=PAL["wood_light"], stroke_width=5, stroke_linecap="round")
    svg.line(44, 24, 44, 104, stroke="#efe6d0", stroke_width=2)
    svg.line(34, 64, 96, 64, stroke=PAL["wood_mid"], stroke_width=4)
    svg.poly([(96, 64), (86, 58), (86, 70)], fill=PAL["iron"], stroke=INK, stroke_width=2)
    svg.poly([(34, 64), (26, 58), (30, 64), (26, 70)], fill=PAL["cloth_red"], stroke=INK, stroke_width=1.5)


def emblem_white_mage(svg):
    glow(svg, 64, 40, 30, "#ffffff", 0.7, "holy")
    svg.rect(60, 40, 8, 64, rx=3, fill="#f2efe8", stroke=INK, stroke_width=2.5)
    svg.circle(64, 36, 12, fill="#ffffff", stroke=INK, stroke_width=2.5)
    svg.path("M48 30 Q40 18 52 20 M80 30 Q88 18 76 20", fill="none", stroke=BRASS, stroke_width=3,
             stroke_linecap="round")
    svg.poly(star_points(64, 36, 7, 3, 4), fill=PAL["gold_hi"])


def emblem_black_mage(svg):
    svg.path("M34 84 Q64 92 94 84 L84 80 Q70 50 58 22 Q52 50 44 80 Z", fill="#2a2240", stroke=INK, stroke_width=3,
             stroke_linejoin="round")
    svg.ellipse(64, 84, 34, 8, fill="#3a2f58", stroke=INK, stroke_width=3)
    svg.rect(46, 70, 36, 8, fill="#7d4f9a", stroke=INK, stroke_width=2)
    svg.ellipse(56, 96, 5, 3, fill="#e8c42a")
    svg.ellipse(72, 96, 5, 3, fill="#e8c42a")


def emblem_summoner(svg):
    svg.ellipse(64, 88, 40, 12, fill="none", stroke=PAL["magic"], stroke_width=3)
    svg.ellipse(64, 88, 28, 8, fill="none", stroke=PAL["magic"], stroke_width=2)
    svg.path("M64 84 Q44 70 52 52 Q58 40 64 30 Q70 40 76 52 Q84 70 64 84 Z", fill="#8fd8ff", stroke=INK,
             stroke_width=2.5, opacity=0.9)
    svg.circle(58, 54, 3, fill=INK)
    svg.circle(70, 54, 3, fill=INK)


def emblem_healer(svg):
    # a potion of healing with a sprig of leaves
    svg.path("M56 30 H72 V46 Q92 54 92 76 Q92 100 64 100 Q36 100 36 76 Q36 54 56 46 Z", fill="#e05a6a", stroke=INK,
             stroke_width=3, stroke_linejoin="round")
    svg.path("M40 74 Q64 64 88 74 Q88 98 64 98 Q40 98 40 74 Z", fill="#f08a9a", opacity=0.8)
    svg.rect(54, 24, 20, 9, rx=3, fill=PAL["wood_light"], stroke=INK, stroke_width=2.5)
    svg.path("M48 62 Q46 52 52 48", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.6, stroke_linecap="round")
    for dx, rot_ in ((-10, -30), (10, 30)):
        svg.open(f"rotate({rot_} {74 + dx} 30)")
        svg.ellipse(74 + dx, 22, 6, 11, fill=PAL["leaf"], stroke=INK, stroke_width=2)
        svg.close()


CLASSES = [
    ("C_Knight", "#4a6a9a", emblem_knight), ("C_Warrior", "#9a4a3a", emblem_warrior),
    ("C_Barbarian", "#7a5a3a", emblem_barbarian), ("C_Paladin", "#c9a24a", emblem_paladin),
    ("C_Archer", "#4a7a3a", emblem_archer), ("C_WhiteMage", "#8ab0d0", emblem_white_mage),
    ("C_BlackMage", "#4a3a6a", emblem_black_mage), ("C_Summoner", "#2a7a8a", emblem_summoner),
    ("C_Healer", "#c07a8a", emblem_healer),
]


def state_normal(svg):
    """Travelling: a boot stepping along a road."""
    svg.circle(32, 32, 30, fill=PAL["parchment"], stroke=INK, stroke_width=3)
    svg.path("M22 12 H36 V36 H48 Q54 36 54 44 V48 H18 V40 Q22 38 22 30 Z", fill=PAL["wood_mid"], stroke=INK,
             stroke_width=3, stroke_linejoin="round")
    svg.rect(18, 46, 36, 6, rx=2, fill=PAL["wood_dark"], stroke=INK, stroke_width=2)


def state_fighting(svg):
    svg.circle(32, 32, 30, fill="#f2c0a0", stroke=INK, stroke_width=3)
    sword_shape(svg, 32, 44, 22, -40)
    sword_shape(svg, 32, 44, 22, 40)
    svg.poly(star_points(32, 22, 8, 3, 6), fill=PAL["gold_hi"], stroke=INK, stroke_width=1.5)


def state_clear(svg):
    svg.circle(32, 32, 30, fill="#bfe0a0", stroke=INK, stroke_width=3)
    svg.rect(20, 10, 5, 44, rx=2, fill=PAL["wood_mid"], stroke=INK, stroke_width=2)
    svg.path("M25 12 H50 L44 20 L50 28 H25 Z", fill=PAL["cloth_red"], stroke=INK, stroke_width=2.5,
             stroke_linejoin="round")
    svg.polyline([(28, 42), (34, 48), (46, 36)], stroke=PAL["leaf_dark"], stroke_width=4, stroke_linecap="round",
                 stroke_linejoin="round")


# -- registry ---------------------------------------------------------------------------------

def simple(w, h, draw, slice_=None, folder="ui"):
    return {"size": (w, h), "draw": draw, "slice": slice_, "folder": folder}


PIECES = {
    "window_panel": simple(96, 96, window_panel, [28, 28, 28, 28]),
    "window_header": simple(240, 56, window_header, [40, 12, 40, 12]),
    "tooltip_box": simple(64, 64, tooltip_box, [12, 12, 12, 12]),
    "notification_box": simple(96, 64, notification_box, [20, 20, 20, 20]),
    "dialog_box": simple(112, 112, dialog_box, [32, 32, 32, 32]),
    "level_up_banner": simple(360, 120, level_up_banner),
    "tab_active": simple(100, 44, lambda s: tab(s, True), [18, 18, 18, 4]),
    "tab_inactive": simple(100, 44, lambda s: tab(s, False), [18, 18, 18, 4]),
    "slot_empty": simple(80, 80, slot_empty, [14, 14, 14, 14]),
    "slot_hover": simple(80, 80, slot_hover, [14, 14, 14, 14]),
    "slot_selected": simple(80, 80, slot_selected, [14, 14, 14, 14]),
    "cooldown_overlay": simple(64, 64, cooldown_overlay, [10, 10, 10, 10]),
    "button_close": simple(52, 52, lambda s: round_button(s, 52, "#c0392b", icon_close)),
    "button_arrow_left": simple(80, 80, lambda s: round_button(s, 80, PAL["wood_light"], icon_arrow("left"))),
    "button_arrow_right": simple(80, 80, lambda s: round_button(s, 80, PAL["wood_light"], icon_arrow("right"))),
    "button_home": simple(80, 80, lambda s: round_button(s, 80, PAL["wood_light"], icon_home)),
    "button_inventory": simple(80, 80, lambda s: round_button(s, 80, PAL["wood_light"], icon_bag)),
    "button_vendor": simple(80, 80, lambda s: round_button(s, 80, PAL["wood_light"], icon_stall)),
    "button_skills": simple(80, 80, lambda s: round_button(s, 80, PAL["wood_light"], icon_book)),
    "button_quests": simple(80, 80, lambda s: round_button(s, 80, PAL["wood_light"], icon_quest_scroll)),
    "button_options": simple(80, 80, lambda s: round_button(s, 80, PAL["wood_light"], icon_gear)),
    "button_expedition": simple(80, 80, lambda s: round_button(s, 80, PAL["wood_light"], icon_map)),
    "button_roulette": simple(80, 80, lambda s: round_button(s, 80, PAL["wood_light"], icon_dagger_shield)),
    "logo": simple(320, 320, logo),
    "trash_can": simple(64, 64, trash_can),
    "bar_frame": simple(300, 32, bar_frame, [16, 16, 16, 16]),
    "bar_fill_exp": simple(288, 20, bar_fill("#9be05a", "#3f8a2a"), [10, 10, 10, 10]),
    "bar_fill_reputation": simple(288, 20, bar_fill("#ffffff", "#c8c8c8"), [10, 10, 10, 10]),
    "bar_fill_heat": simple(288, 20, bar_fill(PAL["fire_hi"], PAL["fire_deep"]), [10, 10, 10, 10]),
    "bar_fill_progress": simple(288, 20, bar_fill("#8fc8ff", "#2e6ab0"), [10, 10, 10, 10]),
    "bar_fill_travel": simple(288, 20, bar_fill("#f2d27a", "#b8862a"), [10, 10, 10, 10]),
    "slider_track": simple(200, 20, slider_track, [10, 8, 10, 8]),
    "slider_fill": simple(200, 20, slider_fill, [10, 8, 10, 8]),
    "slider_knob": simple(36, 38, slider_knob),
    "toggle_on": simple(72, 36, lambda s: toggle(s, True)),
    "toggle_off": simple(72, 36, lambda s: toggle(s, False)),
    "scrollbar_track": simple(16, 96, scrollbar_track, [8, 8, 8, 8]),
    "scrollbar_thumb": simple(16, 48, scrollbar_thumb, [8, 8, 8, 8]),
    "timing_bar": simple(400, 40, timing_bar),
    "timing_marker": simple(24, 60, timing_marker),
    "money_panel": simple(360, 64, money_panel, [24, 20, 24, 20]),
    "coin_gold": simple(48, 48, coin("gold")),
    "coin_silver": simple(48, 48, coin("silver")),
    "coin_bronze": simple(48, 48, coin("bronze")),
    "icon_rune": simple(48, 48, icon_rune),
    "icon_exp": simple(40, 40, icon_star),
    "icon_reputation": simple(40, 40, icon_reputation),
    "level_badge": simple(96, 96, level_badge),
    "exclamation_mark": simple(48, 64, exclamation),
    "customer_button": simple(80, 80, customer_button),
    "padlock": simple(64, 64, padlock),
    "skull": simple(64, 64, skull),
    "x_sign": simple(64, 64, x_sign),
    "check_sign": simple(64, 64, check_sign),
    "glow": simple(128, 128, glow_disc),
    "making_saw": simple(160, 80, making_saw),
    "making_hammer": simple(200, 90, pr.smith_hammer),
    "grade_badge": simple(96, 96, grade_badge),
    "world_map": simple(960, 560, world_map),
}
for _k in range(len(LEVEL_FRAME_METALS)):
    PIECES[f"level_frame_{_k:02d}"] = simple(120, 120, level_frame(_k))
for _q, (_name, _c) in enumerate(RARITY):
    PIECES[f"slot_rarity_{_q}_{_name}"] = simple(80, 80, slot_rarity(_c), [14, 14, 14, 14])
    PIECES[f"chest_quality_{_q}_{_name}"] = simple(128, 110, chest_quality(_q))
for _fam in BUTTON_LOOKS:
    for _st in ("normal", "hover", "pressed", "disabled"):
        PIECES[f"button_{_fam}_{_st}"] = simple(120, 48, (lambda f, st: lambda s: button(s, f, st))(_fam, _st),
                                                [18, 18, 18, 18])
for _name, _bg, _emblem in CLASSES:
    PIECES[_name] = simple(128, 128, class_badge(_bg, _emblem), folder="UI")
PIECES["State_Normal"] = simple(64, 64, state_normal, folder="UI")
PIECES["State_Fighting"] = simple(64, 64, state_fighting, folder="UI")
PIECES["State_Clear"] = simple(64, 64, state_clear, folder="UI")


# -- the tutorial -----------------------------------------------------------------------------

def tutorial_ring(svg):
    """The highlight circle laid around a control the old smith talks about, 128 x 128."""
    svg.circle(64, 64, 54, fill="none", stroke=INK, stroke_width=12, opacity=0.55)
    svg.circle(64, 64, 54, fill="none", stroke=PAL["gold_hi"], stroke_width=7)
    svg.circle(64, 64, 54, fill="none", stroke="#fff8e6", stroke_width=2.5, stroke_dasharray="10 8")
    for a in range(0, 360, 90):
        x, y = 64 + 54 * math.cos(math.radians(a + 45)), 64 + 54 * math.sin(math.radians(a + 45))
        svg.poly(star_points(x, y, 8, 3, 4), fill=PAL["gold_hi"], stroke=INK, stroke_width=1.5)


def tutorial_hand(svg):
    """The pointing hand beside the circle, its finger up and to the left, 96 x 96."""
    svg.open("rotate(-40 48 48)")
    # The sleeve, the back of the hand, the folded fingers and the pointing finger.
    svg.path(rrect_path(34, 66, 28, 26, 5), fill=PAL["cloth_blue"], stroke=INK, stroke_width=3.5)
    svg.line(36, 72, 60, 72, stroke="#2c4f7a", stroke_width=3)
    svg.path("M32 68 Q28 50 34 42 L62 42 Q68 50 64 68 Z", fill="#f2c79a", stroke=INK, stroke_width=3.5,
             stroke_linejoin="round")
    for x in (40, 48, 56):
        svg.path(f"M{x} 44 Q{x + 4} 36 {x + 8} 44", fill="#f2c79a", stroke=INK, stroke_width=3)
    svg.path("M36 46 L36 10 Q42 2 48 10 L48 44", fill="#f2c79a", stroke=INK, stroke_width=3.5,
             stroke_linejoin="round")
    svg.path("M39 14 Q42 10 45 14", fill="none", stroke="#c9946a", stroke_width=2)
    svg.path("M30 54 Q24 50 26 44 Q30 40 34 46", fill="#f2c79a", stroke=INK, stroke_width=3)
    svg.close()


def tutorial_mentor(svg):
    """The old master smith who says the tutorial's lines: a round portrait, 160 x 160."""
    svg.circle(80, 80, 74, fill=PAL["wood_mid"], stroke=INK, stroke_width=4)
    svg.circle(80, 80, 64, fill=PAL["fire_mid"])
    svg.circle(80, 80, 64, fill=PAL["fire_hi"], opacity=0.45)
    svg.open("translate(0 4)")
    # Shoulders in a leather apron over a red shirt.
    svg.path("M26 150 Q30 112 80 108 Q130 112 134 150 Z", fill=PAL["cloth_red"], stroke=INK, stroke_width=3.5)
    svg.path("M52 150 L56 116 Q80 124 104 116 L108 150 Z", fill=PAL["wood"], stroke=INK, stroke_width=3)
    # Neck, head and ears.
    svg.path("M68 96 L68 114 Q80 120 92 114 L92 96 Z", fill="#e0a878", stroke=INK, stroke_width=3)
    svg.ellipse(80, 70, 30, 34, fill="#eab488", stroke=INK, stroke_width=3.5)
    svg.ellipse(50, 72, 6, 9, fill="#e0a878", stroke=INK, stroke_width=3)
    svg.ellipse(110, 72, 6, 9, fill="#e0a878", stroke=INK, stroke_width=3)
    # Bald crown with a grey fringe, bushy brows, kind eyes, a big nose.
    svg.path("M52 62 Q50 44 60 40 Q56 52 58 64 Z", fill=PAL["silver"], stroke=INK, stroke_width=2.5)
    svg.path("M108 62 Q110 44 100 40 Q104 52 102 64 Z", fill=PAL["silver"], stroke=INK, stroke_width=2.5)
    svg.path("M62 58 Q70 52 76 58", fill="none", stroke=PAL["silver_hi"], stroke_width=6, stroke_linecap="round")
    svg.path("M84 58 Q90 52 98 58", fill="none", stroke=PAL["silver_hi"], stroke_width=6, stroke_linecap="round")
    svg.path("M62 58 Q70 52 76 58", fill="none", stroke=INK, stroke_width=1.5)
    svg.path("M84 58 Q90 52 98 58", fill="none", stroke=INK, stroke_width=1.5)
    svg.path("M64 66 Q69 62 74 66", fill="none", stroke=INK, stroke_width=3, stroke_linecap="round")
    svg.path("M86 66 Q91 62 96 66", fill="none", stroke=INK, stroke_width=3, stroke_linecap="round")
    svg.path("M80 64 Q74 80 78 82 Q82 84 86 80 Z", fill="#d9946a", stroke=INK, stroke_width=2.5)
    # A full white beard with a moustache.
    svg.path("M52 76 Q52 112 80 118 Q108 112 108 76 Q100 92 80 92 Q60 92 52 76 Z", fill=PAL["silver_hi"],
             stroke=INK, stroke_width=3)
    svg.path("M66 88 Q80 80 94 88 Q88 94 80 90 Q72 94 66 88 Z", fill=PAL["silver"], stroke=INK, stroke_width=2.5)
    svg.path("M70 100 Q80 104 90 100", fill="none", stroke=PAL["silver_dark"], stroke_width=2)
    svg.close()
    svg.circle(80, 80, 74, fill="none", stroke=BRASS, stroke_width=5)
    svg.circle(80, 80, 74, fill="none", stroke=INK, stroke_width=1.5)


def add_tutorial_pieces(pieces):
    pieces["tutorial_ring"] = simple(128, 128, tutorial_ring)
    pieces["tutorial_hand"] = simple(96, 96, tutorial_hand)
    pieces["tutorial_mentor"] = simple(160, 160, tutorial_mentor)


add_tutorial_pieces(PIECES)


def write_all(content, rel, preview_dir=None):
    out = {"pieces": {}, "rarity_colors": {n: c for n, c in RARITY},
           "world_map_areas": [{"area": i + 1, "x": x, "y": y} for i, (x, y) in enumerate(WORLD_MAP_AREAS)]}
    names = sorted(PIECES)
    if preview_dir:
        cols = 8
        sheet = Svg(cols * 180, ((len(names) + cols - 1) // cols) * 180)
    for i, name in enumerate(names):
        p = PIECES[name]
        w, h = p["size"]
        svg = Svg(w, h)
        p["draw"](svg)
        path = os.path.join(content, "art", p["folder"], f"{name}.svg")
        svg.write(path)
        entry = {"file": rel(path), "size": [w, h]}
        if p["slice"]:
            entry["slice"] = p["slice"]
        out["pieces"][name] = entry
        if preview_dir:
            k = min(1.0, 160 / max(w, h))
            sheet.open(f"translate({(i % cols) * 180 + 10} {(i // cols) * 180 + 10}) scale({fmt(k)})")
            sheet.rect(0, 0, w, h, fill="#8a9ab0", opacity=0.3)
            p["draw"](sheet)
            sheet.close()
    if preview_dir:
        sheet.write(os.path.join(preview_dir, "ui_sheet.svg"))
    return out

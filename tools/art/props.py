"""The moving and tappable things of the shop, each drawn in its own local frame.

Each prop is a function draw(svg) that paints into a (w x h) box whose origin is
the prop's top-left corner. The same functions paint the standalone prop files
and the composed previews, so a prop always looks as it will in the scene.
PROPS maps a prop name to (width, height, pivot, draw); the pivot is the point
(in the prop's own pixels) a rotating prop turns around.
"""

import math

from svgkit import PAL, fmt, mix, shade, wobble, rounded_blob, rrect_path, arc_sector, glow, soft_shadow, \
    star_points, rng_for

INK = PAL["ink"]


# -- furnace ---------------------------------------------------------------------

def bellows(svg, pressed):
    """Leather bellows lying on a stand, nozzle pointing left. 260 x 170."""
    rng = rng_for("bellows")
    squeeze = 0.15 if pressed else 1.25
    cy = 92
    # stand legs
    for lx in (70, 200):
        svg.poly([(lx - 8, 136), (lx + 8, 136), (lx + 12, 168), (lx - 12, 168)], fill=PAL["wood_dark"], stroke=INK,
                 stroke_width=3)
    svg.rect(40, 128, 206, 12, rx=3, fill=PAL["wood"], stroke=INK, stroke_width=3)
    # nozzle
    svg.poly([(8, cy - 6), (70, cy - 12), (70, cy + 12), (8, cy + 6)], fill=PAL["bronze"], stroke=INK, stroke_width=3)
    svg.rect(2, cy - 8, 10, 16, rx=2, fill=PAL["bronze_dark"], stroke=INK, stroke_width=2.5)
    # leather body between two boards; the upper board tilts down when pressed
    top = 38 * squeeze
    svg.path(f"M70 {cy}L236 {fmt(cy - top - 10)}Q246 {cy} 236 {fmt(cy + 26)}Z", fill="#8a4f2c", stroke=INK,
             stroke_width=3, stroke_linejoin="round")
    # folds of the leather
    for i in range(1, 4):
        fx = 70 + i * 42
        up = (cy - (top + 10) * (fx - 70) / 166)
        svg.path(f"M{fx} {fmt(up + 3)}Q{fx + 10} {fmt((up + cy + 26 * (fx - 70) / 166) / 2)} {fx} "
                 f"{fmt(cy + 26 * (fx - 70) / 166 - 2)}", fill="none", stroke="#5e3218", stroke_width=2.5)
    # lower board
    svg.poly([(66, cy + 2), (246, cy + 24), (246, cy + 36), (66, cy + 12)], fill=PAL["wood_light"], stroke=INK,
             stroke_width=3, stroke_linejoin="round")
    # upper board with handle
    ang = -math.degrees(math.atan2(top + 10, 166))
    svg.open(f"rotate({fmt(ang)} 70 {cy})")
    svg.rect(64, cy - 10, 184, 14, rx=3, fill=PAL["wood_light"], stroke=INK, stroke_width=3)
    svg.line(72, cy - 6, 240, cy - 6, stroke=PAL["wood_hi"], stroke_width=2)
    svg.rect(214, cy - 20, 34, 12, rx=6, fill=PAL["wood_mid"], stroke=INK, stroke_width=3)
    svg.circle(150, cy - 3, 4, fill=PAL["iron_dark"], stroke=INK, stroke_width=1.5)
    svg.close()
    if pressed:
        # a puff of air leaving the nozzle
        for i, (px, r) in enumerate([(-2, 7), (-14, 5), (-24, 3.5)]):
            svg.circle(px + 12, cy + (i - 1) * 5, r, fill="#fff4d6", opacity=0.6 - i * 0.15)


def fire(svg):
    """The forge fire; the scene scales it with the heat. 220 x 180, base along the bottom."""
    rng = rng_for("fire")
    glow(svg, 110, 140, 110, PAL["fire"], 0.55, "fireglow")
    layers = [(PAL["fire_deep"], 1.0), (PAL["fire"], 0.8), (PAL["fire_mid"], 0.6), (PAL["fire_hi"], 0.4),
              (PAL["fire_white"], 0.22)]
    for col, k in layers:
        tongues = 5
        d = f"M{fmt(110 - 95 * k)} 176"
        for i in range(tongues):
            x0 = 110 - 95 * k + (190 * k) * i / tongues
            x1 = x0 + 190 * k / tongues
            tip_h = 176 - (60 + rng.uniform(30, 90)) * (0.5 + k * 0.5) * (1.2 - abs(i - 2) * 0.18)
            xm = (x0 + x1) / 2 + rng.uniform(-6, 6)
            d += f" Q{fmt(x0)} {fmt((tip_h + 176) / 2)} {fmt(xm)} {fmt(tip_h)} Q{fmt(x1)} {fmt((tip_h + 176) / 2)} {fmt(x1)} 170"
        d += f" Q110 182 {fmt(110 - 95 * k)} 176Z"
        svg.path(d, fill=col, opacity=0.95)


def ember(svg):
    """A single glowing spark for the forge, anvil and wheel effects. 16 x 16."""
    glow(svg, 8, 8, 8, PAL["fire_mid"], 0.8, "emberglow")
    svg.circle(8, 8, 3, fill=PAL["fire_white"])


def spark_streak(svg):
    """A short bright streak, rotated by the effect along its flight. 40 x 10."""
    g = svg.lin("streak", [(0, PAL["fire"], 0), (0.6, PAL["fire_hi"], 1), (1, PAL["fire_white"], 1)], x2=1, y2=0)
    svg.path("M2 5Q20 2 36 4.2A2 2 0 0 1 36 5.8Q20 8 2 5Z", fill=g)
    svg.circle(36, 5, 2.5, fill=PAL["fire_white"])


def smoke_puff(svg):
    """Soft grey smoke for pouring and quenching. 120 x 100."""
    rng = rng_for("smoke")
    for i in range(6):
        svg.circle(30 + rng.uniform(0, 60), 30 + rng.uniform(0, 40), rng.uniform(18, 30), fill="#b9b3ad",
                   opacity=round(0.25 + rng.uniform(0, 0.2), 2))


def crucible(svg):
    """The pot: a clay crucible hung in the furnace mouth on an iron bail. 150 x 150."""
    svg.path("M20 60 Q75 -10 130 60", fill="none", stroke=INK, stroke_width=9, stroke_linecap="round")
    svg.path("M20 60 Q75 -10 130 60", fill="none", stroke=PAL["iron"], stroke_width=5, stroke_linecap="round")
    g = svg.lin("crucible", [(0, "#7a5a4a"), (0.4, "#a07a62"), (1, "#4a3428")], x2=1, y2=0)
    svg.path("M22 62 H128 L118 134 Q75 150 32 134 Z", fill=g, stroke=INK, stroke_width=4, stroke_linejoin="round")
    svg.ellipse(75, 62, 54, 12, fill="#3a2a22", stroke=INK, stroke_width=4)
    svg.path("M14 56 L22 62 L30 58", fill="none", stroke=INK, stroke_width=3)
    # glowing lip where the heat licks it
    svg.path("M34 132 Q75 146 116 132", fill="none", stroke=PAL["fire"], stroke_width=4, opacity=0.8)
    svg.circle(20, 60, 5, fill=PAL["iron_dark"], stroke=INK, stroke_width=2)
    svg.circle(130, 60, 5, fill=PAL["iron_dark"], stroke=INK, stroke_width=2)


def molten_surface(svg):
    """The molten metal inside the crucible; it rises into view as the heat climbs. 110 x 34."""
    g = svg.rad("melt", [(0, PAL["fire_white"]), (0.4, PAL["fire_hi"]), (0.8, PAL["fire"]), (1, PAL["fire_deep"])])
    svg.ellipse(55, 17, 52, 13, fill=g, stroke=PAL["fire_deep"], stroke_width=2)
    svg.ellipse(40, 14, 12, 3, fill="#ffffff", opacity=0.7)
    svg.circle(70, 18, 3, fill=PAL["fire_hi"], stroke=PAL["fire"], stroke_width=1)


def mould(svg, filled):
    """An iron ingot mould with three cavities; filled shows the poured glowing metal. 220 x 90."""
    g = svg.lin("mouldside", [(0, PAL["iron"]), (1, PAL["iron_dark"])])
    svg.path("M6 30 L214 30 L204 84 L16 84 Z", fill=g, stroke=INK, stroke_width=4, stroke_linejoin="round")
    svg.poly([(6, 30), (214, 30), (200, 14), (20, 14)], fill=PAL["iron_hi"], stroke=INK, stroke_width=3.5,
             stroke_linejoin="round")
    for i in range(3):
        x = 34 + i * 58
        cav = [(x, 18), (x + 40, 18), (x + 36, 28), (x + 4, 28)]
        if filled:
            glow(svg, x + 20, 22, 34, PAL["fire"], 0.5, "mouldglow")
            gg = svg.lin("ingotglow", [(0, PAL["fire_white"]), (0.5, PAL["fire_hi"]), (1, PAL["fire"])])
            svg.poly(cav, fill=gg, stroke=PAL["fire_deep"], stroke_width=2)
            svg.line(x + 6, 21, x + 30, 21, stroke="#ffffff", stroke_width=2, opacity=0.7)
        else:
            svg.poly(cav, fill="#33383f", stroke=INK, stroke_width=2)
    svg.line(20, 40, 200, 40, stroke=PAL["iron_hi"], stroke_width=2, opacity=0.5)


def hint_arrow(svg):
    """The bobbing marker that shows what to tap next. 64 x 80."""
    svg.path("M32 76 L6 44 H20 V6 H44 V44 H58 Z", fill=PAL["gold_hi"], stroke=INK, stroke_width=4,
             stroke_linejoin="round")
    svg.path("M24 10 V46", stroke="#ffffff", stroke_width=4, opacity=0.6, stroke_linecap="round")


# -- anvil -----------------------------------------------------------------------

def smith_hammer(svg):
    """The smith's hammer at rest: handle down-right from the head. 200 x 90, pivot at the grip end."""
    g = svg.lin("handle", [(0, PAL["wood_hi"]), (1, PAL["wood"])])
    svg.path("M40 36 L196 46 Q200 52 196 58 L40 54 Z", fill=g, stroke=INK, stroke_width=3.5, stroke_linejoin="round")
    svg.rect(170, 44, 10, 16, fill="#5e3a20", stroke=INK, stroke_width=2)
    svg.rect(182, 45, 8, 14, fill="#5e3a20", stroke=INK, stroke_width=2)
    gh = svg.lin("head", [(0, PAL["iron_hi"]), (0.5, PAL["iron"]), (1, PAL["iron_dark"])])
    svg.path("M8 8 H62 Q68 8 68 14 V78 Q68 84 62 84 H8 Q2 84 2 78 V14 Q2 8 8 8 Z", fill=gh, stroke=INK,
             stroke_width=4)
    svg.rect(-2, 14, 10, 64, rx=3, fill=PAL["iron"], stroke=INK, stroke_width=3)
    svg.line(12, 16, 12, 74, stroke="#ffffff", stroke_width=3, opacity=0.5, stroke_linecap="round")
    svg.rect(30, 36, 16, 20, fill=PAL["wood"], stroke=INK, stroke_width=2)


def hot_ingot(svg):
    """The glowing ingot lying on the anvil face. 120 x 40."""
    glow(svg, 60, 22, 60, PAL["fire"], 0.5, "hotglow")
    g = svg.lin("hot", [(0, PAL["fire_white"]), (0.45, PAL["fire_hi"]), (1, PAL["fire"])])
    svg.poly([(14, 12), (106, 12), (114, 30), (6, 30)], fill=g, stroke=PAL["fire_deep"], stroke_width=3,
             stroke_linejoin="round")
    svg.poly([(6, 30), (114, 30), (112, 36), (8, 36)], fill=PAL["fire_deep"], stroke=PAL["fire_deep"], stroke_width=2)
    svg.line(20, 16, 90, 16, stroke="#ffffff", stroke_width=2.5, opacity=0.8, stroke_linecap="round")


# -- grinding --------------------------------------------------------------------

def grinding_wheel(svg):
    """The sandstone wheel on its axle, seen face on. 300 x 300, pivot at the centre."""
    c, r = 150, 144
    g = svg.rad("stone", [(0, "#d8c7a0"), (0.7, "#b9a57c"), (1, "#8e7a56")])
    svg.circle(c, c, r, fill=g, stroke=INK, stroke_width=5)
    svg.circle(c, c, r - 12, fill="none", stroke="#9e8a63", stroke_width=3)
    rng = rng_for("wheel")
    for _ in range(60):
        a, d = rng.uniform(0, 2 * math.pi), rng.uniform(20, r - 16)
        svg.circle(c + math.cos(a) * d, c + math.sin(a) * d, rng.uniform(1, 2.6), fill="#8a7652", opacity=0.6)
    # spokes of the wooden hub show the wheel turning
    for i in range(4):
        a = i * 45
        svg.open(f"rotate({a} {c} {c})")
        svg.rect(c - 7, c - 72, 14, 144, rx=4, fill=PAL["wood_mid"], stroke=INK, stroke_width=3)
        svg.close()
    svg.circle(c, c, 34, fill=PAL["wood_light"], stroke=INK, stroke_width=4)
    svg.circle(c, c, 14, fill=PAL["iron"], stroke=INK, stroke_width=3)
    svg.circle(c - 4, c - 4, 4, fill="#ffffff", opacity=0.6)
    # a worn bright track where blades meet the stone
    svg.path(arc_sector(c, c, r - 8, r - 2, 200, 320), fill="#efe2c0", opacity=0.7)


# -- chopping block --------------------------------------------------------------

def log_body(svg, x, y, w, h, bark, inner, rings=True, cut_left=False, cut_right=False):
    svg.rect(x, y + 10, w, h - 20, fill=bark, stroke=INK, stroke_width=3.5)
    for i in range(4):
        bx = x + 8 + i * (w - 16) / 3.2
        svg.line(bx, y + 20, bx + 3, y + h - 20, stroke=shade(bark, -0.3), stroke_width=3, stroke_linecap="round")
    svg.ellipse(x + w / 2, y + h - 10, w / 2, 10, fill=bark, stroke=INK, stroke_width=3.5)
    svg.ellipse(x + w / 2, y + 10, w / 2, 10, fill=inner, stroke=INK, stroke_width=3.5)
    if rings:
        svg.ellipse(x + w / 2, y + 10, w * 0.32, 6, fill="none", stroke=shade(inner, -0.2), stroke_width=1.5)
        svg.ellipse(x + w / 2, y + 10, w * 0.14, 3, fill="none", stroke=shade(inner, -0.2), stroke_width=1.5)


def log_whole(svg):
    """The upright log waiting on the block. 130 x 150."""
    log_body(svg, 8, 4, 114, 142, PAL["wood"], "#e0b57a")


def log_half(svg, right):
    """One split half of the log, flat face towards the cut. 70 x 150."""
    if not right:
        svg.path("M62 14 L62 136 Q62 146 56 146 L16 146 Q6 140 6 128 L6 22 Q6 10 16 8 L56 8 Q62 8 62 14 Z",
                 fill=PAL["wood"], stroke=INK, stroke_width=3.5)
        svg.rect(48, 10, 14, 134, fill="#e0b57a", stroke=INK, stroke_width=2.5)
        for bx in (16, 30):
            svg.line(bx, 24, bx + 2, 130, stroke=shade(PAL["wood"], -0.3), stroke_width=3, stroke_linecap="round")
    else:
        svg.path("M8 14 L8 136 Q8 146 14 146 L54 146 Q64 140 64 128 L64 22 Q64 10 54 8 L14 8 Q8 8 8 14 Z",
                 fill=PAL["wood"], stroke=INK, stroke_width=3.5)
        svg.rect(8, 10, 14, 134, fill="#e0b57a", stroke=INK, stroke_width=2.5)
        for bx in (38, 52):
            svg.line(bx, 24, bx + 2, 130, stroke=shade(PAL["wood"], -0.3), stroke_width=3, stroke_linecap="round")


def axe(svg):
    """The splitting axe at rest: head up, handle down to the grip. 110 x 260, pivot at the grip end."""
    g = svg.lin("axehandle", [(0, PAL["wood_hi"]), (1, PAL["wood"])], x2=1, y2=0)
    svg.path("M48 40 Q44 150 52 254 L64 254 Q70 150 62 40 Z", fill=g, stroke=INK, stroke_width=3.5)
    svg.rect(49, 226, 16, 24, rx=3, fill="#5e3a20", stroke=INK, stroke_width=2)
    gh = svg.lin("axehead", [(0, PAL["iron_hi"]), (0.6, PAL["iron"]), (1, PAL["iron_dark"])], x2=1, y2=0)
    svg.path("M40 22 H70 V64 H40 Z", fill=PAL["iron_dark"], stroke=INK, stroke_width=3.5)
    svg.path("M40 26 Q20 30 6 10 Q0 44 6 82 Q20 58 40 62 Z", fill=gh, stroke=INK, stroke_width=3.5,
             stroke_linejoin="round")
    svg.path("M8 18 Q4 44 8 74", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.7, stroke_linecap="round")
    svg.rect(70, 30, 12, 26, rx=2, fill=PAL["iron_dark"], stroke=INK, stroke_width=3)


def axe_resting(svg):
    """The axe left in the block between jobs: its blade bitten into the top, the handle rising to
    the right. 240 x 170, pivot where the blade meets the wood."""
    svg.open("translate(40 120) rotate(-110) translate(-14 -46)")
    axe(svg)
    svg.close()
    # the wood closed over the sunk part of the blade, and the split it opened
    svg.ellipse(40, 134, 34, 13, fill="#d8ac72")
    svg.path("M10 128 Q40 118 72 126", fill="none", stroke="#8a5a2e", stroke_width=3, stroke_linecap="round")
    svg.line(18, 124, 64, 120, stroke=INK, stroke_width=2.5, stroke_linecap="round")


def wood_chip(svg):
    """A flying chip of wood for the hit effect. 24 x 16."""
    svg.poly([(2, 10), (14, 2), (22, 6), (10, 14)], fill="#e0b57a", stroke=INK, stroke_width=2, stroke_linejoin="round")


# -- enchanting ------------------------------------------------------------------

def candle_flame(svg):
    """A candle flame that the scene flickers. 30 x 50, base at the bottom centre."""
    glow(svg, 15, 30, 15, PAL["fire_hi"], 0.6, "candleglow")
    svg.path("M15 4 Q26 26 22 38 Q15 48 8 38 Q4 26 15 4 Z", fill=PAL["fire_mid"])
    svg.path("M15 16 Q21 30 18 38 Q15 43 12 38 Q9 30 15 16 Z", fill=PAL["fire_white"])


def rune_circle(svg, bright):
    """The rune circle on the table top, seen in perspective. 360 x 120."""
    cx, cy = 180, 60
    col = PAL["magic"] if bright else "#6e7fc8"
    if bright:
        g = svg.rad("runeglow", [(0, PAL["magic"], 0.7), (0.6, PAL["magic_deep"], 0.3), (1, PAL["magic_deep"], 0)])
        svg.ellipse(cx, cy, 178, 58, fill=g)
    svg.ellipse(cx, cy, 160, 48, fill="none", stroke=col, stroke_width=4, opacity=0.9)
    svg.ellipse(cx, cy, 128, 38, fill="none", stroke=col, stroke_width=2.5, opacity=0.8)
    for rot in (0, 45):
        sq = [(math.cos(math.radians(rot + 90 * i)), math.sin(math.radians(rot + 90 * i))) for i in range(4)]
        svg.poly([(cx + x * 120, cy + y * 36) for x, y in sq], fill="none", stroke=col, stroke_width=2.5, opacity=0.8)
    svg.ellipse(cx, cy, 30, 9, fill="none", stroke=col, stroke_width=2.5, opacity=0.8)
    for i in range(10):
        a = math.radians(i * 36)
        x, y = cx + math.cos(a) * 144, cy + math.sin(a) * 43
        svg.path(f"M{fmt(x - 4)} {fmt(y - 3)}L{fmt(x)} {fmt(y + 3)}L{fmt(x + 4)} {fmt(y - 3)}", fill="none",
                 stroke=col, stroke_width=2, opacity=0.9)


def magic_spark(svg):
    """A four-pointed twinkle for the enchanting effects. 40 x 40."""
    glow(svg, 20, 20, 20, PAL["magic"], 0.6, "twinkle")
    svg.poly(star_points(20, 20, 18, 4, 4), fill="#e8f8ff")


# -- roulette --------------------------------------------------------------------

# The shield's four chest zones as angle ranges in degrees (clockwise from the
# shield's +x axis at rotation zero); everything else on the face wins nothing.
SHIELD_ZONES = [("Chest_1", 20, 70), ("Chest_2", 110, 160), ("Chest_3", 200, 250), ("Chest_4", 290, 340)]
SHIELD_ZONE_COLORS = [PAL["bronze"], PAL["silver"], PAL["gold"], "#c0392b"]
SHIELD_RADIUS = 196
SHIELD_ZONE_INNER = 46


def chest_shape(svg, x, y, w, h, body, band, open_=False, inside=None):
    """A small treasure chest with its bottom-left at (x, y + h)."""
    lid = h * 0.42
    if open_:
        svg.path(f"M{fmt(x)} {fmt(y + lid)}L{fmt(x + w * 0.06)} {fmt(y - lid * 0.9)}H{fmt(x + w * 0.94)}L{fmt(x + w)} "
                 f"{fmt(y + lid)}Z", fill=shade(body, -0.3), stroke=INK, stroke_width=3, stroke_linejoin="round")
        glow(svg, x + w / 2, y + lid, w * 0.6, PAL["gold_hi"], 0.7, "chestglow")
        svg.ellipse(x + w / 2, y + lid, w * 0.42, lid * 0.35, fill=inside or PAL["gold_hi"], stroke=INK,
                    stroke_width=2)
        for i in range(4):
            svg.circle(x + w * (0.25 + i * 0.17), y + lid - 2 - (i % 2) * 4, w * 0.06, fill=PAL["gold"],
                       stroke=PAL["gold_dark"], stroke_width=1.5)
    else:
        svg.path(f"M{fmt(x)} {fmt(y + lid)}V{fmt(y + lid * 0.45)}Q{fmt(x + w / 2)} {fmt(y - lid * 0.5)} {fmt(x + w)} "
                 f"{fmt(y + lid * 0.45)}V{fmt(y + lid)}Z", fill=body, stroke=INK, stroke_width=3,
                 stroke_linejoin="round")
        svg.path(f"M{fmt(x + 6)} {fmt(y + lid * 0.42)}Q{fmt(x + w / 2)} {fmt(y - lid * 0.35)} {fmt(x + w - 6)} "
                 f"{fmt(y + lid * 0.42)}", fill="none", stroke=shade(body, 0.3), stroke_width=2.5)
    svg.rect(x, y + lid, w, h - lid, fill=body, stroke=INK, stroke_width=3)
    svg.line(x + 4, y + lid + 4, x + w - 4, y + lid + 4, stroke=shade(body, 0.3), stroke_width=2)
    for bx in (x + w * 0.18, x + w * 0.82):
        svg.rect(bx - w * 0.05, y + (lid if open_ else lid * 0.2), w * 0.1, h - (lid if open_ else lid * 0.2),
                 fill=band, stroke=INK, stroke_width=2)
    svg.rect(x + w * 0.42, y + lid - h * 0.08, w * 0.16, h * 0.22, rx=2, fill=PAL["gold"], stroke=INK, stroke_width=2)
    svg.circle(x + w * 0.5, y + lid + h * 0.03, w * 0.025, fill=INK)


def roulette_shield(svg):
    """The round wooden shield that spins on the wall. 400 x 400, pivot at the centre."""
    c = 200
    r = SHIELD_RADIUS
    svg.circle(c, c + 6, r, fill=PAL["shadow"], opacity=0.35)
    g = svg.rad("shieldwood", [(0, PAL["wood_light"]), (0.8, PAL["wood_mid"]), (1, PAL["wood"])])
    svg.circle(c, c, r, fill=g, stroke=INK, stroke_width=5)
    # plank seams
    for i in range(-3, 4):
        x = c + i * 52
        half = math.sqrt(max(0, (r - 20) ** 2 - (x - c) ** 2))
        svg.line(x, c - half, x, c + half, stroke=PAL["wood"], stroke_width=3)
    # chest zones
    for (name, a0, a1), col in zip(SHIELD_ZONES, SHIELD_ZONE_COLORS):
        svg.path(arc_sector(c, c, SHIELD_ZONE_INNER, r - 22, a0, a1), fill=col, stroke=INK, stroke_width=3.5,
                 stroke_linejoin="round")
        am = math.radians((a0 + a1) / 2)
        cx, cy = c + math.cos(am) * 120, c + math.sin(am) * 120
        svg.open(f"rotate({fmt((a0 + a1) / 2 + 90)} {fmt(cx)} {fmt(cy)})")
        chest_shape(svg, cx - 24, cy - 20, 48, 38, PAL["wood_mid"], PAL["iron_dark"])
        svg.close()
    # iron rim with rivets
    svg.circle(c, c, r - 10, fill="none", stroke=PAL["iron_dark"], stroke_width=18)
    svg.circle(c, c, r - 10, fill="none", stroke=PAL["iron"], stroke_width=8)
    for i in range(16):
        a = math.radians(i * 22.5 + 11.25)
        svg.circle(c + math.cos(a) * (r - 10), c + math.sin(a) * (r - 10), 4.5, fill=PAL["iron_hi"], stroke=INK,
                   stroke_width=1.5)
    # boss
    gb = svg.rad("boss", [(0, PAL["iron_hi"]), (0.6, PAL["iron"]), (1, PAL["iron_dark"])], cx=0.35, cy=0.35)
    svg.circle(c, c, 40, fill=gb, stroke=INK, stroke_width=4)
    svg.circle(c - 12, c - 12, 8, fill="#ffffff", opacity=0.55)


def dagger(svg):
    """The throwing dagger at rest, blade pointing right. 180 x 50, pivot at the centre of the grip."""
    gb = svg.lin("blade", [(0, PAL["iron_hi"]), (0.5, "#ffffff"), (0.55, PAL["steel"]), (1, PAL["iron"])])
    svg.path("M70 16 H150 L176 25 L150 34 H70 Z", fill=gb, stroke=INK, stroke_width=3, stroke_linejoin="round")
    svg.line(74, 25, 160, 25, stroke=PAL["iron_dark"], stroke_width=1.5, opacity=0.6)
    svg.rect(60, 6, 12, 38, rx=4, fill=PAL["gold"], stroke=INK, stroke_width=3)
    svg.rect(18, 17, 44, 16, rx=5, fill="#5a2f1e", stroke=INK, stroke_width=3)
    for gx in (28, 38, 48):
        svg.line(gx, 18, gx - 4, 32, stroke="#8a5a3a", stroke_width=2)
    svg.circle(12, 25, 9, fill=PAL["gold"], stroke=INK, stroke_width=3)
    svg.circle(10, 23, 3, fill="#ffffff", opacity=0.6)


ROULETTE_CHESTS = [
    ("wood", PAL["wood_mid"], PAL["iron_dark"]),
    ("iron", "#6e7885", PAL["bronze"]),
    ("silver", "#8a5fb0", PAL["silver"]),
    ("gold", "#b8432f", PAL["gold"]),
]


def roulette_chest(svg, grade, opened):
    """A won chest of grade 0..3: wood, iron-bound, silver-bound, gold-bound. 160 x 130."""
    _, body, band = ROULETTE_CHESTS[grade]
    soft_shadow(svg, 80, 122, 70, 8)
    chest_shape(svg, 10, 34, 140, 86, body, band, open_=opened)
    if grade >= 2:
        for x in (30, 130):
            svg.poly(star_points(x, 100, 6, 2.5, 4), fill=PAL["gold_hi"])


def start_coin(svg):
    """The roulette's start button: a big coin with a dagger mark; it spins about its upright axis. 120 x 120."""
    g = svg.rad("coin", [(0, PAL["gold_hi"]), (0.7, PAL["gold"]), (1, PAL["gold_dark"])], cx=0.4, cy=0.35)
    svg.circle(60, 60, 56, fill=g, stroke=INK, stroke_width=4)
    svg.circle(60, 60, 44, fill="none", stroke=PAL["gold_dark"], stroke_width=3)
    svg.path("M60 22 L68 64 L60 72 L52 64 Z", fill=PAL["iron_hi"], stroke=INK, stroke_width=2.5,
             stroke_linejoin="round")
    svg.rect(46, 72, 28, 7, rx=3, fill=PAL["bronze_dark"], stroke=INK, stroke_width=2)
    svg.rect(56, 79, 8, 16, rx=2, fill="#5a2f1e", stroke=INK, stroke_width=2)


# -- registry --------------------------------------------------------------------

PROPS = {
    "furnace_bellows_open": (260, 170, (70, 92), lambda s: bellows(s, False)),
    "furnace_bellows_pressed": (260, 170, (70, 92), lambda s: bellows(s, True)),
    "furnace_fire": (220, 180, (110, 176), fire),
    "furnace_crucible": (150, 150, (75, 20), crucible),
    "furnace_molten_metal": (110, 34, (55, 17), molten_surface),
    "furnace_mould_empty": (220, 90, (110, 45), lambda s: mould(s, False)),
    "furnace_mould_filled": (220, 90, (110, 45), lambda s: mould(s, True)),
    "fx_ember": (16, 16, (8, 8), ember),
    "fx_spark_streak": (40, 10, (2, 5), spark_streak),
    "fx_smoke_puff": (120, 100, (60, 50), smoke_puff),
    "fx_wood_chip": (24, 16, (12, 8), wood_chip),
    "fx_magic_spark": (40, 40, (20, 20), magic_spark),
    "hint_arrow": (64, 80, (32, 76), hint_arrow),
    "anvil_hammer": (200, 90, (196, 52), smith_hammer),
    "anvil_hot_ingot": (120, 40, (60, 30), hot_ingot),
    "grinding_wheel": (300, 300, (150, 150), grinding_wheel),
    "chopping_log": (130, 150, (65, 146), log_whole),
    "chopping_log_half_left": (70, 150, (62, 146), lambda s: log_half(s, False)),
    "chopping_log_half_right": (70, 150, (8, 146), lambda s: log_half(s, True)),
    "chopping_axe": (110, 260, (58, 250), axe),
    "chopping_axe_resting": (240, 170, (40, 120), axe_resting),
    "enchant_candle_flame": (30, 50, (15, 46), candle_flame),
    "enchant_rune_circle": (360, 120, (180, 60), lambda s: rune_circle(s, False)),
    "enchant_rune_circle_lit": (360, 120, (180, 60), lambda s: rune_circle(s, True)),
    "roulette_shield": (400, 400, (200, 200), roulette_shield),
    "roulette_dagger": (180, 50, (40, 25), dagger),
    "roulette_start_coin": (120, 120, (60, 60), start_coin),
}
for _g, (_name, _b, _band) in enumerate(ROULETTE_CHESTS):
    PROPS[f"chest_{_g + 1}_{_name}_closed"] = (160, 130, (80, 120), (lambda g: lambda s: roulette_chest(s, g, False))(_g))
    PROPS[f"chest_{_g + 1}_{_name}_open"] = (160, 130, (80, 120), (lambda g: lambda s: roulette_chest(s, g, True))(_g))

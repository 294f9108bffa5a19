"""Walkers of the shop street, seen from the side and facing right.

Every character is one parametric figure (legs, arms, torso, head and the
character's own clothes and props) posed per frame. Frames per character:
walk_1 .. walk_4 (one stride: near leg forward, passing, near leg back,
passing), idle and angry. The scene mirrors a walker to face left. Each frame
is 160 x 300 with the feet on y = 292; portraits crop the idle frame to the
head and shoulders for conversations and the visitor's waiting display.
"""

import math
import os

from svgkit import Svg, PAL, fmt, mix, shade, star_points, soft_shadow, rrect_path

INK = PAL["ink"]
GROUND = 292
FRAME_W, FRAME_H = 160, 300

SKIN = {"light": "#f1c9a0", "tan": "#d9a27a", "brown": "#a8714f", "dark": "#7a4a32", "goblin": "#7fae4a"}

POSES = {
    "walk_1": dict(hn=-28, kn=8, hf=24, kf=22, sn=26, en=-18, sf=-24, ef=-20),
    "walk_2": dict(hn=2, kn=3, hf=-6, kf=46, sn=4, en=-14, sf=-4, ef=-14),
    "walk_3": dict(hn=24, kn=22, hf=-28, kf=8, sn=-24, en=-20, sf=26, ef=-18),
    "walk_4": dict(hn=-6, kn=46, hf=2, kf=3, sn=-4, en=-14, sf=4, ef=-14),
    "idle": dict(hn=-4, kn=2, hf=5, kf=2, sn=6, en=-12, sf=-5, ef=-12),
    "angry": dict(hn=-12, kn=4, hf=12, kf=4, sn=-118, en=-40, sf=32, ef=-110),
}
FRAMES = list(POSES)


def rot(x, y, deg):
    a = math.radians(deg)
    return x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)


class Figure:
    """The body plan; every length is in frame pixels."""

    def __init__(self, **kw):
        self.skin = SKIN[kw.get("skin", "light")]
        self.thigh = kw.get("thigh", 46)
        self.shin = kw.get("shin", 44)
        self.leg_w = kw.get("leg_w", 17)
        self.torso_h = kw.get("torso_h", 86)
        self.shoulder_w = kw.get("shoulder_w", 22)
        self.hip_w = kw.get("hip_w", 22)
        self.belly = kw.get("belly", 0)
        self.head_r = kw.get("head_r", 28)
        self.upper_arm = kw.get("upper_arm", 36)
        self.fore_arm = kw.get("fore_arm", 32)
        self.arm_w = kw.get("arm_w", 14)
        self.shirt = kw.get("shirt", PAL["cloth_green"])
        self.sleeve = kw.get("sleeve", None) or self.shirt
        self.trim = kw.get("trim", None)
        self.pants = kw.get("pants", "#6b4a2e")
        self.shoe = kw.get("shoe", "#3a2418")
        self.belt = kw.get("belt", "#3a2418")
        self.buckle = kw.get("buckle", PAL["gold"])
        self.tunic_len = kw.get("tunic_len", 22)
        self.skirt = kw.get("skirt", None)
        self.hair = kw.get("hair", "#5a3a22")
        self.nose = kw.get("nose", 1.0)
        self.ear = kw.get("ear", "round")
        self.eye = kw.get("eye", INK)
        self.draw_hair = kw.get("draw_hair", hair_short)
        self.hat = kw.get("hat", None)
        self.beard = kw.get("beard", None)
        self.back = kw.get("back", None)          # drawn behind everything (cloaks, packs)
        self.hand_item = kw.get("hand_item", None)  # held in the near hand
        self.front = kw.get("front", None)         # drawn over the torso (aprons, beards over chest)


def leg_geometry(fig, hip, h, k):
    knee = (hip[0] + rot(0, fig.thigh, h)[0], hip[1] + rot(0, fig.thigh, h)[1])
    ankle = (knee[0] + rot(0, fig.shin, h + k)[0], knee[1] + rot(0, fig.shin, h + k)[1])
    return knee, ankle


def draw_leg(svg, fig, hip, h, k, far):
    pants = shade(fig.pants, -0.25) if far else fig.pants
    shoe = shade(fig.shoe, -0.2) if far else fig.shoe
    w = fig.leg_w
    svg.open(f"translate({fmt(hip[0])} {fmt(hip[1])}) rotate({fmt(h)})")
    svg.rect(-w / 2, -6, w, fig.thigh + 10, rx=w / 2, fill=pants, stroke=INK, stroke_width=3)
    svg.open(f"translate(0 {fmt(fig.thigh)}) rotate({fmt(k)})")
    svg.rect(-w / 2 + 1, -4, w - 2, fig.shin + 6, rx=(w - 2) / 2, fill=pants, stroke=INK, stroke_width=3)
    # the shoe stays level with the ground however the leg swings
    svg.open(f"translate(0 {fmt(fig.shin)}) rotate({fmt(-(h + k))})")
    svg.path("M-9 -6 H6 Q20 -6 22 4 V8 H-9 Z", fill=shoe, stroke=INK, stroke_width=3, stroke_linejoin="round")
    svg.line(-7, 6, 20, 6, stroke=shade(shoe, 0.3), stroke_width=1.5)
    svg.close()
    svg.close()
    svg.close()


def draw_arm(svg, fig, shoulder, s_ang, e_ang, far, fist=False):
    sleeve = shade(fig.sleeve, -0.25) if far else fig.sleeve
    skin = shade(fig.skin, -0.2) if far else fig.skin
    w = fig.arm_w
    svg.open(f"translate({fmt(shoulder[0])} {fmt(shoulder[1])}) rotate({fmt(s_ang)})")
    svg.rect(-w / 2, -6, w, fig.upper_arm + 10, rx=w / 2, fill=sleeve, stroke=INK, stroke_width=3)
    svg.open(f"translate(0 {fmt(fig.upper_arm)}) rotate({fmt(e_ang)})")
    svg.rect(-w / 2 + 1, -4, w - 2, fig.fore_arm + 4, rx=(w - 2) / 2, fill=sleeve, stroke=INK, stroke_width=3)
    if fig.trim and not far:
        svg.rect(-w / 2, fig.fore_arm - 8, w, 7, rx=3, fill=fig.trim, stroke=INK, stroke_width=2)
    if fist:
        svg.rect(-9, fig.fore_arm - 2, 18, 16, rx=6, fill=skin, stroke=INK, stroke_width=3)
    else:
        svg.circle(0, fig.fore_arm + 5, 8, fill=skin, stroke=INK, stroke_width=3)
    if not far and fig.hand_item:
        fig.hand_item(svg, 0, fig.fore_arm + 5, -(s_ang + e_ang))
    svg.close()
    svg.close()


def draw_torso(svg, fig, hip, shoulder_y, sway):
    x = hip[0]
    top = shoulder_y - 8
    sw, hw = fig.shoulder_w, fig.hip_w
    bottom = hip[1] + fig.tunic_len
    b = fig.belly
    d = (f"M{fmt(x - sw)} {fmt(top + 10)}Q{fmt(x - sw)} {fmt(top)} {fmt(x)} {fmt(top)}"
         f"Q{fmt(x + sw)} {fmt(top)} {fmt(x + sw + 2)} {fmt(top + 12)}"
         f"Q{fmt(x + sw + 6 + b)} {fmt((top + bottom) / 2)} {fmt(x + hw + 4 + b * 0.6 + sway)} {fmt(bottom)}"
         f"H{fmt(x - hw - 4 + sway)}Q{fmt(x - sw - 4)} {fmt((top + bottom) / 2)} {fmt(x - sw)} {fmt(top + 10)}Z")
    svg.path(d, fill=fig.shirt, stroke=INK, stroke_width=3, stroke_linejoin="round")
    # a lit edge on the chest side
    svg.path(f"M{fmt(x + sw - 4)} {fmt(top + 12)}Q{fmt(x + sw + b)} {fmt((top + bottom) / 2)} "
             f"{fmt(x + hw + b * 0.5 + sway)} {fmt(bottom - 6)}", fill="none", stroke=shade(fig.shirt, 0.25),
             stroke_width=3, stroke_linecap="round")
    if fig.trim:
        svg.path(f"M{fmt(x - hw - 4 + sway)} {fmt(bottom - 4)}H{fmt(x + hw + 4 + b * 0.6 + sway)}", fill="none",
                 stroke=fig.trim, stroke_width=6)
    belt_y = hip[1] - 8
    svg.rect(x - sw - 2, belt_y, 2 * sw + 6 + b * 0.8, 9, rx=3, fill=fig.belt, stroke=INK, stroke_width=2.5)
    svg.rect(x + sw - 8 + b * 0.6, belt_y - 1, 10, 11, rx=2, fill=fig.buckle, stroke=INK, stroke_width=2)


def draw_skirt(svg, fig, hip, sway, spread):
    x, y = hip
    top = y - 12
    hem = GROUND - 14
    w0 = fig.hip_w + 4
    w1 = fig.hip_w + 18 + spread
    d = (f"M{fmt(x - w0)} {fmt(top)}H{fmt(x + w0)}L{fmt(x + w1 + sway)} {fmt(hem)}"
         f"Q{fmt(x + sway)} {fmt(hem + 8)} {fmt(x - w1 + sway)} {fmt(hem)}Z")
    svg.path(d, fill=fig.skirt, stroke=INK, stroke_width=3, stroke_linejoin="round")
    for k in (-0.4, 0.15, 0.6):
        svg.line(x + w0 * k, top + 10, x + (w1 + 2) * k + sway, hem - 4, stroke=shade(fig.skirt, -0.2), stroke_width=2)
    svg.path(f"M{fmt(x - w1 + sway + 3)} {fmt(hem - 4)}Q{fmt(x + sway)} {fmt(hem + 3)} {fmt(x + w1 + sway - 3)} "
             f"{fmt(hem - 4)}", fill="none", stroke=shade(fig.skirt, 0.3), stroke_width=3)


def draw_head(svg, fig, cx, cy, mood):
    r = fig.head_r
    # neck
    svg.rect(cx - 8, cy + r - 12, 16, 18, fill=shade(fig.skin, -0.1), stroke=INK, stroke_width=3)
    fig.draw_hair(svg, fig, cx, cy, "back")
    svg.circle(cx, cy, r, fill=fig.skin, stroke=INK, stroke_width=3)
    # ear
    if fig.ear == "pointed":
        svg.path(f"M{fmt(cx - 6)} {fmt(cy - 2)}L{fmt(cx - r - 22)} {fmt(cy - 22)}L{fmt(cx - 4)} {fmt(cy + 12)}Z",
                 fill=fig.skin, stroke=INK, stroke_width=3, stroke_linejoin="round")
        svg.path(f"M{fmt(cx - 8)} {fmt(cy + 2)}L{fmt(cx - r - 12)} {fmt(cy - 14)}", stroke=shade(fig.skin, -0.25),
                 stroke_width=3, stroke_linecap="round")
    else:
        svg.ellipse(cx - 6, cy + 4, 7, 9, fill=fig.skin, stroke=INK, stroke_width=2.5)
        svg.path(f"M{fmt(cx - 8)} {fmt(cy + 1)}q3 3 0 7", fill="none", stroke=shade(fig.skin, -0.3), stroke_width=2)
    # nose, eye, brow, mouth; the face looks right
    n = fig.nose
    svg.path(f"M{fmt(cx + r - 6)} {fmt(cy - 4)}Q{fmt(cx + r + 10 * n)} {fmt(cy + 4)} {fmt(cx + r - 2)} {fmt(cy + 10)}",
             fill=fig.skin, stroke=INK, stroke_width=2.5, stroke_linejoin="round")
    ex, ey = cx + r * 0.42, cy - 4
    svg.ellipse(ex, ey, 3.2, 4.4, fill=fig.eye)
    svg.circle(ex + 1, ey - 1.5, 1.2, fill="#ffffff")
    if mood == "angry":
        svg.line(ex - 7, ey - 12, ex + 6, ey - 6, stroke=INK, stroke_width=3.5, stroke_linecap="round")
        svg.ellipse(ex - 2, cy + 10, 8, 4.5, fill="#e0413a", opacity=0.5)
        svg.path(f"M{fmt(cx + r * 0.3)} {fmt(cy + 18)}Q{fmt(cx + r * 0.5)} {fmt(cy + 13)} {fmt(cx + r * 0.72)} "
                 f"{fmt(cy + 17)}", fill="none", stroke=INK, stroke_width=2.5, stroke_linecap="round")
    else:
        svg.line(ex - 6, ey - 9, ex + 5, ey - 10, stroke=shade(fig.hair, -0.2), stroke_width=3, stroke_linecap="round")
        svg.ellipse(ex - 2, cy + 10, 6, 3.5, fill="#e07a6a", opacity=0.35)
        svg.path(f"M{fmt(cx + r * 0.32)} {fmt(cy + 15)}Q{fmt(cx + r * 0.52)} {fmt(cy + 19)} {fmt(cx + r * 0.7)} "
                 f"{fmt(cy + 14)}", fill="none", stroke=INK, stroke_width=2.5, stroke_linecap="round")
    if fig.beard:
        fig.beard(svg, fig, cx, cy)
    fig.draw_hair(svg, fig, cx, cy, "front")
    if fig.hat:
        fig.hat(svg, fig, cx, cy)


def anger_marks(svg, cx, cy):
    """Steam puffs over the head of an angry customer."""
    for dx, dy, rr in ((-30, -44, 7), (-40, -56, 5), (30, -46, 7), (40, -58, 5)):
        svg.circle(cx + dx, cy + dy, rr, fill="#ffffff", stroke=INK, stroke_width=2, opacity=0.9)
    svg.path(f"M{fmt(cx + 38)} {fmt(cy - 30)}l8 -4 l-2 8 l8 -4", fill="none", stroke="#e0413a", stroke_width=3,
             stroke_linecap="round", stroke_linejoin="round")


def draw_figure(svg, fig, pose_name):
    p = POSES[pose_name]
    mood = "angry" if pose_name == "angry" else "calm"
    hip_y0 = 180
    hip_near = (80, hip_y0)
    hip_far = (74, hip_y0)
    # lift the whole body so the lower foot stands on the ground
    lows = []
    for hip, h, k in ((hip_near, p["hn"], p["kn"]), (hip_far, p["hf"], p["kf"])):
        _, ankle = leg_geometry(fig, hip, h, k)
        lows.append(ankle[1] + 8)
    dy = GROUND - max(lows)
    hip_near = (hip_near[0], hip_near[1] + dy)
    hip_far = (hip_far[0], hip_far[1] + dy)
    shoulder_y = hip_near[1] - fig.torso_h
    head_cy = shoulder_y - fig.head_r - 2
    head_cx = 84
    sway = -2 * math.sin(math.radians(p["hn"]))
    if fig.back:
        fig.back(svg, fig, hip_near, shoulder_y, p, "back")
    draw_arm(svg, fig, (74, shoulder_y + 6), p["sf"], p["ef"], True, fist=(mood == "angry"))
    draw_leg(svg, fig, hip_far, p["hf"], p["kf"], True)
    draw_leg(svg, fig, hip_near, p["hn"], p["kn"], False)
    if fig.skirt:
        spread = abs(p["hn"] - p["hf"]) * 0.35
        draw_skirt(svg, fig, hip_near, sway, spread)
    draw_torso(svg, fig, hip_near, shoulder_y, sway)
    if fig.front:
        fig.front(svg, fig, hip_near, shoulder_y, p)
    draw_head(svg, fig, head_cx, head_cy, mood)
    draw_arm(svg, fig, (82, shoulder_y + 6), p["sn"], p["en"], False, fist=(mood == "angry"))
    if fig.back:
        fig.back(svg, fig, hip_near, shoulder_y, p, "front")
    if mood == "angry":
        anger_marks(svg, head_cx, head_cy)
    return head_cx, head_cy


# -- hair, hats, beards and the rest of the wardrobe ----------------------------------------

def hair_short(svg, fig, cx, cy, layer):
    if layer == "front":
        r = fig.head_r
        svg.path(f"M{fmt(cx - r - 1)} {fmt(cy + 2)}Q{fmt(cx - r - 2)} {fmt(cy - r - 4)} {fmt(cx + 4)} {fmt(cy - r - 2)}"
                 f"Q{fmt(cx + r + 2)} {fmt(cy - r)} {fmt(cx + r - 2)} {fmt(cy - 10)}"
                 f"Q{fmt(cx + 6)} {fmt(cy - 16)} {fmt(cx - 2)} {fmt(cy - 8)}Q{fmt(cx - 10)} {fmt(cy - 4)} "
                 f"{fmt(cx - r + 6)} {fmt(cy + 8)}Z", fill=fig.hair, stroke=INK, stroke_width=3, stroke_linejoin="round")


def hair_none(svg, fig, cx, cy, layer):
    pass


def hair_long(svg, fig, cx, cy, layer):
    r = fig.head_r
    if layer == "back":
        svg.path(f"M{fmt(cx - r)} {fmt(cy - 6)}Q{fmt(cx - r - 14)} {fmt(cy + 50)} {fmt(cx - r - 4)} {fmt(cy + 84)}"
                 f"Q{fmt(cx - 8)} {fmt(cy + 92)} {fmt(cx + 6)} {fmt(cy + 60)}Q{fmt(cx + 10)} {fmt(cy + 30)} "
                 f"{fmt(cx + 8)} {fmt(cy)}Z", fill=shade(fig.hair, -0.1), stroke=INK, stroke_width=3,
                 stroke_linejoin="round")
    else:
        hair_short(svg, fig, cx, cy, "front")
        svg.path(f"M{fmt(cx - r + 4)} {fmt(cy - 8)}Q{fmt(cx - r - 4)} {fmt(cy + 30)} {fmt(cx - r + 2)} {fmt(cy + 58)}",
                 fill="none", stroke=shade(fig.hair, 0.2), stroke_width=3, stroke_linecap="round")


def hair_headscarf(color):
    def draw(svg, fig, cx, cy, layer):
        r = fig.head_r
        if layer == "back":
            svg.path(f"M{fmt(cx - r + 2)} {fmt(cy + 8)}L{fmt(cx - r - 16)} {fmt(cy + 30)}L{fmt(cx - r + 6)} "
                     f"{fmt(cy + 26)}Z", fill=shade(color, -0.15), stroke=INK, stroke_width=3, stroke_linejoin="round")
        else:
            svg.path(f"M{fmt(cx - r - 3)} {fmt(cy + 10)}Q{fmt(cx - r - 4)} {fmt(cy - r - 8)} {fmt(cx + 6)} "
                     f"{fmt(cy - r - 4)}Q{fmt(cx + r + 4)} {fmt(cy - r + 2)} {fmt(cx + r - 2)} {fmt(cy - 8)}"
                     f"Q{fmt(cx + 8)} {fmt(cy - 16)} {fmt(cx - r + 8)} {fmt(cy + 12)}Z", fill=color, stroke=INK,
                     stroke_width=3, stroke_linejoin="round")
            for i in range(3):
                svg.circle(cx - 6 + i * 12, cy - r + 4 + i * 2, 2.5, fill="#f1e3c4")
            svg.path(f"M{fmt(cx + 6)} {fmt(cy - 14)}q6 4 12 2", fill="none", stroke=fig.hair, stroke_width=4,
                     stroke_linecap="round")
    return draw


def hat_straw(svg, fig, cx, cy):
    r = fig.head_r
    svg.ellipse(cx + 2, cy - r + 6, r + 20, 8, fill="#e8c46a", stroke=INK, stroke_width=3)
    svg.path(f"M{fmt(cx - r + 4)} {fmt(cy - r + 6)}Q{fmt(cx - r + 6)} {fmt(cy - r - 22)} {fmt(cx + 2)} {fmt(cy - r - 22)}"
             f"Q{fmt(cx + r - 2)} {fmt(cy - r - 22)} {fmt(cx + r - 2)} {fmt(cy - r + 6)}Z", fill="#f0d27e", stroke=INK,
             stroke_width=3)
    svg.rect(cx - r + 5, cy - r - 2, 2 * r - 8, 6, fill=PAL["cloth_red"], stroke=INK, stroke_width=2)
    for i in range(4):
        svg.line(cx - r + 10 + i * 12, cy - r - 14, cx - r + 12 + i * 12, cy - r - 4, stroke="#c9a24a", stroke_width=1.5)


def hat_kettle(svg, fig, cx, cy):
    r = fig.head_r
    svg.ellipse(cx + 2, cy - r + 10, r + 14, 7, fill=PAL["iron"], stroke=INK, stroke_width=3)
    svg.path(f"M{fmt(cx - r + 2)} {fmt(cy - r + 10)}Q{fmt(cx - r)} {fmt(cy - r - 20)} {fmt(cx + 2)} {fmt(cy - r - 20)}"
             f"Q{fmt(cx + r + 2)} {fmt(cy - r - 20)} {fmt(cx + r)} {fmt(cy - r + 10)}Z", fill=PAL["steel"], stroke=INK,
             stroke_width=3)
    svg.path(f"M{fmt(cx - 6)} {fmt(cy - r - 14)}Q{fmt(cx + 10)} {fmt(cy - r - 16)} {fmt(cx + r - 6)} {fmt(cy - r + 2)}",
             fill="none", stroke="#ffffff", stroke_width=3, opacity=0.5, stroke_linecap="round")


def hat_cap(color):
    def draw(svg, fig, cx, cy):
        r = fig.head_r
        svg.path(f"M{fmt(cx - r)} {fmt(cy - 6)}Q{fmt(cx - r + 2)} {fmt(cy - r - 12)} {fmt(cx + 4)} {fmt(cy - r - 10)}"
                 f"Q{fmt(cx + r + 4)} {fmt(cy - r - 6)} {fmt(cx + r + 2)} {fmt(cy - 12)}Z", fill=color, stroke=INK,
                 stroke_width=3, stroke_linejoin="round")
        svg.path(f"M{fmt(cx - r - 10)} {fmt(cy - r - 4)}Q{fmt(cx - r - 20)} {fmt(cy - r - 20)} {fmt(cx - r + 8)} "
                 f"{fmt(cy - r - 8)}", fill=color, stroke=INK, stroke_width=3)
        svg.circle(cx - r - 12, cy - r - 12, 5, fill=PAL["gold"], stroke=INK, stroke_width=2)
    return draw


def hat_crown(svg, fig, cx, cy):
    r = fig.head_r
    base = cy - r + 6
    pts = [(cx - r + 4, base), (cx - r + 2, base - 26), (cx - r + 14, base - 12), (cx + 2, base - 32),
           (cx + r - 12, base - 12), (cx + r, base - 26), (cx + r - 2, base)]
    svg.poly(pts, fill=PAL["gold"], stroke=INK, stroke_width=3, stroke_linejoin="round")
    svg.rect(cx - r + 3, base - 6, 2 * r - 4, 10, rx=3, fill=PAL["gold_dark"], stroke=INK, stroke_width=2.5)
    for x, col in ((cx - 10, "#c0392b"), (cx + 6, "#2e86de"), (cx + 20, "#27ae60")):
        svg.circle(x, base - 1, 3.5, fill=col, stroke=INK, stroke_width=1.5)
    for x, y in ((cx - r + 2, base - 26), (cx + 2, base - 32), (cx + r, base - 26)):
        svg.circle(x, y, 3.5, fill=PAL["gold_hi"], stroke=INK, stroke_width=1.5)


def hat_horned(svg, fig, cx, cy):
    r = fig.head_r
    cy -= 9
    for side in (-1, 1):
        x0 = cx + side * (r - 6)
        svg.path(f"M{fmt(x0)} {fmt(cy - r + 8)}Q{fmt(x0 + side * 26)} {fmt(cy - r + 2)} {fmt(x0 + side * 22)} "
                 f"{fmt(cy - r - 30)}Q{fmt(x0 + side * 12)} {fmt(cy - r - 8)} {fmt(x0 - side * 4)} {fmt(cy - r - 4)}Z",
                 fill="#efe6d0", stroke=INK, stroke_width=3, stroke_linejoin="round")
    svg.path(f"M{fmt(cx - r - 2)} {fmt(cy - 2)}Q{fmt(cx - r)} {fmt(cy - r - 16)} {fmt(cx + 2)} {fmt(cy - r - 16)}"
             f"Q{fmt(cx + r + 2)} {fmt(cy - r - 16)} {fmt(cx + r + 2)} {fmt(cy - 2)}Z", fill=PAL["iron"], stroke=INK,
             stroke_width=3)
    svg.rect(cx - r - 4, cy - 8, 2 * r + 8, 9, rx=3, fill=PAL["bronze"], stroke=INK, stroke_width=2.5)
    svg.rect(cx + r - 14, cy - 8, 8, 24, rx=2, fill=PAL["iron_dark"], stroke=INK, stroke_width=2)


def hat_wizard(svg, fig, cx, cy):
    r = fig.head_r
    svg.ellipse(cx + 2, cy - r + 8, r + 16, 8, fill="#2c3f8a", stroke=INK, stroke_width=3)
    svg.path(f"M{fmt(cx - r + 2)} {fmt(cy - r + 8)}Q{fmt(cx - 10)} {fmt(cy - r - 40)} {fmt(cx - 34)} {fmt(cy - r - 70)}"
             f"Q{fmt(cx + 14)} {fmt(cy - r - 46)} {fmt(cx + r - 2)} {fmt(cy - r + 8)}Z", fill="#34499c", stroke=INK,
             stroke_width=3, stroke_linejoin="round")
    svg.poly(star_points(cx - 2, cy - r - 18, 7, 3), fill=PAL["gold_hi"], stroke=INK, stroke_width=1.5)
    svg.circle(cx - 34, cy - r - 70, 4, fill=PAL["gold_hi"], stroke=INK, stroke_width=1.5)


def beard_stubble(svg, fig, cx, cy):
    r = fig.head_r
    svg.path(f"M{fmt(cx + 2)} {fmt(cy + 12)}Q{fmt(cx + 8)} {fmt(cy + r + 2)} {fmt(cx + r - 4)} {fmt(cy + 18)}",
             fill="none", stroke=shade(fig.hair, 0.1), stroke_width=5, opacity=0.5, stroke_linecap="round")


def beard_moustache(svg, fig, cx, cy):
    r = fig.head_r
    svg.path(f"M{fmt(cx + r * 0.3)} {fmt(cy + 12)}Q{fmt(cx + r * 0.6)} {fmt(cy + 8)} {fmt(cx + r - 2)} {fmt(cy + 12)}"
             f"Q{fmt(cx + r * 0.6)} {fmt(cy + 18)} {fmt(cx + r * 0.3)} {fmt(cy + 12)}Z", fill=fig.hair, stroke=INK,
             stroke_width=2)


def beard_long(color, length=46):
    def draw(svg, fig, cx, cy):
        r = fig.head_r
        svg.path(f"M{fmt(cx - 6)} {fmt(cy + 4)}Q{fmt(cx - 4)} {fmt(cy + r + length * 0.6)} {fmt(cx + 12)} "
                 f"{fmt(cy + r + length)}Q{fmt(cx + r + 6)} {fmt(cy + r + length * 0.4)} {fmt(cx + r)} {fmt(cy + 8)}"
                 f"Q{fmt(cx + r * 0.6)} {fmt(cy + 20)} {fmt(cx + 4)} {fmt(cy + 8)}Z", fill=color, stroke=INK,
                 stroke_width=3, stroke_linejoin="round")
        for k in range(3):
            svg.path(f"M{fmt(cx + 4 + k * 8)} {fmt(cy + 24)}q2 {fmt(length * 0.4)} {fmt(4)} {fmt(length * 0.7)}",
                     fill="none", stroke=shade(color, -0.2), stroke_width=2)
        svg.path(f"M{fmt(cx + r * 0.3)} {fmt(cy + 12)}Q{fmt(cx + r * 0.6)} {fmt(cy + 6)} {fmt(cx + r + 2)} {fmt(cy + 14)}",
                 fill="none", stroke=shade(color, 0.2), stroke_width=5, stroke_linecap="round")
    return draw


def cloak(color, lining, trim=None):
    def draw(svg, fig, hip, shoulder_y, p, layer):
        if layer != "back":
            return
        x = hip[0]
        flow = -8 - abs(p["hn"] - p["hf"]) * 0.3
        d = (f"M{fmt(x - fig.shoulder_w + 2)} {fmt(shoulder_y - 4)}Q{fmt(x - fig.shoulder_w - 20 + flow)} "
             f"{fmt(shoulder_y + 80)} {fmt(x - fig.shoulder_w - 30 + flow)} {fmt(GROUND - 24)}"
             f"Q{fmt(x - 10 + flow)} {fmt(GROUND - 10)} {fmt(x + 10)} {fmt(GROUND - 30)}"
             f"L{fmt(x + 6)} {fmt(shoulder_y + 2)}Z")
        svg.path(d, fill=color, stroke=INK, stroke_width=3, stroke_linejoin="round")
        svg.path(f"M{fmt(x - fig.shoulder_w - 24 + flow)} {fmt(GROUND - 30)}Q{fmt(x - 10 + flow)} {fmt(GROUND - 16)} "
                 f"{fmt(x + 8)} {fmt(GROUND - 34)}", fill="none", stroke=trim or lining, stroke_width=8 if trim else 4)
        if trim == "#f7f3ea":
            for i in range(5):
                svg.circle(x - fig.shoulder_w - 18 + flow + i * 10, GROUND - 26 + (i % 2) * 3, 1.8, fill=INK)
    return draw


def royal_collar(svg, fig, hip, shoulder_y, p):
    x = hip[0]
    svg.path(f"M{fmt(x - fig.shoulder_w - 4)} {fmt(shoulder_y)}Q{fmt(x)} {fmt(shoulder_y + 22)} {fmt(x + fig.shoulder_w + 6)} "
             f"{fmt(shoulder_y)}Q{fmt(x)} {fmt(shoulder_y - 10)} {fmt(x - fig.shoulder_w - 4)} {fmt(shoulder_y)}Z",
             fill="#f7f3ea", stroke=INK, stroke_width=3)
    for i in range(5):
        svg.circle(x - 16 + i * 8, shoulder_y + 4 + (i % 2) * 3, 1.8, fill=INK)
    svg.circle(x + 6, shoulder_y + 34, 6, fill=PAL["gold"], stroke=INK, stroke_width=2)


def apron(svg, fig, hip, shoulder_y, p):
    x = hip[0]
    svg.path(f"M{fmt(x - 4)} {fmt(shoulder_y + 20)}H{fmt(x + fig.shoulder_w + 2)}L{fmt(x + fig.hip_w + 8)} "
             f"{fmt(hip[1] + fig.tunic_len + 20)}H{fmt(x - 2)}Z", fill="#f1e3c4", stroke=INK, stroke_width=2.5,
             stroke_linejoin="round")


def dwarf_beard_chest(svg, fig, hip, shoulder_y, p):
    pass


def vest(color):
    def draw(svg, fig, hip, shoulder_y, p):
        x = hip[0]
        svg.path(f"M{fmt(x - fig.shoulder_w + 2)} {fmt(shoulder_y)}H{fmt(x + 6)}L{fmt(x + 2)} {fmt(hip[1] + 4)}H"
                 f"{fmt(x - fig.hip_w - 2)}Z", fill=color, stroke=INK, stroke_width=2.5, stroke_linejoin="round")
        for k in range(3):
            svg.line(x - 10, shoulder_y + 14 + k * 18, x - 2, shoulder_y + 18 + k * 18, stroke=shade(color, -0.3),
                     stroke_width=2)
    return draw


def robe_stars(svg, fig, hip, shoulder_y, p):
    x = hip[0]
    for dx, dy in ((-8, 30), (10, 56), (-4, 86)):
        svg.poly(star_points(x + dx, shoulder_y + dy, 6, 2.5), fill=PAL["gold_hi"], stroke=INK, stroke_width=1)


def staff(svg, x, y, counter_angle):
    svg.open(f"rotate({fmt(counter_angle)} {fmt(x)} {fmt(y)})")
    svg.rect(x - 4, y - 120, 8, 210, rx=4, fill=PAL["wood_mid"], stroke=INK, stroke_width=3)
    svg.circle(x, y - 128, 13, fill=PAL["magic"], stroke=INK, stroke_width=3)
    svg.circle(x - 4, y - 132, 4, fill="#ffffff", opacity=0.8)
    svg.path(f"M{fmt(x - 10)} {fmt(y - 118)}Q{fmt(x)} {fmt(y - 108)} {fmt(x + 10)} {fmt(y - 118)}", fill="none",
             stroke=PAL["gold"], stroke_width=4)
    svg.close()


def goblin_sack(svg, fig, hip, shoulder_y, p, layer):
    if layer != "back":
        return
    x = hip[0]
    svg.path(f"M{fmt(x - 20)} {fmt(shoulder_y - 4)}Q{fmt(x - 62)} {fmt(shoulder_y + 10)} {fmt(x - 52)} "
             f"{fmt(shoulder_y + 60)}Q{fmt(x - 30)} {fmt(shoulder_y + 76)} {fmt(x - 8)} {fmt(shoulder_y + 54)}Z",
             fill="#a8875a", stroke=INK, stroke_width=3, stroke_linejoin="round")
    svg.path(f"M{fmt(x - 44)} {fmt(shoulder_y + 20)}q8 6 16 2", fill="none", stroke="#7a5e3a", stroke_width=2.5)


def woman_satchel(svg, fig, hip, shoulder_y, p, layer):
    if layer == "back":
        cloak("#3f7a5a", "#c9a24a")(svg, fig, hip, shoulder_y, p, layer)
        return
    x = hip[0]
    svg.line(x + fig.shoulder_w - 2, shoulder_y, x - fig.hip_w + 2, hip[1] - 6, stroke="#6b3f22", stroke_width=5)
    svg.rect(x - fig.hip_w - 14, hip[1] - 12, 24, 22, rx=5, fill="#8a5230", stroke=INK, stroke_width=2.5)


# -- the cast --------------------------------------------------------------------------------

CAST = {
    "villager_farmer": Figure(skin="tan", shirt=PAL["cloth_green"], pants="#7a5a36", hair="#6b4226",
                              hat=hat_straw, beard=beard_stubble),
    "villager_maid": Figure(skin="light", shirt=PAL["cloth_mustard"], skirt="#b8432f", hair="#8a4a22",
                            draw_hair=hair_headscarf("#3f6ea8"), front=apron, hip_w=20, shoulder_w=20, tunic_len=6),
    "villager_guard": Figure(skin="brown", shirt=PAL["cloth_blue"], sleeve="#8a94a0", pants="#4a4e5a",
                             trim=PAL["gold"], hair="#2e2018", hat=hat_kettle, beard=beard_moustache),
    "villager_merchant": Figure(skin="light", shirt="#c98a2e", sleeve="#a86a22", pants="#5a3a5a", belly=12,
                                hip_w=24, hair="#3a2418", hat=hat_cap("#8e2f3a"), beard=beard_moustache, nose=1.3),
    "villager_elder": Figure(skin="light", shirt="#7a5236", sleeve="#7a5236", pants="#5a4a3a", hair="#e8e4dc",
                             beard=beard_long("#f2efe8", 36), tunic_len=40, draw_hair=hair_short),
    "royal": Figure(skin="light", shirt="#a32a3a", sleeve="#a32a3a", pants="#3a2a4a", trim=PAL["gold"], hair="#c9902e",
                    hat=hat_crown, back=cloak("#6a3a9a", "#f7f3ea", "#f7f3ea"), front=royal_collar, tunic_len=30,
                    shoe="#5a2a1a", buckle=PAL["gold_hi"]),
    "visitor_goblin": Figure(skin="goblin", thigh=32, shin=30, leg_w=14, torso_h=64, shoulder_w=18, hip_w=18,
                             head_r=30, upper_arm=30, fore_arm=28, arm_w=12, shirt="#8a6a3a", sleeve="#7fae4a",
                             pants="#5a4a2a", hair="#3f5a22", nose=2.2, ear="pointed", eye="#e8c42a",
                             draw_hair=hair_none, back=goblin_sack, front=vest("#5e3a22"), tunic_len=14),
    "visitor_dwarf": Figure(skin="tan", thigh=30, shin=28, leg_w=20, torso_h=70, shoulder_w=28, hip_w=28, belly=8,
                            head_r=30, upper_arm=32, fore_arm=28, arm_w=17, shirt="#8e2f3a", sleeve="#8a94a0",
                            pants="#4a3a2a", shoe="#2a1a10", hair="#c2642a", hat=hat_horned,
                            beard=beard_long("#c2642a", 70), tunic_len=16, buckle=PAL["gold"]),
    "visitor_woman": Figure(skin="tan", shirt="#f1e6d0", sleeve="#f1e6d0", skirt="#5a3a7a", hair="#8a3a1e",
                            draw_hair=hair_long, back=woman_satchel, hip_w=19, shoulder_w=19, tunic_len=4,
                            belt="#6b3f22"),
    "visitor_sorcerer": Figure(skin="light", thigh=50, shin=48, shirt="#34499c", sleeve="#34499c", skirt="#2c3f8a",
                               hair="#d8d8e0", hat=hat_wizard, beard=beard_long("#e8e8f0", 64), hand_item=staff,
                               front=robe_stars, tunic_len=4, belt=PAL["gold_dark"]),
}



def draw_frame(name, pose):
    svg = Svg(FRAME_W, FRAME_H)
    soft_shadow(svg, 82, GROUND + 2, 40, 6, 0.3)
    draw_figure(svg, CAST[name], pose)
    return svg


def write_all(content, rel, preview_dir=None):
    out = {"frame_size": [FRAME_W, FRAME_H], "feet_y": GROUND, "faces": "right",
           "frames": FRAMES, "walk_cycle": ["walk_1", "walk_2", "walk_3", "walk_4"], "cast": {}}
    sheet = Svg(FRAME_W * len(FRAMES), FRAME_H * len(CAST)) if preview_dir else None
    for row, name in enumerate(CAST):
        files = {}
        for col, pose in enumerate(FRAMES):
            svg = draw_frame(name, pose)
            path = os.path.join(content, "art", "characters", name, f"{name}_{pose}.svg")
            svg.write(path)
            files[pose] = rel(path)
            if sheet:
                sheet.open(f"translate({col * FRAME_W} {row * FRAME_H})")
                sheet.rect(0, 0, FRAME_W, FRAME_H, fill="#d8cfc0" if (row + col) % 2 else "#e6ddce")
                soft_shadow(sheet, 82, GROUND + 2, 40, 6, 0.3)
                draw_figure(sheet, CAST[name], pose)
                sheet.close()
        # portrait: the idle frame seen through a head-and-shoulders window
        probe = Svg(FRAME_W, FRAME_H)
        hx, hy = draw_figure(probe, CAST[name], "idle")
        r = CAST[name].head_r
        view = (hx - 70, hy - r - 34, 140, 140)
        portrait = Svg(256, 256, view)
        draw_figure(portrait, CAST[name], "idle")
        ppath = os.path.join(content, "art", "characters", name, f"{name}_portrait.svg")
        portrait.write(ppath)
        files["portrait"] = rel(ppath)
        out["cast"][name] = files
    out["roles"] = {
        "villagers": [n for n in CAST if n.startswith("villager_")],
        "royal": "royal",
        "visitors": {"Goblin": "visitor_goblin", "Dwarf": "visitor_dwarf", "Woman": "visitor_woman",
                     "Sorcerer": "visitor_sorcerer"},
    }
    if sheet:
        sheet.write(os.path.join(preview_dir, "characters_sheet.svg"))
    return out

"""The little things that move over the street on their own: birds crossing the sky (two
wing frames, flapped in turn) and what the season lets fall (spring petals, winter snow).

Each entry is (width, height, pivot, draw), as props.PROPS; generate.py writes them with the
props, under content/art/props/.
"""

from svgkit import PAL

INK = PAL["ink"]


def bird(svg, wings_up):
    """A small dark bird seen from the side, flying right. 40 x 24, pivot at its middle."""
    if wings_up:
        wing = "M17 13 Q12 2 4 1 Q12 7 14 14 Z"
        far = "M21 12 Q24 3 31 0 Q26 8 23 13 Z"
    else:
        wing = "M17 13 Q11 21 3 23 Q11 16 14 12 Z"
        far = "M21 13 Q25 20 31 22 Q26 15 23 12 Z"
    svg.path(far, fill="#3a3340", stroke=INK, stroke_width=1.2, stroke_linejoin="round")
    svg.ellipse(20, 13, 10, 4.2, fill="#2f2a35", stroke=INK, stroke_width=1.2)
    svg.circle(29, 11, 3.4, fill="#2f2a35", stroke=INK, stroke_width=1.2)
    svg.poly([(32, 10), (37, 11.5), (32, 12.6)], fill=PAL["gold"], stroke=INK, stroke_width=0.8)
    svg.poly([(11, 12), (4, 9), (5, 16)], fill="#2f2a35", stroke=INK, stroke_width=1.0)
    svg.path(wing, fill="#4a4252", stroke=INK, stroke_width=1.2, stroke_linejoin="round")


def snowflake(svg):
    """A soft flake of snow. 16 x 16."""
    svg.circle(8, 8, 7, fill="#ffffff", opacity=0.35)
    svg.circle(8, 8, 4, fill="#ffffff", opacity=0.9)


def petal(svg):
    """A blossom petal, pink with a lighter middle. 16 x 12."""
    svg.ellipse(8, 6, 7, 4.5, fill="#f2a6bd", stroke="#c9708c", stroke_width=1)
    svg.ellipse(7, 5.5, 3.5, 2, fill="#fbd3df")


PROPS = {
    "fx_bird_up": (40, 24, (20, 12), lambda s: bird(s, True)),
    "fx_bird_down": (40, 24, (20, 12), lambda s: bird(s, False)),
    "fx_snowflake": (16, 16, (8, 8), snowflake),
    "fx_petal": (16, 12, (8, 6), petal),
}

#!/usr/bin/python3
"""Draws the mascot Duvaz as a Lottie animation and writes its state machine.

    make_ember_art.py BUNDLE_FOLDER

Writes, into the mascot's resource bundle:
  ember.json          the animation: one shape layer "Duvaz" on a 364 x 378 artboard
                      (26 : 27, with room above for a jump and a party hat), its
                      segments marked "idle", "hello", "wave" and "jump"
  ember.machine.json  the state machine "Duvaz" over those markers: the number inputs
                      "mood", "stage", "pose" and "wear", the triggers "hello", "wave"
                      and "jump", and how each number shows in the drawing

Everything is our own drawing, made here from numbers, so no picture is committed.
Each file is written beside its final name and renamed over it.

How the numbers show: every mood has a group "mood<N>" (eyes and mouth), every pose a
group "pose<N>" (arms) and every wear a group "wear<N>"; the runtime shows the group of
the current value and hides the others. The stage scales the figure and colours its
body. The triggers play their segment once and go back to "idle".
"""

import json
import math
import os
import sys
import tempfile

W, H = 364, 378
FPS = 60
# Segments of the timeline, in frames: [start, end).
SEGMENTS = [("idle", 0, 120), ("hello", 120, 180), ("wave", 180, 240), ("jump", 240, 300)]
TOTAL = 300
# The figure's base point (where the flame meets the ground) on the artboard.
BASE = (182, 366)


def static(v):
    return {"a": 0, "k": v}


def keyed(frames):
    """Keyframes [(t, value), ...] with ease in and out, held after the last."""
    out = []
    for (t, v), nxt in zip(frames, frames[1:] + [None]):
        k = {"t": t, "s": v if isinstance(v, list) else [v]}
        if nxt is not None:
            k["i"] = {"x": [0.42], "y": [1]}
            k["o"] = {"x": [0.58], "y": [0]}
        out.append(k)
    return {"a": 1, "k": out}


def transform(p=(0, 0), a=(0, 0), s=(100, 100), r=0, o=100, **animated):
    tr = {
        "ty": "tr",
        "p": static(list(p)),
        "a": static(list(a)),
        "s": static(list(s)),
        "r": static(r),
        "o": static(o),
        "sk": static(0),
        "sa": static(0),
    }
    tr.update(animated)
    return tr


def group(name, items, **tr):
    return {"ty": "gr", "nm": name, "it": items + [transform(**tr)]}


def choice(name, items):
    """A group of one value of a number (a mood, a pose, a wear). The runtime shows the
    group of the current value (scale 100) and hides the others (scale 0) before it draws.

    The file shows every such group, at a scale keyed constant over the whole timeline: the
    Lottie runtime works out a group with fixed properties once, at its first frame, and
    then never sees a new value set from outside, nor can it show a group the file hides."""
    s = [100, 100]
    scale = {"a": 1, "k": [{"t": 0, "s": s, "i": {"x": [1], "y": [1]}, "o": {"x": [0], "y": [0]}},
                           {"t": TOTAL, "s": s}]}
    return {"ty": "gr", "nm": name, "it": items + [dict(transform(), s=scale)]}


def fill(rgb, opacity=100, name="fill"):
    return {"ty": "fl", "nm": name, "c": static([c / 255 for c in rgb] + [1]), "o": static(opacity),
            "r": 1}


def stroke(rgb, width, name="stroke"):
    return {"ty": "st", "nm": name, "c": static([c / 255 for c in rgb] + [1]), "o": static(100),
            "w": static(width), "lc": 2, "lj": 2}


def ellipse(cx, cy, w, h, name="ellipse"):
    return {"ty": "el", "nm": name, "p": static([cx, cy]), "s": static([w, h])}


def path(points, closed=True, name="path"):
    """points: [(x, y, in_dx, in_dy, out_dx, out_dy)] with tangents relative to the vertex."""
    return {
        "ty": "sh",
        "nm": name,
        "ks": static({
            "c": closed,
            "v": [[p[0], p[1]] for p in points],
            "i": [[p[2], p[3]] for p in points],
            "o": [[p[4], p[5]] for p in points],
        }),
    }


def line(*xy):
    return path([(x, y, 0, 0, 0, 0) for x, y in xy], closed=False)


def arc(cx, cy, rx, ry, a0, a1, steps=6):
    """An open curve along an ellipse from angle a0 to a1 (degrees, 0 = right, 90 = down)."""
    pts = []
    da = math.radians(a1 - a0) / steps
    k = 4 / 3 * math.tan(da / 4)
    for i in range(steps + 1):
        a = math.radians(a0) + i * da
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        tx, ty = -rx * math.sin(a) * k, ry * math.cos(a) * k
        pts.append((x, y, -tx, -ty, tx, ty))
    return path(pts, closed=False)


# The flame's body, drawn around the base point (0, 0), 200 points tall at full size.
def flame_body(scale, name):
    s = scale
    pts = [
        (0, -200 * s, 0, 0, 18 * s, 30 * s),                 # the tip
        (62 * s, -70 * s, 4 * s, -40 * s, 8 * s, 40 * s),    # the right shoulder
        (0, 0, 42 * s, 0, -42 * s, 0),                       # the bottom
        (-62 * s, -70 * s, -8 * s, 40 * s, -4 * s, -40 * s),  # the left shoulder
    ]
    pts[0] = (0, -200 * s, -18 * s, 30 * s, 18 * s, 30 * s)
    # A small curl to one side near the tip gives the flame its lean.
    return path(pts, name=name)


INK = (43, 27, 51)
CHEEK = (255, 140, 120)

# Eyes: (kind) open ellipses, happy arcs, closed lines, a wink, wide, teary.
def eyes(kind):
    lx, rx, y = -22, 22, -78
    if kind == "open":
        return [ellipse(lx, y, 12, 16), ellipse(rx, y, 12, 16), fill(INK)]
    if kind == "wide":
        return [ellipse(lx, y, 16, 20), ellipse(rx, y, 16, 20), fill(INK),
                ellipse(lx + 3, y - 4, 5, 5, "shine"), ellipse(rx + 3, y - 4, 5, 5, "shine2"),
                ]
    if kind == "happy":
        return [arc(lx, y + 4, 8, 7, 200, 340), arc(rx, y + 4, 8, 7, 200, 340), stroke(INK, 4.5)]
    if kind == "closed":
        return [arc(lx, y - 2, 8, 5, 20, 160), arc(rx, y - 2, 8, 5, 20, 160), stroke(INK, 4)]
    if kind == "wink":
        return [group("open", [ellipse(lx, y, 12, 16), fill(INK)]),
                arc(rx, y + 4, 8, 7, 200, 340), stroke(INK, 4.5)]
    if kind == "sad":
        return [ellipse(lx, y + 2, 11, 13), ellipse(rx, y + 2, 11, 13), fill(INK),
                group("brows", [line((lx - 9, y - 16), (lx + 6, y - 20)),
                                line((rx + 9, y - 16), (rx - 6, y - 20)), stroke(INK, 3.5)])]
    if kind == "firm":
        return [ellipse(lx, y, 11, 12), ellipse(rx, y, 11, 12), fill(INK),
                group("brows", [line((lx - 9, y - 18), (lx + 7, y - 13)),
                                line((rx + 9, y - 18), (rx - 7, y - 13)), stroke(INK, 4)])]
    if kind == "teary":
        return [ellipse(lx, y, 12, 15), ellipse(rx, y, 12, 15), fill(INK),
                group("tears", [ellipse(lx - 2, y + 16, 6, 9), ellipse(rx + 2, y + 16, 6, 9),
                                fill((120, 190, 255))])]
    if kind == "heart":
        def heart(cx):
            return path([(cx, y + 7, 0, 0, 0, 0), (cx - 9, y - 3, 0, 6, 0, -8),
                         (cx, y - 6, -4, -6, 4, -6), (cx + 9, y - 3, 0, -8, 0, 6)])
        return [heart(lx), heart(rx), fill((232, 48, 80))]
    if kind == "look":
        return [ellipse(lx + 4, y, 12, 16), ellipse(rx + 4, y, 12, 16), fill(INK)]
    raise ValueError(kind)


def mouth(kind):
    y = -46
    if kind == "smile":
        return [arc(0, y - 6, 12, 8, 20, 160), stroke(INK, 4)]
    if kind == "grin":
        return [path([(-14, y - 4, 0, 0, 0, 0), (14, y - 4, 0, 0, 0, 0),
                      (0, y + 10, 10, 0, -10, 0)]), fill(INK)]
    if kind == "open":
        return [ellipse(0, y, 12, 14), fill(INK)]
    if kind == "small":
        return [ellipse(0, y, 7, 6), fill(INK)]
    if kind == "flat":
        return [line((-9, y), (9, y)), stroke(INK, 4)]
    if kind == "frown":
        return [arc(0, y + 6, 11, 7, 200, 340), stroke(INK, 4)]
    if kind == "wobble":
        return [path([(-11, y, 0, 0, 3, -4), (-4, y, -3, 4, 3, -4), (4, y, -3, 4, 3, -4),
                      (11, y, -3, 4, 0, 0)], closed=False), stroke(INK, 3.5)]
    if kind == "side":
        return [arc(5, y - 4, 9, 6, 20, 150), stroke(INK, 4)]
    raise ValueError(kind)


# The 22 moods, in their number order: eyes, mouth, cheeks.
MOODS = [
    ("happy", "open", "smile", True),
    ("joy", "happy", "grin", True),
    ("excited", "wide", "grin", True),
    ("wink", "wink", "smile", True),
    ("surprised", "wide", "open", False),
    ("thinking", "look", "side", False),
    ("sleepy", "closed", "small", False),
    ("calm", "closed", "smile", True),
    ("sad", "sad", "frown", False),
    ("caring", "happy", "smile", True),
    ("worried", "sad", "wobble", False),
    ("proud", "closed", "grin", True),
    ("love", "heart", "smile", True),
    ("oops", "wide", "wobble", True),
    ("firm", "firm", "flat", False),
    ("laugh", "happy", "open", True),
    ("determined", "firm", "smile", False),
    ("wonder", "wide", "small", True),
    ("watch", "open", "flat", False),
    ("hopeful", "look", "smile", True),
    ("teary", "teary", "wobble", False),
    ("cry", "teary", "open", False),
]

# The nine stages: figure scale, body colour, core colour.
STAGES = [
    (0.62, (255, 200, 87), (255, 240, 190)),
    (0.68, (255, 184, 72), (255, 232, 170)),
    (0.74, (255, 166, 64), (255, 224, 150)),
    (0.80, (255, 146, 58), (255, 214, 130)),
    (0.85, (250, 124, 54), (255, 204, 116)),
    (0.90, (240, 102, 52), (255, 192, 100)),
    (0.94, (232, 86, 72), (255, 182, 110)),
    (0.97, (255, 170, 40), (255, 244, 170)),
    (1.00, (150, 120, 255), (226, 216, 255)),
]

ARM = (255, 170, 70)


def arms(kind):
    """Two short arms; kinds by pose."""
    def arm(points):
        return line(*points)
    l, r = (-52, -60), (52, -60)
    shapes = {
        "idle": [((l), (-70, -34)), ((r), (70, -34))],
        "cheer": [((l), (-78, -110)), ((r), (78, -110))],
        "point": [((l), (-70, -34)), ((r), (96, -76))],
        "stop": [((l), (-70, -34)), ((r), (88, -100))],
        "hug": [((l), (-20, -30)), ((r), (20, -30))],
        "think": [((l), (-70, -34)), ((r), (18, -44))],
        "shrug": [((l), (-82, -78)), ((r), (82, -78))],
        "heart": [((l), (-14, -52)), ((r), (14, -52))],
        "breathe": [((l), (-66, -44)), ((r), (66, -44))],
        "wave": [((l), (-70, -34)), ((r), (86, -112))],
    }[kind]
    items = [arm(s) for s in shapes] + [stroke(ARM, 9)]
    if kind == "heart":
        items = [path([(0, -30, 0, 0, 0, 0), (-14, -46, 0, 8, 0, -10), (0, -52, -6, -8, 6, -8),
                       (14, -46, 0, -10, 0, 8)]), fill((232, 48, 80))] + items
    return items


POSES = ["idle", "cheer", "point", "stop", "hug", "think", "shrug", "heart", "breathe", "wave"]


def wear(kind):
    if kind == "none":
        return []
    if kind == "shades":
        return [group("lenses", [path([(-38, -88, 0, 0, 0, 0), (-6, -88, 0, 0, 0, 0),
                                       (-10, -70, 0, 0, 0, 0), (-34, -70, 0, 0, 0, 0)]),
                                 path([(38, -88, 0, 0, 0, 0), (6, -88, 0, 0, 0, 0),
                                       (10, -70, 0, 0, 0, 0), (34, -70, 0, 0, 0, 0)]),
                                 fill((30, 24, 40))]),
                group("bridge", [line((-8, -86), (8, -86)), stroke((30, 24, 40), 3)])]
    if kind == "bow":
        return [path([(0, -128, 0, 0, 0, 0), (-22, -140, 0, 0, 0, 0), (-22, -116, 0, 0, 0, 0)]),
                path([(0, -128, 0, 0, 0, 0), (22, -140, 0, 0, 0, 0), (22, -116, 0, 0, 0, 0)]),
                ellipse(0, -128, 9, 9), fill((236, 72, 153))]
    if kind == "party":
        return [group("stripe", [line((-6, -180), (6, -196)), stroke((255, 255, 255), 3)]),
                group("hat", [path([(0, -232, 0, 0, 0, 0), (18, -176, 0, 0, 0, 0),
                                    (-18, -176, 0, 0, 0, 0)]), fill((80, 170, 255))]),
                group("pom", [ellipse(0, -234, 12, 12), fill((255, 220, 80))])]
    if kind == "scarf":
        return [path([(-50, -30, 0, 0, 0, 0), (50, -30, 0, 0, 0, 0), (48, -16, 0, 0, 0, 0),
                      (-48, -16, 0, 0, 0, 0)]),
                path([(20, -18, 0, 0, 0, 0), (34, -18, 0, 0, 0, 0), (38, 8, 0, 0, 0, 0),
                      (24, 8, 0, 0, 0, 0)]),
                fill((220, 60, 70))]
    raise ValueError(kind)


WEARS = ["none", "shades", "bow", "party", "scarf"]


def face_group(index, eye, mo, cheeks):
    items = [group("eyes", eyes(eye)), group("mouth", mouth(mo))]
    if cheeks:
        items.append(group("cheeks", [ellipse(-38, -56, 14, 8), ellipse(38, -56, 14, 8),
                                      fill(CHEEK, 45)]))
    return choice(f"mood{index}", items)


def figure():
    scale, body, core = STAGES[3]
    glow = group("glow", [ellipse(0, -104, 216, 216), fill(body, 18)])
    body_group = group("body", [flame_body(1, "outline"), fill(body, name="fill")])
    core_group = group("core", [
        path([(0, -120, -12, 20, 12, 20), (30, -30, 0, -26, 0, 20), (0, -6, 18, 0, -18, 0),
              (-30, -30, 0, 20, 0, -26)]),
        fill(core, name="fill")])
    moods = [face_group(i, e, m, c) for i, (_, e, m, c) in enumerate(MOODS)]
    poses = [choice(f"pose{i}", arms(p)) for i, p in enumerate(POSES)]
    wears = [choice(f"wear{i}", wear(w)) for i, w in enumerate(WEARS)]
    # Lottie draws the first item on top: wear over the face over the body; arms behind.
    items = wears + moods + [core_group, body_group] + poses + [glow]
    return group("figure", items, p=(0, 0), s=(scale * 100, scale * 100))


def layer():
    # The idle bob, the hello squash, the wave's rock and the jump, on the layer's transform.
    bx, by = BASE
    position = keyed([
        (0, [bx, by]), (60, [bx, by - 4]), (119, [bx, by]),
        (120, [bx, by]), (135, [bx, by - 10]), (150, [bx, by]), (179, [bx, by]),
        (180, [bx, by]), (239, [bx, by]),
        (240, [bx, by]), (252, [bx, by + 6]), (272, [bx, by - 96]), (292, [bx, by]),
        (299, [bx, by]),
    ])
    scale = keyed([
        (0, [100, 100]), (60, [101, 99]), (119, [100, 100]),
        (120, [100, 100]), (130, [108, 92]), (145, [94, 106]), (160, [100, 100]),
        (240, [100, 100]), (252, [112, 88]), (266, [92, 108]), (292, [106, 94]), (299, [100, 100]),
    ])
    rotation = keyed([
        (0, 0), (180, 0), (195, -6), (210, 6), (225, -4), (239, 0), (299, 0),
    ])
    ks = {
        "o": static(100),
        "r": rotation,
        "p": position,
        "a": static([0, 0, 0]),
        "s": scale,
    }
    return {
        "ddd": 0, "ind": 1, "ty": 4, "nm": "Duvaz", "sr": 1, "ks": ks, "ao": 0,
        "shapes": [figure()], "ip": 0, "op": TOTAL, "st": 0, "bm": 0,
    }


def animation():
    return {
        "v": "5.7.0", "fr": FPS, "ip": 0, "op": TOTAL, "w": W, "h": H, "nm": "Duvaz", "ddd": 0,
        "assets": [], "layers": [layer()],
        "markers": [{"tm": s, "cm": name, "dr": e - s} for name, s, e in SEGMENTS],
    }


def machine():
    def hex_rgb(rgb):
        return "#%02X%02X%02X" % rgb

    return {
        "format": 1,
        "artboard": "Duvaz",
        "stateMachine": "Duvaz",
        "numbers": [
            {"name": "mood", "min": 0, "max": len(MOODS) - 1, "initial": 0},
            {"name": "stage", "min": 0, "max": len(STAGES) - 1, "initial": 3},
            {"name": "pose", "min": 0, "max": len(POSES) - 1, "initial": 0},
            {"name": "wear", "min": 0, "max": len(WEARS) - 1, "initial": 0},
        ],
        "triggers": ["hello", "wave", "jump"],
        "states": [
            {"name": "idle", "marker": "idle", "loop": True},
            {"name": "hello", "marker": "hello", "loop": False},
            {"name": "wave", "marker": "wave", "loop": False},
            {"name": "jump", "marker": "jump", "loop": False},
        ],
        "initialState": "idle",
        # Any state goes to a trigger's state when it fires; a state that ends goes to "idle".
        "transitions": [
            {"from": "*", "to": "hello", "trigger": "hello"},
            {"from": "*", "to": "wave", "trigger": "wave"},
            {"from": "*", "to": "jump", "trigger": "jump"},
            {"from": "hello", "to": "idle", "atEnd": True},
            {"from": "wave", "to": "idle", "atEnd": True},
            {"from": "jump", "to": "idle", "atEnd": True},
        ],
        "bindings": [
            {"number": "mood", "show": "Duvaz.figure.mood{}"},
            {"number": "pose", "show": "Duvaz.figure.pose{}"},
            {"number": "wear", "show": "Duvaz.figure.wear{}"},
            {"number": "stage", "scale": "Duvaz.figure", "values": [s[0] * 100 for s in STAGES]},
            {"number": "stage", "fill": "Duvaz.figure.body.fill",
             "values": [hex_rgb(s[1]) for s in STAGES]},
            {"number": "stage", "fill": "Duvaz.figure.glow.fill",
             "values": [hex_rgb(s[1]) for s in STAGES]},
            {"number": "stage", "fill": "Duvaz.figure.core.fill",
             "values": [hex_rgb(s[2]) for s in STAGES]},
        ],
    }


def write(folder, name, value):
    final = os.path.join(folder, name)
    fd, temp = tempfile.mkstemp(dir=folder, prefix="." + name)
    with os.fdopen(fd, "w") as out:
        # Keys stay in the order they were made: the Lottie reader wants an object's "ty"
        # before its other keys.
        json.dump(value, out, separators=(",", ":"))
    os.chmod(temp, 0o644)
    os.replace(temp, final)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    folder = argv[1]
    os.makedirs(folder, exist_ok=True)
    write(folder, "ember.json", animation())
    write(folder, "ember.machine.json", machine())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

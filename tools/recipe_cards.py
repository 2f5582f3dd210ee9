#!/usr/bin/env python3
"""Writes the recipe book's pages (content/sprites/recipes/*.svg): one card per stage of a level, each
row a step drawn with the level's own sprites: what goes in, an arrow with the gesture it takes, and
what the step makes. A row may chain several arrows (tap the button, wait, the glass is full).

    python3 tools/recipe_cards.py

The cards are plain SVG (groups and transforms only) so the game's rasteriser draws them. Every card is
1500x860, the size of the page in the level interface."""
import os
import re

CONTENT = os.path.join(os.path.dirname(__file__), "..", "content")
W, H = 1500, 860
TOP, BOTTOM = 110, 70  # room for the ribbon above the rows and the frame below them
MAX_BOX = 170
GESTURES = ("drag", "tap", "hold", "rub", "swipe", "pull", "wait")
PLUS_W, ARROW_W, GAP = 46, 150, 22


def layer(name, dx=0, dy=0, sx=1.0, sy=None):
    """One sprite of a picture made of several: its centre at (dx, dy) px from the picture's origin."""
    return (name, dx, dy, sx, sx if sy is None else sy)


def frame(width, height):
    """An empty layer of that size: pictures framed alike keep their sizes side by side."""
    return (f"#{width}x{height}", 0, 0, 1.0, 1.0)


def pic(*layers):
    """A picture drawn from several sprites, first at the bottom. A plain name is a layer at the origin."""
    return tuple(layer(item) if isinstance(item, str) else layer(*item) for item in layers)


def step(*parts, badge=None):
    """A row: pictures and groups of pictures (lists, joined by a plus), with gestures between them.
    A gesture is one of GESTURES; the last part is what the row makes."""
    return {"parts": parts, "badge": badge}


# Pictures that several rows share.
MIX_BOWL = pic("kitchen/mixing_bowl_empty", "pancakes/milk_in_bowl", "pancakes/flour_in_bowl",
               "pancakes/egg_in_bowl")
PAN_BUTTER = pic("kitchen/frying_pan", ("pancakes/butter_melted", -70, 4))
PAN_RAW = pic("kitchen/frying_pan", ("pancakes/pancake_raw", -70, 10))
PAN_COOKED = pic("kitchen/frying_pan", ("pancakes/pancake_cooked", -70, 10))
STACK_SYRUP = pic("pancakes/pancake_stack", "pancakes/syrup_on_stack")
PATTY_IN_PAN = pic("kitchen/frying_pan", ("burger/patty_raw", -70, 0))
PATTY_COOKED = pic("kitchen/frying_pan", ("burger/patty_cooked", -70, 0))
BURGER_HALF = pic("burger/bun_bottom", ("burger/patty_cooked", 0, -40), ("burger/cheese_slice", 0, -62),
                  ("burger/lettuce", 0, -88))
BURGER_DONE = pic(*BURGER_HALF, ("burger/tomato_slice", 0, -112), ("burger/onion_rings", 0, -134),
                  ("burger/bun_top", 0, -212))
FRUIT_IN_JUG = [("fruit_salad/banana_slices", 0, 120, 0.75), ("fruit_salad/strawberry_halves", 5, 55, 0.75),
                ("fruit_salad/blueberries", 0, -5, 0.75)]
BLENDER = [("smoothie/blender_base", 0, 255)]
JUG_FRUIT = pic(*BLENDER, *FRUIT_IN_JUG, "smoothie/blender_jug")
JUG_MILK = pic(*BLENDER, "smoothie/jug_milk", *FRUIT_IN_JUG, "smoothie/blender_jug")
JUG_SMOOTHIE = pic(*BLENDER, "smoothie/jug_smoothie", "smoothie/blender_jug")
GLASS_FULL = pic("smoothie/glass_fill_3", "smoothie/glass")
GLASS_DONE = pic("smoothie/glass_fill_3", "smoothie/glass", ("smoothie/straw_standing", 35, -110),
                 ("fruit_salad/strawberry", -65, -125, 0.6))
PIZZA_SAUCE = pic("pizza/pizza_dough", "pizza/pizza_sauce")
TRAY_FILLED = pic("cupcakes/muffin_tray", *[("cupcakes/cup_batter", x, -35) for x in (-140, 0, 140)])
OVEN_FULL = pic("cupcakes/oven", ("cupcakes/muffin_tray", 0, 50),
                *[("cupcakes/cup_batter", x, 15) for x in (-140, 0, 140)], "cupcakes/oven_glass")
TRAY_BAKED = pic("cupcakes/muffin_tray", *[("cupcakes/cupcake_baked", x, -55) for x in (-140, 0, 140)])
# The rolled sheet and the stretched one in one frame, so the second shows wider.
SHEET_FRAME = frame(560, 280)
SHEET_ROLLED = pic(SHEET_FRAME, ("apple_pie/dough_sheet", -60, 0, 0.8))
SHEET_TAB = pic(SHEET_FRAME, ("apple_pie/dough_sheet", -60, 0, 0.8), ("apple_pie/pull_tab", 110, 0))
SHEET_STRETCHED = pic(SHEET_FRAME, ("apple_pie/dough_sheet", 0, 0, 1.1, 0.95))
DISH_CRUST = pic("apple_pie/pie_dish", "apple_pie/pie_crust")
DISH_APPLES = pic("apple_pie/pie_dish", "apple_pie/pie_crust", "apple_pie/pie_apples")
DISH_LATTICE = pic("apple_pie/pie_dish", "apple_pie/pie_crust", "apple_pie/pie_apples", "apple_pie/pie_top_raw")
DISH_GLAZED = pic("apple_pie/pie_dish", "apple_pie/pie_crust", "apple_pie/pie_apples",
                  "apple_pie/pie_top_glazed")
# Three places of the tray taken, as the cookies' solution leaves it; the sugar lies over the whole tray.
COOKIE_PLACES = ((-220, -75), (0, -75), (220, 75))
TRAY_DOUGH = pic("cookies/baking_tray", *[("cookies/dough_piece", x, y) for x, y in COOKIE_PLACES])
TRAY_COOKIES = pic("cookies/baking_tray", *[("cookies/cookie_baked", x, y) for x, y in COOKIE_PLACES])
TRAY_SUGARED = pic("cookies/baking_tray", *[("cookies/cookie_baked", x, y) for x, y in COOKIE_PLACES],
                   ("cookies/sugar_dust", 0, -5))

# level: its stages, each a list of rows
CARDS = {
    "fruit_salad": [
        [step(["kitchen/knife", "fruit_salad/banana"], "drag", "fruit_salad/banana_slices"),
         step(["kitchen/knife", "fruit_salad/strawberry"], "drag", "fruit_salad/strawberry_halves")],
        [step(["fruit_salad/yogurt_cup", "kitchen/bowl_salad_partial"], "drag", "kitchen/bowl_salad_full"),
         step(["fruit_salad/kiwi_slices", "fruit_salad/blueberries", "fruit_salad/mint_leaf"], "drag",
              "kitchen/bowl_salad_full")],
    ],
    "pancakes": [
        [step(["pancakes/egg", "pancakes/flour_bag", "pancakes/milk_bottle"], "drag", MIX_BOWL),
         step(["kitchen/whisk", MIX_BOWL], "drag", "kitchen/mixing_bowl_batter")],
        [step(["pancakes/butter", "kitchen/frying_pan"], "drag", PAN_BUTTER),
         step(["kitchen/mixing_bowl_batter", PAN_BUTTER], "drag", PAN_RAW),
         step(PAN_RAW, "tap", PAN_COOKED)],
        [step(["pancakes/syrup_bottle", "pancakes/pancake_stack"], "drag", STACK_SYRUP),
         step(["pancakes/berry_mix", STACK_SYRUP], "drag", pic(*STACK_SYRUP, "pancakes/berries_topping"))],
    ],
    "burger": [
        [step(["burger/patty_raw", "kitchen/frying_pan"], "drag", PATTY_IN_PAN),
         step(PATTY_IN_PAN, "tap", PATTY_COOKED)],
        [step(["burger/patty_cooked", "burger/cheese_slice", "burger/lettuce"], "drag", BURGER_HALF),
         step(["burger/tomato_slice", "burger/onion_rings", "burger/bun_top"], "drag", BURGER_DONE)],
    ],
    "smoothie": [
        [step(["fruit_salad/banana_slices", "fruit_salad/strawberry_halves", "fruit_salad/blueberries"], "drag",
              JUG_FRUIT),
         step("smoothie/milk_carton", "drag", JUG_MILK),
         step("smoothie/blender_button", "tap", JUG_SMOOTHIE, "wait", GLASS_FULL),
         step(["smoothie/straw_lying", "fruit_salad/strawberry"], "drag", GLASS_DONE)],
    ],
    "pizza": [
        [step(["pizza/sauce_ladle", "pizza/pizza_dough"], "rub", PIZZA_SAUCE),
         step(["kitchen/spoon", "pizza/bowl_pepperoni"], "rub", pic(*PIZZA_SAUCE, "pizza/pizza_pepperoni")),
         step(["kitchen/spoon", "pizza/bowl_mushrooms"], "rub", pic(*PIZZA_SAUCE, "pizza/pizza_mushrooms"),
              badge="or")],
    ],
    "cupcakes": [
        [step(["kitchen/whisk", "kitchen/mixing_bowl_empty"], "drag", "cupcakes/mixing_bowl_chocolate"),
         step(["cupcakes/cup_batter", "cupcakes/muffin_tray"], "drag", TRAY_FILLED),
         step(["cupcakes/oven_mitt", TRAY_FILLED], "drag", OVEN_FULL),
         step(OVEN_FULL, "hold", TRAY_BAKED)],
    ],
    "apple_pie": [
        [step(["apple_pie/sieve", "kitchen/mixing_bowl_empty"], "rub",
              pic("kitchen/mixing_bowl_empty", "apple_pie/flour_mound")),
         step(["apple_pie/rolling_pin", "apple_pie/dough_ball"], "swipe", SHEET_ROLLED),
         step(SHEET_TAB, "pull", SHEET_STRETCHED),
         step(["apple_pie/dough_sheet", "apple_pie/pie_dish"], "drag", DISH_CRUST)],
        [step("fruit_salad/apple", "swipe", "fruit_salad/apple_slices"),
         step(["fruit_salad/apple_slices", DISH_CRUST], "drag", DISH_APPLES),
         step(["apple_pie/pie_top_raw", DISH_APPLES], "drag", DISH_LATTICE),
         step(["apple_pie/pastry_brush", "apple_pie/glaze_cup"], "rub", DISH_GLAZED)],
    ],
    "cookies": [
        [step(["cookies/dough_piece", "cookies/baking_tray"], "drag", TRAY_DOUGH),
         step(TRAY_DOUGH, "wait", TRAY_COOKIES)],
        [step(["apple_pie/sieve", TRAY_COOKIES], "rub", TRAY_SUGARED),
         step(["cookies/spatula", "cookies/cookie_baked"], "drag", "cookies/jar_three")],
    ],
}

_counter = [0]
_svg_cache = {}


def load(name):
    if name.startswith("#"):
        width, height = (float(v) for v in name[1:].split("x"))
        return (0, 0, width, height), ""
    if name not in _svg_cache:
        text = open(os.path.join(CONTENT, "sprites", name + ".svg")).read()
        vb = re.search(r'viewBox="([-\d. ]+)"', text)
        box = tuple(float(v) for v in vb.group(1).split())
        inner = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
        _svg_cache[name] = (box, inner)
    return _svg_cache[name]


def unique_ids(inner):
    """The drawing's ids made unique on the card, so two copies of one sprite keep their own gradients."""
    _counter[0] += 1
    prefix = f"s{_counter[0]}_"
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', inner)
    return re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m.group(1)})', inner)


def layers_of(item):
    return pic(item) if isinstance(item, str) else item


def bounds(item):
    """The picture's extent in its own px: min x, min y, max x, max y."""
    xs, ys = [], []
    for name, dx, dy, sx, sy in layers_of(item):
        (_, _, vw, vh), _ = load(name)
        xs += [dx - vw * sx / 2, dx + vw * sx / 2]
        ys += [dy - vh * sy / 2, dy + vh * sy / 2]
    return min(xs), min(ys), max(xs), max(ys)


def draw(item, x, y, box):
    """The picture fitted into a box centred on (x, y)."""
    x0, y0, x1, y1 = bounds(item)
    scale = box / max(x1 - x0, y1 - y0)
    out = [f'<g transform="translate({x - (x0 + x1) / 2 * scale:.1f} {y - (y0 + y1) / 2 * scale:.1f}) '
           f'scale({scale:.4f})">']
    for name, dx, dy, sx, sy in layers_of(item):
        (minx, miny, vw, vh), inner = load(name)
        tx, ty = dx - (minx + vw / 2) * sx, dy - (miny + vh / 2) * sy
        out.append(f'<g transform="translate({tx:.1f} {ty:.1f}) scale({sx:.3f} {sy:.3f})">{unique_ids(inner)}</g>')
    out.append('</g>\n')
    return "".join(out)


def arrow(x, y):
    return (f'<path d="M{x - 60},{y - 14} L{x + 10},{y - 14} L{x + 10},{y - 40} L{x + 60},{y} '
            f'L{x + 10},{y + 40} L{x + 10},{y + 14} L{x - 60},{y + 14} Z" fill="#e8833a" '
            f'stroke="#a0501c" stroke-width="5" stroke-linejoin="round"/>\n')


def plus(x, y):
    return (f'<path d="M{x - 8},{y - 30} L{x + 8},{y - 30} L{x + 8},{y - 8} L{x + 30},{y - 8} L{x + 30},{y + 8} '
            f'L{x + 8},{y + 8} L{x + 8},{y + 30} L{x - 8},{y + 30} L{x - 8},{y + 8} L{x - 30},{y + 8} '
            f'L{x - 30},{y - 8} L{x - 8},{y - 8} Z" fill="#8a5a32"/>\n')


def hand(x, y, size):
    """The tutorial hand, its fingertip at (x, y)."""
    (_, _, vw, vh), inner = load("ui/hand_pointer")
    s = size / vh
    return f'<g transform="translate({x - 60 * s:.1f} {y - 24 * s:.1f}) scale({s:.4f})">{unique_ids(inner)}</g>\n'


def gesture(kind, x, y):
    """What the arrow asks of the player, drawn on a small disc above it. A drag needs no sign."""
    if kind == "drag":
        return ""
    out = [f'<circle cx="{x}" cy="{y}" r="38" fill="#fff8e6" stroke="#e6c48e" stroke-width="5"/>\n']
    line = 'fill="none" stroke="#e8833a" stroke-width="6" stroke-linecap="round"'
    if kind == "tap":
        out.append(f'<circle cx="{x - 8}" cy="{y - 14}" r="14" {line}/>\n')
        out.append(hand(x - 8, y - 14, 62))
    elif kind == "hold":
        out.append(f'<path d="M{x - 30},{y - 6} A26,26 0 1 1 {x + 12},{y + 22}" {line}/>\n')
        out.append(hand(x - 6, y - 8, 58))
    elif kind == "rub":
        out.append(f'<path d="M{x - 30},{y - 18} Q{x - 18},{y - 34} {x - 6},{y - 18} Q{x + 6},{y - 2} '
                   f'{x + 18},{y - 18} Q{x + 26},{y - 30} {x + 32},{y - 22}" {line}/>\n')
        out.append(hand(x - 6, y - 12, 56))
    elif kind == "swipe":
        out.append(f'<path d="M{x + 22},{y - 30} L{x + 22},{y + 20} M{x + 12},{y + 8} L{x + 22},{y + 22} '
                   f'L{x + 32},{y + 8}" {line}/>\n')
        out.append(hand(x - 14, y - 18, 56))
    elif kind == "pull":
        out.append(f'<path d="M{x - 30},{y - 26} L{x + 28},{y - 26} M{x + 16},{y - 36} L{x + 30},{y - 26} '
                   f'L{x + 16},{y - 16}" {line}/>\n')
        out.append(hand(x - 10, y - 8, 54))
    elif kind == "wait":
        out.append(f'<rect x="{x - 6}" y="{y - 34}" width="12" height="9" rx="3" fill="#8a5a32"/>\n')
        out.append(f'<circle cx="{x}" cy="{y + 4}" r="26" fill="#ffffff" stroke="#8a5a32" stroke-width="6"/>\n')
        out.append(f'<path d="M{x},{y + 4} L{x},{y - 12} M{x},{y + 4} L{x + 12},{y + 10}" fill="none" '
                   f'stroke="#e8833a" stroke-width="5" stroke-linecap="round"/>\n')
    else:
        raise ValueError(f"unknown gesture {kind}")
    return "".join(out)


def badge(x, y, number):
    """The step's number as white dots on a green badge; "or" marks a row that is another way of the one above."""
    out = [f'<circle cx="{x}" cy="{y}" r="46" fill="#7fd63a" stroke="#3a8a18" stroke-width="6"/>\n']
    if number == "or":
        out.append(f'<path d="M{x - 20},{y + 20} L{x + 20},{y - 20}" stroke="#ffffff" stroke-width="10" '
                   f'stroke-linecap="round"/>\n')
        return "".join(out)
    per_line = 3 if number > 4 else 2 if number == 4 else number
    lines = (number + per_line - 1) // per_line
    for i in range(number):
        col, row = i % per_line, i // per_line
        count = min(per_line, number - row * per_line)
        out.append(f'<circle cx="{x + (col - (count - 1) / 2) * 26}" cy="{y + (row - (lines - 1) / 2) * 24}" '
                   f'r="10" fill="#ffffff"/>\n')
    return "".join(out)


def row_width(parts, box):
    width = 0
    for part in parts:
        if isinstance(part, str) and part in GESTURES:
            width += ARROW_W
        else:
            group = part if isinstance(part, list) else [part]
            width += len(group) * (box + GAP) + (len(group) - 1) * PLUS_W
    return width


def draw_row(parts, y, box, left, right):
    out = []
    # Rows end at the same place, so the dishes the steps make stand in one column.
    x = max(left, right - row_width(parts, box) - 40)  # the result's ring is larger than a box
    last = len(parts) - 1
    for i, part in enumerate(parts):
        if isinstance(part, str) and part in GESTURES:
            out.append(gesture(part, x + ARROW_W / 2 - 8, y - 64))
            out.append(arrow(x + ARROW_W / 2, y))
            x += ARROW_W
            continue
        group = part if isinstance(part, list) else [part]
        result = i == last
        for j, item in enumerate(group):
            if j:
                out.append(plus(x + PLUS_W / 2 - GAP / 2, y))
                x += PLUS_W
            cx = x + box / 2 + (20 if result else 0)
            if result:
                out.append(f'<circle cx="{cx}" cy="{y}" r="{box / 2 + 16}" fill="#ffe08a" stroke="#e8a33a" '
                           f'stroke-width="6"/>\n')
                out.append(draw(item, cx, y, box + 10))
            else:
                out.append(f'<circle cx="{cx}" cy="{y}" r="{box / 2 + 4}" fill="#f4dfb4"/>\n')
                out.append(draw(item, cx, y, box))
            x += box + GAP
    return "".join(out)


def card(stage_number, rows):
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}px" height="{H}px" viewBox="0 0 {W} {H}">\n',
           f'<rect x="14" y="22" width="{W - 28}" height="{H - 30}" rx="46" ry="46" fill="#2a1a0a" opacity="0.25"/>\n',
           f'<rect x="14" y="10" width="{W - 28}" height="{H - 30}" rx="46" ry="46" fill="#fff3d6" '
           f'stroke="#8a5a32" stroke-width="10"/>\n',
           f'<rect x="44" y="40" width="{W - 88}" height="{H - 90}" rx="28" ry="28" fill="none" '
           f'stroke="#e6c48e" stroke-width="5" stroke-dasharray="18 12"/>\n']
    # The stage's number as a row of dots on a ribbon.
    out.append(f'<rect x="{W / 2 - 170}" y="-4" width="340" height="84" rx="30" ry="30" fill="#e8833a" '
               f'stroke="#a0501c" stroke-width="6"/>\n')
    for i in range(stage_number):
        cx = W / 2 + (i - (stage_number - 1) / 2) * 56
        out.append(f'<circle cx="{cx}" cy="38" r="18" fill="#fff3d6" stroke="#a0501c" stroke-width="4"/>\n')
    row_h = (H - TOP - BOTTOM) / len(rows)
    left, right = 200, W - 80
    # One size for every picture on the card: the tallest row's room, narrowed until the widest row fits.
    box = min(MAX_BOX, row_h - 40)
    while max(row_width(r["parts"], box) + 40 for r in rows) > right - left:
        box -= 4
    # The rows as one block in the middle of the card, right-aligned within it.
    widest = max(row_width(r["parts"], box) + 40 for r in rows)
    end = right - (right - left - widest) / 2
    number = 0
    for r, row in enumerate(rows):
        y = TOP + row_h * (r + 0.5) + (12 if len(rows) > 3 else 0)
        if row["badge"] is None:
            number += 1
        out.append(badge(120, y, row["badge"] or number))
        out.append(draw_row(row["parts"], y, box, left, end))
    out.append('</svg>\n')
    return "".join(out)


def main():
    folder = os.path.join(CONTENT, "sprites", "recipes")
    os.makedirs(folder, exist_ok=True)
    for level, stages in CARDS.items():
        for n, rows in enumerate(stages, 1):
            with open(os.path.join(folder, f"{level}_{n}.svg"), "w") as f:
                f.write(card(n, rows))


if __name__ == "__main__":
    main()

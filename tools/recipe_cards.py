#!/usr/bin/env python3
"""Writes the recipe book's pages (content/sprites/recipes/*.svg): one card per stage of a level, each
row a step drawn with the level's own sprites, an arrow and what the step makes.

    python3 tools/recipe_cards.py

The cards are plain SVG (groups and transforms only) so the game's rasteriser draws them."""
import os
import re

CONTENT = os.path.join(os.path.dirname(__file__), "..", "content")
W, H = 1500, 860
BOX = 170

# level: stages, each a list of steps (ingredients, result)
CARDS = {
    "fruit_salad": [
        [(["kitchen/knife", "fruit_salad/banana"], "fruit_salad/banana_slices"),
         (["kitchen/knife", "fruit_salad/strawberry"], "fruit_salad/strawberry_halves")],
        [(["fruit_salad/yogurt_cup", "kitchen/bowl_salad_partial"], "kitchen/bowl_salad_full"),
         (["fruit_salad/kiwi", "fruit_salad/blueberries", "fruit_salad/mint_leaf"], "kitchen/bowl_salad_full")],
    ],
}

_counter = [0]


def sprite(name, x, y, box):
    """The sprite's drawing fitted into a box centred on (x, y), its ids made unique on the card."""
    text = open(os.path.join(CONTENT, "sprites", name + ".svg")).read()
    vb = re.search(r'viewBox="([-\d. ]+)"', text)
    minx, miny, vw, vh = (float(v) for v in vb.group(1).split())
    inner = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    _counter[0] += 1
    prefix = f"s{_counter[0]}_"
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', inner)
    inner = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m.group(1)})', inner)
    scale = box / max(vw, vh)
    tx = x - (minx + vw / 2) * scale
    ty = y - (miny + vh / 2) * scale
    return f'<g transform="translate({tx:.1f} {ty:.1f}) scale({scale:.4f})">{inner}</g>\n'


def arrow(x, y):
    return (f'<path d="M{x - 60},{y - 14} L{x + 10},{y - 14} L{x + 10},{y - 40} L{x + 60},{y} '
            f'L{x + 10},{y + 40} L{x + 10},{y + 14} L{x - 60},{y + 14} Z" fill="#e8833a" '
            f'stroke="#a0501c" stroke-width="5" stroke-linejoin="round"/>\n')


def plus(x, y):
    return (f'<path d="M{x - 8},{y - 30} L{x + 8},{y - 30} L{x + 8},{y - 8} L{x + 30},{y - 8} L{x + 30},{y + 8} '
            f'L{x + 8},{y + 8} L{x + 8},{y + 30} L{x - 8},{y + 30} L{x - 8},{y + 8} L{x - 30},{y + 8} '
            f'L{x - 30},{y - 8} L{x - 8},{y - 8} Z" fill="#8a5a32"/>\n')


def card(stage_number, steps):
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
    rows = len(steps)
    for r, (ingredients, result) in enumerate(steps):
        y = 120 + (H - 170) * (r + 0.5) / rows
        # step number: filled dots on a small badge
        out.append(f'<circle cx="120" cy="{y}" r="46" fill="#7fd63a" stroke="#3a8a18" stroke-width="6"/>\n')
        for i in range(r + 1):
            out.append(f'<circle cx="{120 + (i - r / 2) * 26}" cy="{y}" r="10" fill="#ffffff"/>\n')
        x = 290
        for i, name in enumerate(ingredients):
            if i:
                out.append(plus(x - 20, y))
                x += 60
            out.append(f'<circle cx="{x + BOX / 2 - 20}" cy="{y}" r="{BOX / 2 + 4}" fill="#f4dfb4"/>\n')
            out.append(sprite(name, x + BOX / 2 - 20, y, BOX))
            x += BOX + 20
        out.append(arrow(x + 50, y))
        rx = max(x + 230, W - 260)
        out.append(f'<circle cx="{rx}" cy="{y}" r="{BOX / 2 + 20}" fill="#ffe08a" stroke="#e8a33a" stroke-width="6"/>\n')
        out.append(sprite(result, rx, y, BOX + 20))
    out.append('</svg>\n')
    return "".join(out)


def main():
    folder = os.path.join(CONTENT, "sprites", "recipes")
    os.makedirs(folder, exist_ok=True)
    for level, stages in CARDS.items():
        for n, steps in enumerate(stages, 1):
            with open(os.path.join(folder, f"{level}_{n}.svg"), "w") as f:
                f.write(card(n, steps))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the 36 room files levels/level1.lev .. level36.lev from the text maps in content/levels.

Usage: make_levels.py RUNDIR

Each map content/levels/roomNN.txt holds 16 lines of 20 characters (lines starting with ';' are
notes): '#' a frame cell, ':' an empty cell of the area to fill, '.' an empty cell outside it,
and '1'..'9', 'A'..'D' a block of the shape with id 1..13. The frame cells get their border
tile (corner or edge) from the way the outline runs through them, see content/levels/README.md.
Whether the ':' cells are the area the game judges is checked by the game's own rule, in C++:
`levelcheck --maps content/levels` (ctest levelcheck_rooms).
"""
import os
import sys

COLUMNS, ROWS, ROOMS = 20, 16, 36
SHAPE_CHARS = "123456789ABCD"

TOP_LEFT, TOP, TOP_RIGHT, SIDE, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT = -1, -2, -3, -4, -5, -6, -7


def read_map(path):
    with open(path) as source:
        rows = [line.rstrip("\n") for line in source if not line.startswith(";")]
    rows = [row for row in rows if row.strip()]
    if len(rows) != ROWS or any(len(row) != COLUMNS for row in rows):
        raise ValueError(f"{path}: need {ROWS} lines of {COLUMNS} characters")
    for y, row in enumerate(rows):
        for x, char in enumerate(row):
            if char not in "#:." + SHAPE_CHARS:
                raise ValueError(f"{path}: unknown character {char!r} at x {x}, y {y}")
    return rows


def is_border(rows, x, y):
    return 0 <= x < COLUMNS and 0 <= y < ROWS and rows[y][x] == "#"


def is_area(rows, x, y):
    return 0 <= x < COLUMNS and 0 <= y < ROWS and rows[y][x] == ":"


def border_tile(rows, x, y):
    """The tile of a frame cell: a corner where the outline turns, else an edge."""
    left, right = is_border(rows, x - 1, y), is_border(rows, x + 1, y)
    up, down = is_border(rows, x, y - 1), is_border(rows, x, y + 1)
    if left and right:
        # A top edge has the area below it, a bottom edge above it.
        return BOTTOM if is_area(rows, x, y - 1) and not is_area(rows, x, y + 1) else TOP
    if up and down:
        return SIDE
    if (left or right) and (up or down):
        if down:
            return TOP_LEFT if right else TOP_RIGHT
        return BOTTOM_LEFT if right else BOTTOM_RIGHT
    if left or right:
        return BOTTOM if is_area(rows, x, y - 1) and not is_area(rows, x, y + 1) else TOP
    return SIDE


def cell_values(rows):
    values = [[0] * ROWS for _ in range(COLUMNS)]
    for y in range(ROWS):
        for x in range(COLUMNS):
            char = rows[y][x]
            if char == "#":
                values[x][y] = border_tile(rows, x, y)
            elif char in SHAPE_CHARS:
                values[x][y] = SHAPE_CHARS.index(char) + 1
    return values


def level_text(values):
    # One line per column of 16 values, each followed directly by its comma.
    return "".join("".join(f"{value}," for value in column) + "\n" for column in values)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_levels.py RUNDIR")
    source_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "levels")
    out_dir = os.path.join(sys.argv[1], "levels")
    os.makedirs(out_dir, exist_ok=True)
    for room in range(1, ROOMS + 1):
        rows = read_map(os.path.join(source_dir, f"room{room:02d}.txt"))
        with open(os.path.join(out_dir, f"level{room}.lev"), "w") as out:
            out.write(level_text(cell_values(rows)))


if __name__ == "__main__":
    try:
        main()
    except ValueError as error:
        sys.exit(f"make_levels.py: {error}")

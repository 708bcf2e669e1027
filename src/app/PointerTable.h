// What the pointer does on a screen, written beside its button rows: each row is a use of the
// pointer (a click, the wheel, ...) over a region of the picture and the button row it acts
// as, so dispatch, the help and the tests read one table.
#pragma once
#include <cstddef>
#include <vector>

#include "app/ButtonTable.h"

// The pointer's uses a row can answer. A press of the left button is a Hover then a Click;
// the wheel is one Wheel per step.
enum class PointerUse {
    Hover,
    Click,
    Release,
    RightClick,
    ShiftRightClick,
    MiddleClick,
    Wheel,
    ShiftWheel
};

// A region of the picture cut into a grid of cells (one cell for a plain region).
struct PointerArea {
    int x, y, cellWidth, cellHeight;
    int columns = 1, rows = 1;
    bool holds(int px, int py) const {
        return px >= x && py >= y && px < x + cellWidth * columns && py < y + cellHeight * rows;
    }
};
constexpr PointerArea wholePicture = {0, 0, 320, 240};

// Where the pointer is: on the picture and in the row's grid.
struct PointerPlace {
    int x, y;
    int column, row;
    bool finger; // a touch rather than a mouse
};

// What a row says: the words of the pointer ("right click") and the button whose row it acts
// as.
struct PointerSays {
    const char* pointer;
    int actsAs;
    const char* does = nullptr; // for a row acting as no button: the help's words for it
};

// A row: the use, where, the words and what it does. Without a handler the use presses the
// row's button; a handler does its part first (the cursor to the entry under the pointer)
// and says whether the press follows.
template <typename Screen> struct PointerRow {
    PointerUse use;
    PointerArea area;
    PointerSays says;
    bool (*handler)(Screen& screen, PointerPlace place) = nullptr;
};

// The uses one event makes, in order: Shift makes the right click and the wheel the mirrors.
std::vector<PointerUse> pointerUses(const PointerEvent& event);

template <typename Screen, std::size_t N>
const PointerRow<Screen>* pointerRowFor(const PointerRow<Screen> (&table)[N], PointerUse use, int x,
                                        int y) {
    for (const PointerRow<Screen>& row : table)
        if (row.use == use && row.area.holds(x, y)) return &row;
    return nullptr;
}

// One event through the pointer rows, and the presses they make through the button rows.
template <typename Screen, std::size_t B, std::size_t P>
void takePointer(const ButtonRow<Screen> (&buttons)[B], const PointerRow<Screen> (&pointer)[P],
                 Screen& screen, const PointerEvent& event) {
    for (PointerUse use : pointerUses(event)) {
        const PointerRow<Screen>* row = pointerRowFor(pointer, use, event.x, event.y);
        if (!row) continue;
        const PointerArea& area = row->area;
        PointerPlace place{event.x, event.y, (event.x - area.x) / area.cellWidth,
                           (event.y - area.y) / area.cellHeight, event.finger};
        bool press = row->handler ? row->handler(screen, place) : true;
        if (press && row->says.actsAs != noButton) pressButton(buttons, screen, row->says.actsAs);
    }
}

// This frame's presses through the button rows and the pointer's events through the pointer
// rows, in the order they happened.
template <typename Screen, std::size_t B, std::size_t P>
void pumpTable(const ButtonRow<Screen> (&buttons)[B], const PointerRow<Screen> (&pointer)[P],
               Screen& screen, void (*released)(Screen&, int) = nullptr) {
    // One pointer in the capture: the function holds it without allocating, frame after frame.
    struct Tables {
        const ButtonRow<Screen> (&buttons)[B];
        const PointerRow<Screen> (&pointer)[P];
        Screen& screen;
    } tables{buttons, pointer, screen};
    const Tables* at = &tables;
    pumpTable(buttons, screen, released, [at](const PointerEvent& event) {
        takePointer(at->buttons, at->pointer, at->screen, event);
    });
}

// A row as the help and the tests read it.
struct PointerWords {
    PointerUse use;
    PointerArea area;
    PointerSays says;
};

template <typename Screen, std::size_t N>
std::vector<PointerWords> pointerWordsOf(const PointerRow<Screen> (&table)[N]) {
    std::vector<PointerWords> words;
    for (const PointerRow<Screen>& row : table)
        words.push_back({row.use, row.area, row.says});
    return words;
}

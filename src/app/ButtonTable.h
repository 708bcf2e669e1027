// What a button does on a screen, written once: each screen keeps a table of rows (the help's
// words, the buttons, the handler) and takes its presses through it; the controls help, the
// notes of controls.cfg and the tests read the same rows.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "app/ButtonPump.h"
#include "platform/Buttons.h"

// In a row's `also`: every button that no other row of the table lists.
constexpr int AnyOtherButton = -2;

// A row as the help reads it. The lists point into the tables' own static arrays, so a row is
// copied freely but only ever built in a table or from the shared lists below.
struct ButtonWords {
    const char* does;                 // in the help's words: "Turn"
    std::initializer_list<int> named; // the buttons the help names, the main one first
    std::initializer_list<int> also;  // the others that do the same (the console's spares)
    bool held = false;                // held while a direction is tapped: "hold Q, tap a way"
};

// A row of a screen's table: the words and what a press of one of its buttons does. A row
// without a handler does nothing on a press: the button pump takes its buttons (the volume),
// or the screen reads them held each frame (the puzzle room's stick).
template <typename Screen> struct ButtonRow {
    ButtonWords words;
    void (*handler)(Screen& screen, int button);
};

// For screens whose handlers need nothing but the game context.
struct NoScreenState {};

// The usual buttons of the console's menus: A and Start choose (Y and the stick click too),
// Select and B go back (X too); the volume buttons are the pump's.
constexpr std::initializer_list<int> chooseButtons = {ButtonA, ButtonStart};
constexpr std::initializer_list<int> chooseSpares = {ButtonY, ButtonStickClick};
constexpr std::initializer_list<int> backButtons = {ButtonSelect, ButtonB};
constexpr std::initializer_list<int> backSpares = {ButtonX};
constexpr std::initializer_list<int> volumeButtons = {ButtonVolumeUp, ButtonVolumeDown};
constexpr std::initializer_list<int> noButtons = {};

// Sets the game state to the title (the menus' way back).
void goToTitle();

template <typename Screen>
ButtonRow<Screen> chooseRow(const char* does, void (*handler)(Screen&, int)) {
    return {{does, chooseButtons, chooseSpares}, handler};
}

template <typename Screen> ButtonRow<Screen> backToTitleRow() {
    return {{"Back to the title", backButtons, backSpares}, [](Screen&, int) { goToTitle(); }};
}

template <typename Screen> ButtonRow<Screen> volumeRow() {
    return {{"Volume", volumeButtons, noButtons}, nullptr};
}

bool rowLists(const ButtonWords& row, int button);

// The row a press of `button` goes to: the one listing it, else one taking any other button.
template <typename Screen, std::size_t N>
const ButtonRow<Screen>* rowFor(const ButtonRow<Screen> (&table)[N], int button) {
    for (const ButtonRow<Screen>& row : table)
        if (rowLists(row.words, button)) return &row;
    for (const ButtonRow<Screen>& row : table)
        if (rowLists(row.words, AnyOtherButton)) return &row;
    return nullptr;
}

template <typename Screen, std::size_t N>
void pressButton(const ButtonRow<Screen> (&table)[N], Screen& screen, int button) {
    const ButtonRow<Screen>* row = rowFor(table, button);
    if (row && row->handler) row->handler(screen, button);
}

// This frame's presses through the table; releases go to `released` when the screen has one.
// The pump takes the volume buttons when the table lists them, and each desktop key a row
// lists. The pointer's events go to `pointer` (app/PointerTable.h reads them through the
// screen's pointer rows); without it they are dropped.
template <typename Screen, std::size_t N>
void pumpTable(const ButtonRow<Screen> (&table)[N], Screen& screen,
               void (*released)(Screen&, int) = nullptr, const PointerTake& pointer = nullptr) {
    bool volume = false;
    DesktopKeys keys = 0;
    for (const ButtonRow<Screen>& row : table) {
        volume = volume || rowLists(row.words, ButtonVolumeUp);
        for (int key = ButtonHint; key <= ButtonDaily; ++key)
            if (key != ButtonHelp && rowLists(row.words, key)) keys |= desktopKeyBit(key);
    }
    pumpButtons(
        volume ? VolumeButtons::Volume : VolumeButtons::Buttons,
        [&](ButtonEvent event) {
            if (event.down)
                pressButton(table, screen, event.button);
            else if (released)
                released(screen, event.button);
        },
        keys, pointer);
}

template <typename Screen, std::size_t N>
std::vector<ButtonWords> wordsOf(const ButtonRow<Screen> (&table)[N]) {
    std::vector<ButtonWords> words;
    for (const ButtonRow<Screen>& row : table)
        words.push_back(row.words);
    return words;
}

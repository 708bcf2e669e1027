// Menu cursor movement: every edge refusal, the reachable cells and the drawing positions.
#include "menus/MenuCursorRules.h"
#include "menus/TypedWord.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using SelectionMove = bool (*)(int32_t&);
using GridMove = bool (*)(GridPlace&);

// Each table row applies one move to one starting place and names where the cursor must end; the
// moves change the place through a reference and return whether they accepted. The grid moves are
// then also walked from cell (0, 0) until no new cell turns up, which shows that no sequence of
// moves ends on a blank letter cell or leaves a room out. The last test compares the cursors'
// pixel positions with fixed points.
struct SelectionCase {
    const char* name;
    SelectionMove move;
    int32_t from;
    int32_t to; // equal to from when the move is refused
};

TEST(MenuCursorRules, SelectionMovesStopAtTheirEnds) {
    const SelectionCase cases[] = {
        {"title up from 1", titleMoveUp, 1, 1},
        {"title up from 2", titleMoveUp, 2, 1},
        {"title up from 4", titleMoveUp, 4, 3},
        {"title down from 1", titleMoveDown, 1, 2},
        {"title down from 3", titleMoveDown, 3, 4},
        {"title down from 4", titleMoveDown, 4, 4},
        {"options up from 1", optionsMoveUp, 1, 1},
        {"options up from 2", optionsMoveUp, 2, 1},
        {"options down from 1", optionsMoveDown, 1, 2},
        {"options down from 2", optionsMoveDown, 2, 2},
    };
    for (const auto& c : cases) {
        int32_t selection = c.from;
        bool accepted = c.move(selection);
        EXPECT_EQ(selection, c.to) << c.name;
        // The expected return value follows from the row itself: 4 to 3 must be accepted, 1 to 1
        // refused.
        EXPECT_EQ(accepted, c.to != c.from) << c.name;
    }
}

// Places are written column first, so {6, 1} is column 6 in row 1. Equal from and to mean a
// refused move.
struct GridCase {
    const char* name;
    GridMove move;
    GridPlace from;
    GridPlace to;
};

TEST(MenuCursorRules, GridMovesStopAtTheirEdges) {
    // The letter grid is seven columns wide, but its last row ends at Z in column 4. So down from
    // S at {4, 2} reaches Z, while T and U, in columns 5 and 6, have nothing below them and right
    // from Z is refused.
    const GridCase cases[] = {
        {"room up in row 0", roomMoveUp, {1, 0}, {1, 0}},
        {"room up", roomMoveUp, {1, 5}, {1, 4}},
        {"room down in row 11", roomMoveDown, {2, 11}, {2, 11}},
        {"room down from row 10", roomMoveDown, {2, 10}, {2, 11}},
        {"room left in column 0", roomMoveLeft, {0, 3}, {0, 3}},
        {"room left", roomMoveLeft, {2, 3}, {1, 3}},
        {"room right in column 2", roomMoveRight, {2, 7}, {2, 7}},
        {"room right from column 1", roomMoveRight, {1, 7}, {2, 7}},
        {"letter up in row 0", letterMoveUp, {3, 0}, {3, 0}},
        {"letter up from row 3", letterMoveUp, {4, 3}, {4, 2}},
        {"letter down to row 2", letterMoveDown, {6, 1}, {6, 2}},
        {"letter down from T", letterMoveDown, {5, 2}, {5, 2}},
        {"letter down from U", letterMoveDown, {6, 2}, {6, 2}},
        {"letter down from S", letterMoveDown, {4, 2}, {4, 3}},
        {"letter down in row 3", letterMoveDown, {0, 3}, {0, 3}},
        {"letter left in column 0", letterMoveLeft, {0, 2}, {0, 2}},
        {"letter left", letterMoveLeft, {6, 0}, {5, 0}},
        {"letter right to column 6", letterMoveRight, {5, 2}, {6, 2}},
        {"letter right in column 6", letterMoveRight, {6, 0}, {6, 0}},
        {"letter right from Y", letterMoveRight, {3, 3}, {4, 3}},
        {"letter right from Z", letterMoveRight, {4, 3}, {4, 3}},
    };
    for (const auto& c : cases) {
        GridPlace place = c.from;
        bool accepted = c.move(place);
        EXPECT_EQ(place.column, c.to.column) << c.name;
        EXPECT_EQ(place.row, c.to.row) << c.name;
        EXPECT_EQ(accepted, c.to.column != c.from.column || c.to.row != c.from.row) << c.name;
    }
}

// Every cell the cursor can reach from its start, walking with the four moves.
std::set<std::pair<int32_t, int32_t>> reachable(const std::vector<GridMove>& moves) {
    // The start counts as seen from the outset, so walking back to it doesn't queue it again.
    std::set<std::pair<int32_t, int32_t>> seen{{0, 0}};
    std::vector<GridPlace> open{{0, 0}};
    // A cell joins the open list only when it is first inserted into seen, so the walk ends once
    // the moves lead to no new cell.
    while (!open.empty()) {
        GridPlace from = open.back();
        open.pop_back();
        for (GridMove move : moves) {
            GridPlace place = from;
            // The result can be ignored: a refused move leaves place at from, which is already in
            // seen.
            move(place);
            if (seen.insert({place.column, place.row}).second) open.push_back(place);
        }
    }
    return seen;
}

TEST(MenuCursorRules, LetterCursorReachesExactlyTheTwentySixLetters) {
    auto cells = reachable({letterMoveUp, letterMoveDown, letterMoveLeft, letterMoveRight});
    std::set<char> letters;
    for (auto [column, row] : cells) {
        // A blank cell stops the test here, before its letter is read.
        ASSERT_FALSE(isBlankLetterCell(column, row)) << column << "," << row;
        letters.insert(letterAt(column, row)[0]);
    }
    // The set is sorted, so 26 different characters running from 'A' to 'Z' can only be the whole
    // alphabet.
    EXPECT_EQ(letters.size(), 26u);
    EXPECT_EQ(*letters.begin(), 'A');
    EXPECT_EQ(*letters.rbegin(), 'Z');
}

TEST(MenuCursorRules, RoomCursorReachesEveryRoomOnce) {
    auto cells = reachable({roomMoveUp, roomMoveDown, roomMoveLeft, roomMoveRight});
    std::set<int32_t> indices;
    for (auto [column, row] : cells)
        indices.insert(roomIndexOf({column, row}));
    // Three columns of twelve rows make 36 cells. With 36 different indices between 0 and 35, each
    // index belongs to exactly one cell. The assertion also keeps begin() below from being read on
    // an empty set.
    ASSERT_EQ(cells.size(), 36u);
    EXPECT_EQ(indices.size(), 36u);
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(*indices.rbegin(), 35);
}

TEST(MenuCursorRules, CursorsAreDrawnBesideTheirEntries) {
    struct Case {
        const char* name;
        PixelPoint actual;
        PixelPoint expected;
    };
    // The title entries are 34, 36 and 39 pixels apart, so each one has its own row. For the grids
    // the corners are enough to show the spacing: rooms 82 by 14 (2 * 82 = 266 - 102, 11 * 14 =
    // 196 - 42), letters 36 by 36.
    const Case cases[] = {
        {"title 1", titleCursorPosition(1), {71, 66}},
        {"title 2", titleCursorPosition(2), {71, 100}},
        {"title 3", titleCursorPosition(3), {71, 136}},
        {"title 4", titleCursorPosition(4), {71, 175}},
        {"options 1", optionsCursorPosition(1), {100, 42}},
        {"options 2", optionsCursorPosition(2), {100, 62}},
        {"options 3", optionsCursorPosition(3), {100, 82}},
        {"room 1", roomCursorPosition({0, 0}), {102, 42}},
        {"room 36", roomCursorPosition({2, 11}), {266, 196}},
        {"letter A", letterCursorPosition({0, 0}), {50, 75}},
        {"letter Z", letterCursorPosition({4, 3}), {194, 183}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual.x, c.expected.x) << c.name;
        EXPECT_EQ(c.actual.y, c.expected.y) << c.name;
    }
}

} // namespace

// The frame drawn round the area by the game's own area rule, and the shapes set out.
#include "puzzle/maker/RoomLayout.h"

#include <algorithm>

#include "puzzle/SolvedTest.h"

namespace {

constexpr char shapeChars[] = "123456789ABCD";
constexpr int framePlaces = 12;

struct Grid {
    std::vector<std::string> rows =
        std::vector<std::string>(boardRows, std::string(boardColumns, '.'));
    char at(int x, int y) const { return isInsideGrid(x, y) ? rows[size_t(y)][size_t(x)] : '.'; }
    void set(int x, int y, char c) { rows[size_t(y)][size_t(x)] = c; }
};

// Whether the game takes (x, y) for a cell of the area, by its rule on the frame alone.
struct AreaRule {
    BoardCells board = {};
    explicit AreaRule(const Grid& grid) {
        for (int y = 0; y < boardRows; ++y)
            for (int x = 0; x < boardColumns; ++x)
                board[boardLayer][x][y] = grid.at(x, y) == '#' ? -1 : 0;
    }
    bool inArea(int x, int y) const { return isAreaCell(board, 0, x, y); }
};

bool nearArea(const Grid& grid, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (grid.at(x + dx, y + dy) == ':') return true;
    return false;
}

// The frame: every cell next to the area, then every cell the rule would take for the area.
// False when the area is not exactly what the game judges (it cannot be, for a good area).
bool drawFrame(Grid& grid) {
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x)
            if (grid.at(x, y) == '.' && nearArea(grid, x, y)) grid.set(x, y, '#');
    for (bool grew = true; grew;) {
        grew = false;
        AreaRule rule(grid);
        for (int y = 0; y < boardRows; ++y)
            for (int x = 0; x < boardColumns; ++x)
                if (grid.at(x, y) == '.' && rule.inArea(x, y)) {
                    grid.set(x, y, '#');
                    grew = true;
                }
    }
    AreaRule rule(grid);
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x)
            if ((grid.at(x, y) == ':') != rule.inArea(x, y)) return false;
    return true;
}

bool freeAround(const Grid& grid, const AreaRule& rule, const Shape& cells, int x, int y) {
    for (const Cell& cell : cells) {
        int cx = x + cell.x, cy = y + cell.y;
        if (!isInsideGrid(cx, cy) || grid.at(cx, cy) != '.' || rule.inArea(cx, cy)) return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (grid.at(cx + dx, cy + dy) != '.') return false;
    }
    return true;
}

// The shape in a turn at random, looked for from a cell at random on along the rows.
bool setOutShape(Grid& grid, const AreaRule& rule, const MadeShape& shape, Pcg32& random,
                 Shape& laid) {
    std::vector<Shape> turns = shapeOrientations(shape.cells);
    random.shuffle(turns);
    int start = int(random.below(boardColumns * boardRows));
    for (const Shape& turn : turns)
        for (int step = 0; step < boardColumns * boardRows; ++step) {
            int spot = (start + step) % (boardColumns * boardRows);
            int x = spot % boardColumns, y = spot / boardColumns;
            if (!freeAround(grid, rule, turn, x, y)) continue;
            laid.clear();
            for (const Cell& cell : turn) {
                grid.set(x + cell.x, y + cell.y, shapeChars[shape.id - 1]);
                laid.push_back(Cell{x + cell.x, y + cell.y});
            }
            return true;
        }
    return false;
}

bool tryFramePlace(const Shape& area, const std::vector<MadeShape>& shapes, int left, int top,
                   Pcg32& random, LaidRoom& room) {
    Grid grid;
    room.area.clear();
    for (const Cell& cell : area) {
        grid.set(left + cell.x, top + cell.y, ':');
        room.area.push_back(Cell{left + cell.x, top + cell.y});
    }
    if (!drawFrame(grid)) return false;
    AreaRule rule(grid);
    // The big shapes first, while there is most room for them.
    std::vector<size_t> order(shapes.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return shapes[a].cells.size() > shapes[b].cells.size();
    });
    room.shapes.assign(shapes.size(), Shape{});
    for (size_t index : order)
        if (!setOutShape(grid, rule, shapes[index], random, room.shapes[index])) return false;
    room.rows = grid.rows;
    return true;
}

} // namespace

LaidRoom layOutRoom(const Shape& area, const std::vector<MadeShape>& shapes, Pcg32& random) {
    int width = 0, height = 0;
    for (const Cell& cell : area) {
        width = std::max(width, cell.x + 1);
        height = std::max(height, cell.y + 1);
    }
    LaidRoom room;
    if (area.empty() || width + 2 > boardColumns || height + 2 > boardRows) return room;
    for (int place = 0; place < framePlaces; ++place) {
        int left = 1 + int(random.below(uint32_t(boardColumns - width - 1)));
        int top = 1 + int(random.below(uint32_t(boardRows - height - 1)));
        if (tryFramePlace(area, shapes, left, top, random, room)) return room;
    }
    room.rows.clear();
    return room;
}

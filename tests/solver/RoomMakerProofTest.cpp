// The room maker checked from outside: its rooms pass the room checker's own proof, and its
// grade follows the order in which the game's 36 rooms are played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "ExactCover.h"
#include "PieceSets.h"
#include "RoomAnalysis.h"
#include "puzzle/BoardText.h"
#include "puzzle/RoomPack.h"
#include "puzzle/SolvedTest.h"
#include "puzzle/maker/MadePack.h"
#include "puzzle/maker/RoomGrade.h"

namespace {

TEST(RoomMakerProof, MadeRoomsPassTheRoomChecker) {
    for (int difficulty = 1; difficulty <= 5; ++difficulty)
        for (int index = 0; index < 3; ++index) {
            MadeRoom made = makeRoom(2027, difficulty, index);
            ASSERT_EQ(made.rows.size(), size_t(boardRows));
            BoardCells board = {};
            boardFromRows(made.rows, board);
            LevelReadResult reading{true, levelFileValues, {}};
            RoomAnalysis room =
                analyzeRoom(board, reading, packAreaRoomNumber, AnalysisBudget{50000000, 1});
            EXPECT_TRUE(room.problems.empty())
                << made.note << ": " << (room.problems.empty() ? "" : room.problems[0]);
            EXPECT_EQ(room.area.size(), made.area.size()) << made.note;
        }
}

// A room made at a difficulty mostly has that grade: the maker's shapes and areas land in its
// band, and of its candidates it keeps the nearest.
TEST(RoomMakerProof, MadeRoomsMostlyHaveTheGradeAsked) {
    for (int difficulty = 1; difficulty <= 5; ++difficulty) {
        int graded[6] = {};
        for (int index = 0; index < 10; ++index)
            ++graded[makeRoom(9, difficulty, index).grade];
        std::printf("difficulty %d: grades 1-5 made %d %d %d %d %d times of 10\n", difficulty,
                    graded[1], graded[2], graded[3], graded[4], graded[5]);
        EXPECT_GE(graded[difficulty], 6) << "difficulty " << difficulty;
    }
}

// The effort of each shipped room, read from its map with the game's own area rule.
std::vector<int> shippedEfforts() {
    std::vector<int> efforts;
    for (int number = 1; number <= 36; ++number) {
        char path[256];
        std::snprintf(path, sizeof path, "%s/content/levels/room%02d.txt", SOURCE_DIR, number);
        std::ifstream in(path);
        std::vector<std::string> lines, rows;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        BoardCells board = {};
        EXPECT_EQ(readBoardMap(lines, board, rows), "") << path;
        Shape area;
        std::vector<Shape> shapes(14);
        for (int y = 0; y < boardRows; ++y)
            for (int x = 0; x < boardColumns; ++x) {
                if (isAreaCell(board, number, x, y)) area.push_back(Cell{x, y});
                if (board[boardLayer][x][y] > 0) shapes[board[boardLayer][x][y]].push_back({x, y});
            }
        shapes.erase(
            std::remove_if(shapes.begin(), shapes.end(), [](const Shape& s) { return s.empty(); }),
            shapes.end());
        efforts.push_back(measureEffort(area, shapes).bits256);
        EXPECT_EQ(boardGrade(board, number), gradeOfEffort(efforts.back())) << path;
    }
    return efforts;
}

// Ranks from 1, tied values sharing the mean of their ranks.
std::vector<double> ranksOf(const std::vector<int>& values) {
    std::vector<size_t> order(values.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (size_t start = 0; start < order.size();) {
        size_t end = start;
        while (end < order.size() && values[order[end]] == values[order[start]])
            ++end;
        for (size_t i = start; i < end; ++i)
            ranks[order[i]] = (start + end + 1) / 2.0;
        start = end;
    }
    return ranks;
}

double spearman(const std::vector<double>& a, const std::vector<double>& b) {
    double meanA = 0, meanB = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        meanA += a[i] / a.size();
        meanB += b[i] / b.size();
    }
    double covariance = 0, varianceA = 0, varianceB = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        covariance += (a[i] - meanA) * (b[i] - meanB);
        varianceA += (a[i] - meanA) * (a[i] - meanA);
        varianceB += (b[i] - meanB) * (b[i] - meanB);
    }
    return covariance / std::sqrt(varianceA * varianceB);
}

TEST(RoomMakerProof, GradeRisesWithTheShippedRoomsOrder) {
    std::vector<int> efforts = shippedEfforts();
    std::vector<int> order;
    for (int number = 1; number <= 36; ++number)
        order.push_back(number);
    double rho = spearman(ranksOf(efforts), ranksOf(order));
    std::printf("rank correlation of the effort with the order of the 36 rooms: %.3f\n", rho);
    EXPECT_GT(rho, 0.5);
    // Within the five-block rooms (12 to 35), where size no longer tells them apart.
    std::vector<int> fiveEfforts(efforts.begin() + 11, efforts.begin() + 35);
    std::vector<int> fiveOrder(order.begin() + 11, order.begin() + 35);
    std::printf("the same over rooms 12 to 35: %.3f\n",
                spearman(ranksOf(fiveEfforts), ranksOf(fiveOrder)));
}

// The same twelve shapes made at difficulty 1 and at 5: the hard room takes more trial, seed
// by seed, and the hard rooms have fewer coverings: most of them each, and all together.
// (An odd area can have more coverings than the 6x10 and still take more trial: the measure
// is the trial, the coverings follow it on the whole, not room by room.)
TEST(RoomMakerProof, HardRoomsOfTheSameShapesTakeMoreTrialAndHaveFewerCoverings) {
    std::vector<MadeShape> twelve;
    for (size_t i = 0; i < pentominoes().size(); ++i)
        twelve.push_back(MadeShape{int(i) + 1, pentominoes()[i].shape});
    std::vector<Shape> pieces = shapesOf(pentominoes());
    uint64_t easyTotal = 0, hardTotal = 0;
    int hardFewer = 0, seeds = 5;
    for (uint64_t seed = 1; seed <= uint64_t(seeds); ++seed) {
        MadeRoom easy = makeRoomOf(twelve, seed, 1, 0), hard = makeRoomOf(twelve, seed, 5, 0);
        CoverResult easyCount = solveCover(easy.area, pieces, CoverMode::CountUpToSymmetry);
        CoverResult hardCount = solveCover(hard.area, pieces, CoverMode::CountUpToSymmetry);
        std::printf("seed %llu: difficulty 1 %s, effort %d/256 bits, %llu coverings; "
                    "difficulty 5 %s, effort %d/256 bits, %llu coverings\n",
                    (unsigned long long)seed, easy.note.c_str(), easy.effort.bits256,
                    (unsigned long long)easyCount.solutions, hard.note.c_str(), hard.effort.bits256,
                    (unsigned long long)hardCount.solutions);
        EXPECT_GT(hard.effort.bits256, easy.effort.bits256) << "seed " << seed;
        easyTotal += easyCount.solutions;
        hardTotal += hardCount.solutions;
        hardFewer += hardCount.solutions < easyCount.solutions ? 1 : 0;
    }
    EXPECT_LT(hardTotal, easyTotal);
    EXPECT_GT(hardFewer, seeds / 2);
}

} // namespace

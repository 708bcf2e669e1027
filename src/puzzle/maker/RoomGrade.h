// A room's difficulty from 1 to 5, by the trial its first covering takes (RoomEffort.h).
#pragma once

#include <vector>

#include "puzzle/maker/RoomEffort.h"

constexpr int easiestGrade = 1, hardestGrade = 5;

// The grade of an effort: 1 below 4 bits (a few shapes, nearly no wrong try), 2 below 8,
// 3 below 11.5, 4 below 13, 5 from there (docs/ROOMS.md gives the reasons).
int gradeOfEffort(int bits256);

// The lowest effort, in 1/256 bits, of a grade (0 for grade 1).
int gradeFloor(int grade);

// The grade of a room: its area's cells and its shapes' cells, wherever they lie.
int roomGrade(const Shape& area, const std::vector<Shape>& shapes);

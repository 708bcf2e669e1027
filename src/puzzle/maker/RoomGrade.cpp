// The bands of effort that make the five grades.
#include "puzzle/maker/RoomGrade.h"

namespace {

// The lowest effort of grades 2..5, in 1/256 bits.
constexpr int gradeFloors[] = {4 * 256, 8 * 256, 11 * 256 + 128, 13 * 256};

} // namespace

int gradeOfEffort(int bits256) {
    int grade = easiestGrade;
    for (int floor : gradeFloors)
        if (bits256 >= floor) ++grade;
    return grade;
}

int gradeFloor(int grade) {
    if (grade <= easiestGrade) return 0;
    if (grade > hardestGrade) grade = hardestGrade;
    return gradeFloors[grade - 2];
}

int roomGrade(const Shape& area, const std::vector<Shape>& shapes) {
    return gradeOfEffort(measureEffort(area, shapes).bits256);
}

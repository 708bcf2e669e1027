// Finds the symmetries of a region by comparing its normalized images.
#include "puzzle/solver/RegionSymmetry.h"

#include <algorithm>
#include <climits>

namespace {

// The image of every region cell under a symmetry, shifted like the whole image is normalized.
Shape normalizedImage(const Shape& region, int symmetry) {
    Shape image;
    image.reserve(region.size());
    int minX = INT_MAX, minY = INT_MAX;
    for (const Cell& cell : region) {
        image.push_back(transformCell(cell, symmetry));
        minX = std::min(minX, image.back().x);
        minY = std::min(minY, image.back().y);
    }
    for (Cell& cell : image)
        cell = Cell{cell.x - minX, cell.y - minY};
    return image;
}

} // namespace

std::vector<std::vector<int>> regionSymmetries(const Shape& region) {
    Shape base = normalizedImage(region, 0);
    // Each cell of the region's box: the index of its first region cell there, or -1.
    int width = 0, height = 0;
    for (const Cell& cell : base)
        width = std::max(width, cell.x + 1), height = std::max(height, cell.y + 1);
    std::vector<int> indexAt(size_t(width) * height, -1);
    for (int i = int(base.size()) - 1; i >= 0; --i)
        indexAt[size_t(base[i].y) * width + base[i].x] = i;
    std::vector<std::vector<int>> symmetries;
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        Shape image = normalizedImage(region, symmetry);
        std::vector<int> map;
        map.reserve(region.size());
        for (const Cell& cell : image) {
            int at =
                cell.x < width && cell.y < height ? indexAt[size_t(cell.y) * width + cell.x] : -1;
            if (at < 0) break;
            map.push_back(at);
        }
        if (map.size() != region.size()) continue;
        if (std::find(symmetries.begin(), symmetries.end(), map) == symmetries.end())
            symmetries.push_back(map);
    }
    return symmetries;
}

// Which rooms end with a gift block, and how the block falls onto the figure.
#include "overworld/BlockFall.h"

namespace {

struct RoomGift {
    int roomNumber;
    int imageNumber;
};

// Picture numbers start at 1 because 0 means no gift; room 7 is left out, so room 8 gives picture
// 7.
constexpr RoomGift roomGifts[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4},  {5, 5},
                                  {6, 6}, {8, 7}, {9, 8}, {11, 9}, {35, 10}};

constexpr int screenWidth = 320;

} // namespace

int stageBlockImageNumber(int roomNumber) {
    for (const RoomGift& gift : roomGifts) {
        if (gift.roomNumber == roomNumber) return gift.imageNumber;
    }
    return 0;
}

BlockFall makeBlockFall(int width, int height) {
    BlockFall block;
    block.x = screenWidth / 2 - width / 2;
    block.y = -height;
    block.width = width;
    block.height = height;
    return block;
}

void fallBlock(BlockFall& block) {
    if (!block.landed) block.y += block.speed;
}

// The bottom starts at 0 and drops 3 a step, so against a figure at 167 it goes from 165 to 168;
// an equality test would miss it.
bool blockReachedFigure(const BlockFall& block, int figureY) {
    return block.y + block.height >= figureY;
}

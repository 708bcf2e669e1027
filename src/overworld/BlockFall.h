// Which rooms end with a gift block, and how the block falls onto the figure; free of SDL.
#pragma once

// The picture number of the block given after a room, or 0 when that room gives none.
int stageBlockImageNumber(int roomNumber);

struct BlockFall {
    bool landed = false;
    int x = 0;
    int y = 0;
    int speed = 3;
    int width = 0;
    int height = 0;
};

// A block of the given picture size, centred across the screen and just above its top.
BlockFall makeBlockFall(int width, int height);

// One update of the fall; a landed block no longer moves.
void fallBlock(BlockFall& block);

// True once the bottom of the block has come down to the figure's head.
bool blockReachedFigure(const BlockFall& block, int figureY);

// The picture-position steps of the title screen.
#include "menus/ScreenNudge.h"

#include "platform/Buttons.h"

bool nudgeScreenOffset(int button, NudgeArea area, int32_t& offsetX, int32_t& offsetY) {
    switch (button) {
    case ButtonUp:
        // The result is tested before the step, so an offset of 1 stays 1 instead of becoming -1.
        if (offsetY - 2 < 0) return false;
        offsetY -= 2;
        return true;
    case ButtonLeft:
        if (offsetX - 2 < 0) return false;
        offsetX -= 2;
        return true;
    case ButtonDown:
        // Touching the far edge is allowed: a picture 200 high on a display of 240 can reach
        // offset 40.
        if (area.pictureHeight + offsetY + 2 > area.displayHeight) return false;
        offsetY += 2;
        return true;
    case ButtonRight:
        if (area.pictureWidth + offsetX + 2 > area.displayWidth) return false;
        offsetX += 2;
        return true;
    default:
        return false;
    }
}

// The page's on-screen controls press pad 0's buttons through the game's own input: held
// together with each other and with the keyboard, the hint, help and undo buttons as presses.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/InputQueue.h"
#include "platform/input/Pad.h"
#include "platform/input/PageButtons.h"
#include "support/Harness.h"

extern "C" void pentacove_press(int button, int down);
extern "C" void pentacove_pointer(int action, int button, int x, int y, int shift, int finger);

namespace {
std::vector<int> takeEvents() {
    std::vector<int> taken;
    InputEvent event;
    while (nextInput(event)) {
        if (event.kind == InputKind::ButtonDown) taken.push_back(event.button);
        if (event.kind == InputKind::ButtonUp) taken.push_back(-(event.button + 1));
    }
    return taken;
}

TEST(PageButtons, SeveralAreHeldAtOnceAndSlideBetweenDirections) {
    HeadlessGame game;
    pentacove_press(ButtonRight, 1);
    pentacove_press(ButtonA, 1);
    EXPECT_EQ(takeEvents(), (std::vector<int>{ButtonRight, ButtonA}));
    EXPECT_TRUE(padButtonDown(ButtonRight) && padButtonDown(ButtonA));
    // The d-pad slides from right to up-right without lifting: one direction at a time.
    pentacove_press(ButtonUpRight, 1);
    pentacove_press(ButtonRight, 0);
    EXPECT_EQ(takeEvents(), (std::vector<int>{-(ButtonRight + 1), ButtonUpRight}));
    EXPECT_TRUE(padButtonDown(ButtonUpRight));
    EXPECT_FALSE(padButtonDown(ButtonRight));
    pentacove_press(ButtonA, 1); // held already: nothing new
    releasePageButtons();
    EXPECT_EQ(takeEvents(), (std::vector<int>{-(ButtonUpRight + 1), -(ButtonA + 1)}));
}

// The desktop's own keys (hint, help, undo, and the title's continue and today's room, which the
// page's menu presses) are presses; numbers of no button are nothing.
TEST(PageButtons, DesktopKeysArePressesAndBadNumbersNothing) {
    HeadlessGame game;
    for (int button : {ButtonHint, ButtonHelp, ButtonUndo, ButtonContinue, ButtonDaily}) {
        pentacove_press(button, 1);
        pentacove_press(button, 0);
    }
    for (int button : {-1, 24, 99})
        pentacove_press(button, 1);
    EXPECT_EQ(takeEvents(),
              (std::vector<int>{ButtonHint, ButtonHelp, ButtonUndo, ButtonContinue, ButtonDaily}));
}

// The page's pointer: its places on the picture (kept to it), its buttons, the wheel, Shift and
// whether it is a finger, as the queue's pointer events; what no pointer does, nothing.
TEST(PageButtons, ThePagesPointerArrivesAsPointerEvents) {
    HeadlessGame game;
    pentacove_pointer(0, 0, 100, 50, 0, 1);
    pentacove_pointer(1, 3, 400, -5, 1, 0);
    pentacove_pointer(3, -1, 10, 10, 1, 0);
    pentacove_pointer(2, 1, 10, 10, 0, 1);
    pentacove_pointer(1, 7, 10, 10, 0, 0); // no such button
    pentacove_pointer(9, 1, 10, 10, 0, 0); // no such action
    struct Seen {
        PointerAction action;
        PointerButton button;
        int x, y, wheel;
        bool shift, finger;
    };
    const Seen expected[] = {
        {PointerAction::Move, PointerButton::None, 100, 50, 0, false, true},
        {PointerAction::Press, PointerButton::Right, 319, 0, 0, true, false},
        {PointerAction::Wheel, PointerButton::None, 10, 10, -1, true, false},
        {PointerAction::Release, PointerButton::Left, 10, 10, 0, false, true},
    };
    InputEvent event;
    size_t seen = 0;
    while (nextInput(event)) {
        if (event.kind != InputKind::Pointer) continue;
        ASSERT_LT(seen, std::size(expected));
        const Seen& e = expected[seen++];
        const PointerEvent& p = event.pointer;
        EXPECT_EQ(p.action, e.action) << seen;
        EXPECT_EQ(p.button, e.button) << seen;
        EXPECT_EQ(p.x * 1000 + p.y, e.x * 1000 + e.y) << seen;
        EXPECT_EQ(p.wheel, e.wheel) << seen;
        EXPECT_EQ(p.shift, e.shift) << seen;
        EXPECT_EQ(p.finger, e.finger) << seen;
    }
    EXPECT_EQ(seen, std::size(expected));
}

// A key let go does not let go of the same button the page holds.
TEST(PageButtons, TheKeyboardAndThePageHoldTogether) {
    HeadlessGame game;
    pentacove_press(ButtonB, 1);
    pushKey(SDLK_x, true);
    pushKey(SDLK_x, false);
    EXPECT_EQ(takeEvents(), (std::vector<int>{ButtonB}));
    EXPECT_TRUE(padButtonDown(ButtonB));
    releasePageButtons();
}
} // namespace

// The button pump: the screen gets its presses and releases in order, the volume buttons
// change the volume once, and a screen's start drops exactly one pending event.
#include <gtest/gtest.h>

#include "app/ButtonPump.h"
#include "app/GameContext.h"
#include "support/Harness.h"

// Beside ButtonEvent itself, where the comparisons of std::vector and gtest look.
static bool operator==(const ButtonEvent& a, const ButtonEvent& b) {
    return a.button == b.button && a.down == b.down;
}

static std::ostream& operator<<(std::ostream& out, const ButtonEvent& e) {
    return out << e.button << (e.down ? " down" : " up");
}

namespace {

std::vector<ButtonEvent> pumpOnce(VolumeButtons volume) {
    std::vector<ButtonEvent> taken;
    pumpButtons(volume, [&taken](ButtonEvent event) { taken.push_back(event); });
    return taken;
}

TEST(ButtonPump, VolumeButtonsEitherChangeTheVolumeOrArePassedOn) {
    const struct {
        const char* name;
        VolumeButtons volume;
        std::vector<ButtonEvent> taken;
        int32_t volumeAfter;
    } cases[] = {
        {"with volume",
         VolumeButtons::Volume,
         {{ButtonVolumeUp, false}, {ButtonA, true}, {ButtonA, false}, {ButtonVolumeDown, false}},
         72},
        {"volume as buttons",
         VolumeButtons::Buttons,
         {{ButtonVolumeUp, true},
          {ButtonVolumeUp, false},
          {ButtonVolumeUp, true},
          {ButtonA, true},
          {ButtonA, false},
          {ButtonVolumeDown, true},
          {ButtonVolumeDown, false}},
         64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessGame game;
        gameContext.volume = 64;
        // Up twice (72, 80), A, down once (72); the second up is still held at the end.
        ScriptedPad()
            .tap(0, ButtonVolumeUp)
            .press(0, ButtonVolumeUp)
            .tap(0, ButtonA)
            .tap(0, ButtonVolumeDown)
            .install();
        EXPECT_EQ(pumpOnce(c.volume), c.taken);
        EXPECT_EQ(gameContext.volume, c.volumeAfter);
        EXPECT_TRUE(pumpOnce(c.volume).empty()) << "every event is taken in one frame";
    }
}

TEST(ButtonPump, DroppingTakesOnlyTheFirstPendingEvent) {
    HeadlessGame game;
    ScriptedPad().press(0, ButtonB).press(0, ButtonX).install();
    dropOnePendingEvent();
    EXPECT_EQ(pumpOnce(VolumeButtons::Volume), (std::vector<ButtonEvent>{{ButtonX, true}}));
}

} // namespace

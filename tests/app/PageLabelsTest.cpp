// The page's buttons show the words of the screen's own table for them.
#include <gtest/gtest.h>

#include <string>

#include "app/GameContext.h"
#include "platform/Buttons.h"

extern "C" const char* pentacove_label(int button);
extern "C" int pentacove_screen();

namespace {
TEST(PageLabels, EachButtonShowsWhatItDoesOnTheScreenAtHand) {
    struct Case {
        GameState state;
        int button;
        const char* label;
    };
    const Case cases[] = {
        {Game, ButtonB, "Turn"},
        {Game, ButtonY, "Mirror left-right"},
        {Game, ButtonUndo, "Undo"},
        {Game, ButtonHint, "Hint"},
        {Story, ButtonB, "Skip the story"},
        {Title, ButtonB, ""}, // B does nothing on the title
        {Quit, ButtonA, ""},  // no screen
    };
    GameState before = gameContext.gameState;
    for (const Case& c : cases) {
        gameContext.gameState = c.state;
        EXPECT_EQ(std::string(pentacove_label(c.button)), c.label) << c.state << " " << c.button;
        EXPECT_EQ(pentacove_screen(), c.state);
    }
    gameContext.gameState = before;
}
} // namespace

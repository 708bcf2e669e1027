// The soak's random player: weighted buttons, holds, patience per screen and a pilot.
#include "SoakPlayer.h"

#include "app/GameContext.h"
#include "menus/PasswordTable.h"
#include "platform/Buttons.h"
#include "platform/input/Pad.h"

namespace {
// Directions and the choosing buttons lead somewhere; 9 (back to the title) would cut every
// visit short, so it is rare.
constexpr int buttonWeights[padButtonCount] = {
    8,  3, 8, 3, 8, 3, 8, 3, // the stick
    4,  1, 2, 2,             // start, select, L, R
    12, 3, 3, 3,             // A, B, X, Y
    2,  2, 3,                // volume up and down, stick click
};

constexpr int weightTotal = [] {
    int total = 0;
    for (int weight : buttonWeights)
        total += weight;
    return total;
}();

// The screens the pilot is sent to: first each once, then at random.
constexpr int targetOrder[] = {StageSelect, StageClear, Options, Credits,
                               Password,    NextStage,  Game,    Story};
constexpr int targetCount = sizeof targetOrder / sizeof targetOrder[0];
} // namespace

uint64_t SoakRandom::next() {
    // splitmix64
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

SoakPlayer::SoakPlayer(uint64_t seed, int frameBudget)
    : random(seed), pilot([this](int button, bool down) { act(button, down); }),
      budget(frameBudget) {
    chooseTarget();
}

void SoakPlayer::act(int button, bool down) {
    appendScriptedInput({{nextFrame, button, down}});
    held[button] = down;
}

void SoakPlayer::releaseAll() {
    for (int button = 0; button < padButtonCount; ++button)
        if (held[button]) act(button, false);
}

void SoakPlayer::chooseTarget() {
    int pick = targetsChosen < targetCount ? targetsChosen : random.below(targetCount);
    ++targetsChosen;
    pilot.setTarget(targetOrder[pick]);
    // Half the time play starts from a password of one of the first rooms.
    pilot.setPassword(random.chance(50) ? passwordTable[1 + random.below(10)] : "");
    pilot.setRoomChoice(random.below(36));
}

void SoakPlayer::enterScreen(int state) {
    if (state >= 0 && state < static_cast<int>(visits.size())) ++visits[state];
    lastState = state;
    framesInState = 0;
    if (windingDown) {
        pilot.enterScreen(state, true);
        pilotSince = 0;
        return;
    }
    bool arrived = state == pilot.target();
    if (arrived) chooseTarget();
    pilotStreak = pilotSince >= 0 && !arrived;
    pilotSince = pilotStreak ? 0 : -1;
    pilot.enterScreen(state, pilotStreak);
    // Menus are quick to see; the puzzle and the walk reward a longer look.
    patience = 150 + random.below(state == Game || state == NextStage ? 2500 : 900);
}

void SoakPlayer::playRandomly(int state) {
    if (!random.chance(35)) return;
    int roll = random.below(100);
    if (roll < 15) {
        int button = random.below(padButtonCount);
        if (held[button]) act(button, false);
        return;
    }
    int pick = random.below(weightTotal), button = 0;
    while (pick >= buttonWeights[button])
        pick -= buttonWeights[button++];
    // On the title and in the intro button 9 quits: that waits for the end of the budget.
    if (button == ButtonSelect && (state == Title || state == Intro)) return;
    if (roll < 30) {
        if (!held[button]) act(button, true);
        return;
    }
    act(button, true);
    act(button, false);
}

void SoakPlayer::onFrame(int frame) {
    nextFrame = frame + 1;
    int state = gameContext.gameState;
    if (frame >= budget && !windingDown) {
        windingDown = true;
        releaseAll();
        pilot.setTarget(Quit);
        pilot.enterScreen(state, true);
        pilotSince = framesInState;
    }
    if (state != lastState) {
        enterScreen(state);
        return; // a new screen drops the first event it finds
    }
    ++framesInState;
    if (pilotSince < 0 && framesInState > patience) {
        ++takeOvers;
        releaseAll();
        pilotSince = framesInState;
    }
    if (pilotSince >= 0)
        pilot.fly(state, framesInState - pilotSince);
    else
        playRandomly(state);
}

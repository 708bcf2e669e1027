// The road player: title, password, room select, story, overworld, puzzle, stage clear, credits.
#include "RoadPlayer.h"

#include "app/GameContext.h"
#include "platform/Buttons.h"
#include "support/LetterPath.h"

void RoadPlayer::press(int button, bool down) {
    ScriptedPress p{nextFrame, button, down};
    recorded.push_back(p);
    appendScriptedInput({p});
}

void RoadPlayer::tap(int button) {
    press(button, true);
    press(button, false);
}

void RoadPlayer::onFrame(int frame) {
    nextFrame = frame + 1;
    int state = gameContext.gameState;
    if (state != lastState) {
        // A new screen drops the first event it finds, so nothing is pressed on its way in.
        if (holdingRight) press(ButtonRight, false);
        holdingRight = false;
        queued.clear();
        lastState = state;
        framesInState = 0;
        return;
    }
    ++framesInState;
    if (onScreen) onScreen(state, framesInState);
    watch(state);
    if (!steering) return;
    decide(state);
    if (!queued.empty()) {
        tap(queued.front());
        queued.erase(queued.begin());
    }
}

// What the checks need to know, whether this player steers or a replay file does.
void RoadPlayer::watch(int state) {
    if (state == StageClear && framesInState == 2) solved.push_back(gameContext.roomNumber);
    if (state != NextStage) return;
    if (framesInState == 1) sceneRoom = gameContext.roomNumber;
    // By frame 100 the spaceship (3 pixels a frame from x -32) has flown past the password.
    if (framesInState == 100 && sceneRoom != 0 && onPasswordShown) onPasswordShown(sceneRoom);
}

void RoadPlayer::decide(int state) {
    switch (state) {
    case Title:
        if (framesInState == 1) queueTitle();
        break;
    case Password:
        if (framesInState == 1) queuePassword();
        break;
    case StageSelect:
        if (framesInState == 1) queueRoomSelect();
        break;
    case Story:
        // Long enough for a page to type itself out (a character every second frame).
        if (framesInState % 80 == 79) queued.push_back(ButtonA);
        break;
    case NextStage:
        walkOverworld();
        break;
    case Game:
        playPuzzle();
        break;
    case StageClear:
        if (framesInState == 2)
            queued.push_back(gameContext.roomNumber == plan.leaveAfterRoom ? ButtonSelect
                                                                           : ButtonA);
        break;
    case Credits:
        if (framesInState == 5) queued.push_back(ButtonA);
        break;
    case Options:
        // A look at the options, then back to the title without changing anything.
        if (framesInState == 5) queued.push_back(ButtonSelect);
        break;
    default:
        break;
    }
}

void RoadPlayer::queueTitle() {
    if (titleVisits >= plan.titleChoices.size()) {
        queued.push_back(ButtonSelect);
        return;
    }
    int choice = plan.titleChoices[titleVisits++];
    for (int step = 1; step < choice; ++step)
        queued.push_back(ButtonDown);
    queued.push_back(ButtonA);
}

void RoadPlayer::queuePassword() {
    int row = 0, column = 0;
    for (char letter : plan.password) {
        moveToLetter(queued, row, column, letter);
        queued.push_back(ButtonA);
    }
}

void RoadPlayer::queueRoomSelect() {
    for (int row = 0; row < plan.roomSelectIndex / 3; ++row)
        queued.push_back(ButtonDown);
    for (int column = 0; column < plan.roomSelectIndex % 3; ++column)
        queued.push_back(ButtonRight);
    queued.push_back(ButtonA);
}

void RoadPlayer::walkOverworld() {
    if (framesInState == 1) {
        press(ButtonRight, true);
        holdingRight = true;
    }
    // Not at the start: an enter press in front of the left building plays that room again.
    if (framesInState >= 12 && framesInState % 4 == 0) queued.push_back(ButtonA);
}

void RoadPlayer::playPuzzle() {
    if (framesInState == 1 && !puzzle.plan(gameContext.board, gameContext.roomNumber))
        problems.push_back("no covering found for room " + std::to_string(gameContext.roomNumber));
    if (framesInState < 1) return;
    const HandCursor& hand = gameContext.handCursor;
    int button = puzzle.nextButton(gameContext.board, hand.getColumn(), hand.getRow(),
                                   gameContext.shapeHeld);
    if (button >= 0) tap(button);
}

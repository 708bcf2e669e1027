// The pilot: one route to every screen, from wherever the game stands.
#include "GamePilot.h"

#include "app/GameContext.h"
#include "platform/Buttons.h"
#include "support/LetterPath.h"

namespace {
// The title entry on the way to a screen.
int titleEntryFor(int target, bool viaPassword) {
    switch (target) {
    case Password:
    case StageSelect:
        return 2;
    case Options:
        return 3;
    case Credits:
        return 4;
    default:
        return viaPassword ? 2 : 1;
    }
}

// Leaving by button 9 is slow on purpose: a screen drops the first event it finds.
bool everyTenth(int framesFlown) {
    return framesFlown % 10 == 5;
}
} // namespace

void GamePilot::tap(int button) {
    act(button, true);
    act(button, false);
}

bool GamePilot::pastPassword() const {
    return targetState == Story || targetState == NextStage || targetState == Game ||
           targetState == StageClear;
}

void GamePilot::enterScreen(int, bool fresh) {
    freshVisit = fresh;
    queued.clear();
    planned = false;
    if (walking) act(ButtonRight, false);
    walking = false;
}

void GamePilot::planTitle() {
    if (targetState == Quit) {
        queued.push_back(ButtonSelect);
        return;
    }
    // The cursor stops at the first entry, wherever it was.
    queued.assign(3, ButtonUp);
    int entry = titleEntryFor(targetState, !password.empty());
    for (int step = 1; step < entry; ++step)
        queued.push_back(ButtonDown);
    queued.push_back(ButtonA);
}

void GamePilot::planPassword() {
    std::string word = targetState == StageSelect ? "RUSK" : pastPassword() ? password : "";
    // Letters typed before the pilot took over would spoil the word: start again.
    if (!freshVisit || word.empty()) {
        queued.push_back(ButtonSelect);
        return;
    }
    int row = 0, column = 0;
    for (char letter : word) {
        moveToLetter(queued, row, column, letter);
        queued.push_back(ButtonA);
    }
}

void GamePilot::planRoomSelect() {
    if (!pastPassword()) {
        queued.push_back(ButtonSelect);
        return;
    }
    // The list does not wrap: the top-left corner is a known start.
    queued.assign(12, ButtonUp);
    queued.insert(queued.end(), 2, ButtonLeft);
    for (int row = 0; row < roomChoice / 3; ++row)
        queued.push_back(ButtonDown);
    for (int column = 0; column < roomChoice % 3; ++column)
        queued.push_back(ButtonRight);
    queued.push_back(ButtonA);
}

void GamePilot::walk(int framesFlown) {
    if (!walking) {
        act(ButtonRight, true);
        walking = true;
    }
    // Not at once: an enter press in front of the left building plays that room again.
    if (framesFlown >= 12 && framesFlown % 4 == 0) tap(ButtonA);
}

void GamePilot::solve(int framesFlown) {
    if (gameContext.roomNumber > highestSolvedRoom) {
        if (everyTenth(framesFlown)) tap(ButtonSelect);
        return;
    }
    // Shapes moved before the pilot took over go back where the room starts them.
    if (framesFlown == 0) tap(ButtonStart);
    if (framesFlown < 2) return;
    if (framesFlown == 2 && !puzzle.plan(gameContext.board, gameContext.roomNumber)) {
        highestSolvedRoom = gameContext.roomNumber - 1;
        return;
    }
    const HandCursor& hand = gameContext.handCursor;
    int button = puzzle.nextButton(gameContext.board, hand.getColumn(), hand.getRow(),
                                   gameContext.shapeHeld);
    if (button >= 0) tap(button);
}

void GamePilot::fly(int state, int framesFlown) {
    if (!planned) {
        planned = true;
        if (state == Title) planTitle();
        if (state == Password) planPassword();
        if (state == StageSelect) planRoomSelect();
    }
    if (!queued.empty()) {
        tap(queued.front());
        queued.erase(queued.begin());
        return;
    }
    bool forward = pastPassword() && targetState != state;
    switch (state) {
    case Intro:
        if (everyTenth(framesFlown)) tap(targetState == Quit ? ButtonSelect : ButtonA);
        break;
    case Title:
        // A plan that did not leave the title (a press lost on the way in) is made again.
        if (framesFlown % 40 == 39) planned = false;
        break;
    case Story:
        // Long enough for a page to type itself out (a character every second frame).
        if (forward ? framesFlown % 80 == 79 : everyTenth(framesFlown))
            tap(forward ? ButtonA : ButtonSelect);
        break;
    case NextStage:
        if (targetState == Game || targetState == StageClear)
            walk(framesFlown);
        else if (everyTenth(framesFlown))
            tap(ButtonSelect);
        break;
    case Game:
        if (targetState == StageClear)
            solve(framesFlown);
        else if (everyTenth(framesFlown))
            tap(ButtonSelect);
        break;
    case StageClear:
        if (everyTenth(framesFlown)) tap(forward ? ButtonA : ButtonSelect);
        break;
    default:
        if (everyTenth(framesFlown)) tap(ButtonSelect);
        break;
    }
}

// Story pages told by the old man, typed out beside the fairy, to the old man's tune.
#include "app/Screens.h"

#include <SDL/SDL.h>

#include <cstring>
#include <memory>

#include "app/AudioIds.h"
#include "app/ButtonTable.h"
#include "app/GameContext.h"
#include "app/PointerTable.h"
#include "app/ScreenOps.h"
#include "menus/StoryPages.h"
#include "menus/StoryTexts.h"
#include "overworld/Fairy.h"
#include "platform/Buttons.h"

namespace {

struct StoryVisit {
    StoryPages pages;
    int32_t page = 0;
    Typewriter typewriter;

    const char* currentPage() const { return pages.pages[page]; }
};

// After the last room the story leads to the credits; before it, on to the next walk.
void endStory() {
    gameContext.gameState = gameContext.roomNumber <= 35 ? NextStage : Credits;
}

void nextPage(StoryVisit& visit) {
    if (visit.page >= visit.pages.lastPage) {
        endStory();
        return;
    }
    visit.page += 1;
    visit.typewriter.shown = 0;
}

const ButtonRow<StoryVisit> storyButtons[] = {
    {{"Next page", {ButtonA, ButtonY}, {ButtonStickClick}},
     [](StoryVisit& visit, int) { nextPage(visit); }},
    {{"Skip the story", {ButtonB, ButtonX}, {}}, [](StoryVisit&, int) { endStory(); }},
    {{"Back to the title", {ButtonSelect}, {}},
     [](StoryVisit&, int) {
         stopMusic();
         goToTitle();
     }},
    volumeRow<StoryVisit>(),
};

// A click anywhere does what A does.
const PointerRow<StoryVisit> storyPointer[] = {
    {PointerUse::Click, wholePicture, {"click", ButtonA}},
};

// A character more of the page each frame.
void typeOn(StoryVisit& visit) {
    visit.typewriter.advance(static_cast<int32_t>(std::strlen(visit.currentPage())));
}

void drawFrame(SDL_Surface* oldMan, const Fairy& fairy, const StoryVisit& visit) {
    blitImage(oldMan, nullptr, 0, 0);
    fairy.draw();
    drawText(gameContext.backSurface, gameContext.font, visit.currentPage(), visit.typewriter.shown,
             50, 50, 5, colorBlack);
}

void tellStory(const char* text, Fairy& fairy) {
    SDL_Surface* oldMan = loadImage("./graphics/oldman.png");
    auto visit = std::make_unique<StoryVisit>();
    splitPages(text, visit->pages);
    while (gameContext.gameState == Story) {
        pumpTable(storyButtons, storyPointer, *visit);
        typeOn(*visit);
        drawFrame(oldMan, fairy, *visit);
        presentFrame();
        fairy.animate(); // the frame just shown was drawn before the step
    }
    freeImage(oldMan);
}

} // namespace

std::vector<PointerWords> storyPointerWords() {
    return pointerWordsOf(storyPointer);
}

std::vector<ButtonWords> storyButtonWords() {
    return wordsOf(storyButtons);
}

void runStoryScreen() {
    Fairy fairy(240, 175, 6);
    dropOnePendingEvent();
    int text = storyTextFor(gameContext.roomNumber);
    if (text < 0) {
        gameContext.gameState = NextStage;
        return;
    }
    playMusic(TuneOldMan);
    tellStory(storyTexts[text], fairy);
}

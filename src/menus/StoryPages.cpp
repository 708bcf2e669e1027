// Page splitting and typewriter pacing of the story screen.
#include "menus/StoryPages.h"

void splitPages(const char* text, StoryPages& out) {
    int page = 0;
    int length = 0;
    out.lastPage = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '$') {
            out.pages[page][length] = '\0';
            // A page past the store would be turned to but could not be read.
            if (page + 1 >= storyPageCount) return;
            out.lastPage += 1;
            page += 1;
            length = 0;
        } else if (length < storyPageSize - 1) {
            out.pages[page][length++] = *c;
        }
    }
    out.pages[page][length] = '\0';
}

void Typewriter::advance(int32_t pageLength) {
    typeTick += 1;
    if (typeTick < 2) return;
    typeTick = 0;
    if (shown < pageLength) shown += 1;
}

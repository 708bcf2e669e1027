// A story cut into its pages, and the typewriter that reveals a page character by character.
#pragma once
#include <cstdint>

constexpr int storyPageCount = 100;
constexpr int storyPageSize = 255; // 254 characters and the terminator

struct StoryPages {
    char pages[storyPageCount][storyPageSize];
    int32_t lastPage; // the number of '$' in the text, at most the last page of the store
};

// Copies text into pages, starting a new page at every '$'. Characters and pages beyond the
// store are dropped.
void splitPages(const char* text, StoryPages& out);

// One more character every second frame, until the whole page shows.
struct Typewriter {
    int32_t shown = 0;
    int32_t typeTick = 0;

    void restart() {
        shown = 0;
        typeTick = 0;
    }
    void advance(int32_t pageLength);
};

// The story texts, kept exactly as the old man tells them, spelling included.
#include "menus/StoryTexts.h"

// The order must match the indices storyTextFor returns. Each '$' starts a new page in splitPages,
// so the fourth text, with two of them, has three pages. A page keeps at most 254 characters.
const char* const storyTexts[5] = {
    "Welcome to the world of\npentacove!\nIn level one we'll start with\nsimple three-block\n"
    "combinations ...$When you've mastered level\none, we'll add another block.\nHang in there!",
    "Congratulations you made it!\nNow we'll boggle your mind,\nthere are 2339 diffrent\n"
    "configurations in this stage!$Don't give up!\nRelax!",
    "Hah! This next stage will\nsurprise you!\nYou now have 12 diffrent\nshapes to work with "
    "...$Show me how far you can\ngo dude!",
    "Well, well, well.\nYou seem to have made it all\nthis way! As a token of our\nappreciation "
    "for your skill,...$Here's another square block!\nTake the square block, and try\nit for the "
    "last level!$It looks simple, but there are\n16146 configurations!\n\nHey dude, you're on "
    "it again.",
    "Congratulations you made it!\nYou've earned the password\nfor the level select!\nthe "
    "password is 'rusk'",
};

// Returns an index into storyTexts, or -1 for a room without a story, which makes runStoryScreen
// go to NextStage at once.
int storyTextFor(int32_t roomNumber) {
    switch (roomNumber) {
    case 0:
        return 0;
    case 11:
        return 1;
    case 12:
        return 2;
    case 35:
        return 3;
    // Only this text is followed by the credits, since endStory sends numbers up to 35 to
    // NextStage.
    case 36:
        return 4;
    default:
        return -1;
    }
}

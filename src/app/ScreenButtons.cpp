// The screens' button tables gathered for the help and for controls.cfg's notes.
#include "app/ScreenButtons.h"

#include <cctype>
#include <utility>

#include "app/DailyRoomPlay.h"
#include "app/GameContext.h"
#include "app/RoomInPlay.h"
#include "app/Screens.h"

namespace {
std::vector<ScreenButtons> gatherScreens() {
    // The walk between rooms and the first walk share their rows (a test holds them equal).
    return {
        {Title, "title", titleButtonWords(), titlePointerWords()},
        {Story, "story", storyButtonWords(), storyPointerWords()},
        {Password, "password", passwordButtonWords(), passwordPointerWords()},
        {Options, "options", optionsButtonWords(), optionsPointerWords()},
        {Credits, "credits", creditsButtonWords(), creditsPointerWords()},
        {Intro, "intro", introButtonWords(), introPointerWords()},
        {Game, "puzzle room", puzzleButtonWords(), puzzlePointerWords()},
        {StageClear, "room solved", stageClearButtonWords(), stageClearPointerWords()},
        {NextStage, "the walk", overworldButtonWords(), overworldPointerWords()},
        {StageSelect, "room select", roomSelectButtonWords(), roomSelectPointerWords()},
    };
}
} // namespace

// A room pack's room select and stage clear (a pack opened on the title goes back to it), and
// today's room's stage clear, go elsewhere: each way of play has its rows gathered apart.
const std::vector<ScreenButtons>& screenButtons() {
    enum Play { Rooms, Pack, PagePack, Daily };
    static std::vector<ScreenButtons> gathered[4];
    static bool made[4] = {};
    Play play = dailyInPlay()         ? Daily
                : packOpenedOnTitle() ? PagePack
                : packInPlay()        ? Pack
                                      : Rooms;
    if (!made[play]) gathered[play] = gatherScreens();
    made[play] = true;
    return gathered[play];
}

const ScreenButtons* screenButtonsOf(int state) {
    for (const ScreenButtons& screen : screenButtons())
        if (screen.state == state) return &screen;
    return nullptr;
}

namespace {
// What a button does and the screens where it does it, in the order first met.
using Uses = std::vector<std::pair<std::string, std::string>>;

void addUse(Uses& uses, std::string does, const char* screen) {
    does[0] = char(std::tolower(static_cast<unsigned char>(does[0])));
    for (auto& [what, where] : uses)
        if (what == does) {
            where += std::string(", ") + screen;
            return;
        }
    uses.push_back({does, screen});
}
} // namespace

std::map<int, std::string> buttonNotes() {
    std::map<int, Uses> uses;
    for (const ScreenButtons& screen : screenButtons())
        for (const ButtonWords& row : screen.rows)
            for (std::initializer_list<int> buttons : {row.named, row.also})
                for (int button : buttons)
                    if (button != AnyOtherButton) addUse(uses[button], row.does, screen.name);
    std::map<int, std::string> notes;
    for (const auto& [button, list] : uses) {
        std::string note;
        for (const auto& [what, where] : list)
            note += (note.empty() ? "" : "; ") + what + " (" + where + ")";
        notes[button] = note;
    }
    return notes;
}

// The screens' button tables: what the rows share.
#include "app/ButtonTable.h"

#include <algorithm>

#include "app/GameContext.h"
#include "app/PointerTable.h"

// Shared helpers behind the screens' button and pointer tables: a button is matched against both
// of a row's lists, and one pointer event becomes the list of uses it counts as.
void goToTitle() {
    gameContext.gameState = Title;
}

// AnyOtherButton is compared like any button number, so rowFor finds a catch-all row by passing it
// here.
bool rowLists(const ButtonWords& row, int button) {
    auto has = [button](std::initializer_list<int> buttons) {
        return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
    };
    return has(row.named) || has(row.also);
}

std::vector<PointerUse> pointerUses(const PointerEvent& event) {
    switch (event.action) {
    case PointerAction::Move:
        return {PointerUse::Hover};
    case PointerAction::Press:
        // A left press is two uses, Hover first and then Click.
        if (event.button == PointerButton::Left) return {PointerUse::Hover, PointerUse::Click};
        if (event.button == PointerButton::Middle) return {PointerUse::MiddleClick};
        return {event.shift ? PointerUse::ShiftRightClick : PointerUse::RightClick};
    case PointerAction::Release:
        if (event.button == PointerButton::Left) return {PointerUse::Release};
        return {};
    case PointerAction::Wheel:
        return {event.shift ? PointerUse::ShiftWheel : PointerUse::Wheel};
    }
    return {};
}

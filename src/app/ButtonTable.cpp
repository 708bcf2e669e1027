// The screens' button tables: what the rows share.
#include "app/ButtonTable.h"

#include <algorithm>

#include "app/GameContext.h"

void goToTitle() {
    gameContext.gameState = Title;
}

bool rowLists(const ButtonWords& row, int button) {
    auto has = [button](std::initializer_list<int> buttons) {
        return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
    };
    return has(row.named) || has(row.also);
}

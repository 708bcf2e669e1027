// What the game tells the browser page: the room of the day's result line, for the page's
// Share button. Nothing on the desktop.
#pragma once

void tellPageDailyResult(const char* line);

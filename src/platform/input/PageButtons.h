// The page's on-screen controls (the browser on a touch screen): a device of pad 0 whose
// buttons the page presses through the game's own input, several at once.
#pragma once

// A console button (0-18) held or let go, or a press of the hint, help or undo button.
void pressPageButton(int button, bool down);
// Every page button let go (the page hides its controls).
void releasePageButtons();

// Hang-up, interrupt, quit and terminate signals end the game through its normal shut-down.
#pragma once

// Installs the handlers. A signal the parent left ignored (nohup) stays ignored.
void catchQuitSignals();

// True once one of those signals has arrived; the input queue then tells the game to quit.
bool quitSignalArrived();
void clearQuitSignal();

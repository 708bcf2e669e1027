// Scripted mouse events for screen tests: SDL events pushed at given frames (frame 0 is the
// first frame a screen presents), read by the game's own mouse reader.
#pragma once
#include <SDL/SDL.h>

#include <functional>
#include <vector>

class ScriptedMouse {
  public:
    // The game takes a first motion only as where the pointer is: every script starts with one.
    ScriptedMouse();
    ScriptedMouse& move(int frame, int x, int y);
    ScriptedMouse& press(int frame, int x, int y, Uint8 button = SDL_BUTTON_LEFT);
    ScriptedMouse& release(int frame, int x, int y, Uint8 button = SDL_BUTTON_LEFT);
    // Press and release in the same frame.
    ScriptedMouse& click(int frame, int x, int y, Uint8 button = SDL_BUTTON_LEFT);
    // Pressed at `from` on frame, moved a cell a frame to `to`, let go there.
    ScriptedMouse& drag(int frame, int fromX, int fromY, int toX, int toY, int steps = 4);
    ScriptedMouse& wheel(int frame, int x, int y, bool up = true);
    // Shift held from this frame (true) or let go (false).
    ScriptedMouse& shift(int frame, bool held);
    // The frame after the last event.
    int end() const { return last + 1; }

    // Pushes the events due before `frame` is drawn.
    void pushDue(int frame);
    // A frame observer that pushes the events due and then calls `look`.
    std::function<void(int)> observer(std::function<void(int)> look = nullptr);

  private:
    struct Scripted {
        int frame;
        SDL_Event event;
        int shift; // -1 no change, 0 let go, 1 held
    };
    std::vector<Scripted> events;
    size_t next = 0;
    int last = 0;
    ScriptedMouse& add(int frame, const SDL_Event& event, int shift = -1);
};

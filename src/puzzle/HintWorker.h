// A hint search run beside the frames: some boards take the solver longer than a frame, so
// the room goes on (showing "thinking") while a thread of its own searches.
#pragma once
#include <atomic>
#include <chrono>
#include <thread>

#include "puzzle/HintSearch.h"

class HintWorker {
  public:
    HintWorker() = default;
    ~HintWorker() { cancel(); }
    HintWorker(const HintWorker&) = delete;
    HintWorker& operator=(const HintWorker&) = delete;

    // Starts a search on copies of the room, then waits up to `patience` for it, so that a
    // quick answer is there at once. A search still running is cancelled first.
    void ask(const HintPlan& plan, const BoardCells& board, int roomNumber,
             const PlayMemory& memory, std::chrono::microseconds patience);
    bool busy() const { return running && !done.load(); }
    // Once the answer is in: the hint and the plan it followed (true once per question).
    bool take(Hint& hint, HintPlan& plan);
    // Stops a running search and forgets it.
    void cancel();

  private:
    std::thread thread;
    std::atomic<bool> done{false}, stop{false};
    bool running = false;
    HintPlan plan_;
    BoardCells board_ = {};
    PlayMemory memory_;
    int roomNumber_ = 0;
    Hint hint_;
};

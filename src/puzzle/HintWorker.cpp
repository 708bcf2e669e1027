// The hint search on its own thread, asked and answered between frames.
#include "puzzle/HintWorker.h"

#include <cstring>

// Runs one hint question on its own thread, over member copies that the frames leave alone until
// it is joined. The answer leaves through take, or cancel drops it.
void HintWorker::ask(const HintPlan& plan, const BoardCells& board, int roomNumber,
                     const PlayMemory& memory, std::chrono::microseconds patience) {
    // Comes first because the old thread may still use these members, and assigning over a
    // joinable std::thread terminates the program.
    cancel();
    plan_ = plan;
    std::memcpy(board_, board, sizeof(BoardCells));
    memory_ = memory;
    roomNumber_ = roomNumber;
    stop = false;
    done = false;
    running = true;
    thread = std::thread([this] {
        HintQuestion question(plan_, board_, roomNumber_, memory_);
        while (!question.step(hintNodesPerFrame))
            if (stop.load()) return;
        hint_ = question.hint();
        plan_ = question.plan();
        // Set last, so a reader seeing true also sees hint_ and plan_ complete.
        done = true;
    });
    auto until = std::chrono::steady_clock::now() + patience;
    while (!done.load() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

bool HintWorker::take(Hint& hint, HintPlan& plan) {
    if (!running || !done.load()) return false;
    thread.join();
    running = false;
    hint = hint_;
    plan = plan_;
    return true;
}

void HintWorker::cancel() {
    if (!running) return;
    stop = true;
    // The thread checks stop only between slices, so this waits out the current one.
    thread.join();
    running = false;
}

// Frame timing, and callgrind's collection switched on for exactly the measured frames.
#include "FrameMeter.h"

#include <time.h>

#include <algorithm>

#include "CallgrindRequests.h"
#include "app/GameContext.h"

namespace {
// Times frames with two clocks, wall time and this thread's CPU time. Each onFrame call closes the
// frame that the previous call opened and then opens the next, until enough are recorded and the
// state is set to Quit. The statistics below work on the recorded lists.
double threadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}
} // namespace

FrameMeter::FrameMeter(int warmUp, int frames) : warmUp(warmUp), frames(frames) {
    // Reserved up front so that no measured frame pays for the vectors growing.
    durations.reserve(frames);
    cpuDurations.reserve(frames);
}

void FrameMeter::onFrame() {
    // Both clocks are read first, so the bookkeeping below stays out of the closing frame.
    auto now = std::chrono::steady_clock::now();
    double cpuNow = threadCpuMicroseconds();
    ++seen;
    if (inFrame) {
        durations.push_back(std::chrono::duration<double, std::micro>(now - frameStart).count());
        cpuDurations.push_back(cpuNow - cpuFrameStart);
        if (done()) {
            stopCollecting();
            inFrame = false;
            gameContext.gameState = Quit;
            return;
        }
    }
    // With warmUp 2 and frames 3, the third call opens the first frame, calls four to six each
    // record one, and the sixth quits.
    if (seen > warmUp) startFrame();
}

void FrameMeter::startFrame() {
    if (!collecting) {
        // Instrumentation starts late (valgrind --instr-atstart=no) to make the warm-up quick.
        CALLGRIND_START_INSTRUMENTATION;
        // The request flips a state, so the collecting flag keeps the flips paired.
        CALLGRIND_TOGGLE_COLLECT;
        collecting = true;
    }
    inFrame = true;
    frameStart = std::chrono::steady_clock::now();
    cpuFrameStart = threadCpuMicroseconds();
}

void FrameMeter::stopCollecting() {
    if (!collecting) return;
    CALLGRIND_TOGGLE_COLLECT;
    collecting = false;
}

void FrameMeter::onScreenLeft() {
    stopCollecting();
    inFrame = false;
}

double median(std::vector<double> values) {
    return percentile(std::move(values), 0.5);
}

double mean(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values)
        sum += value;
    return values.empty() ? 0 : sum / values.size();
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    // Rounds to the nearest rank without interpolating: four values at 0.5 give index 2, the upper
    // middle one.
    size_t index = static_cast<size_t>(fraction * (values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + index, values.end());
    return values[index];
}

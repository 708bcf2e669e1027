// Frame timing, and callgrind's collection switched on for exactly the measured frames.
#include "FrameMeter.h"

#include <algorithm>

#include "CallgrindRequests.h"
#include "app/GameContext.h"

FrameMeter::FrameMeter(int warmUp, int frames) : warmUp(warmUp), frames(frames) {
    durations.reserve(frames);
}

void FrameMeter::onFrame() {
    auto now = std::chrono::steady_clock::now();
    ++seen;
    if (inFrame) {
        durations.push_back(std::chrono::duration<double, std::micro>(now - frameStart).count());
        if (done()) {
            stopCollecting();
            inFrame = false;
            gameContext.gameState = Quit;
            return;
        }
    }
    if (seen > warmUp) startFrame();
}

void FrameMeter::startFrame() {
    if (!collecting) {
        // Instrumentation starts late (valgrind --instr-atstart=no) to make the warm-up quick.
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_TOGGLE_COLLECT;
        collecting = true;
    }
    inFrame = true;
    frameStart = std::chrono::steady_clock::now();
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

double median(std::vector<double> values) { return percentile(std::move(values), 0.5); }

double mean(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) sum += value;
    return values.empty() ? 0 : sum / values.size();
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    size_t index = static_cast<size_t>(fraction * (values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + index, values.end());
    return values[index];
}

// Measures whole frames of one screen's loop: from one presented frame to the next, so that
// entering and leaving the screen are never part of a measured frame.
#pragma once
#include <chrono>
#include <vector>

class FrameMeter {
  public:
    // Lets `warmUp` frames go by unmeasured (a page typing itself out, a figure walking on),
    // then measures `frames` frames and asks the screen to quit.
    FrameMeter(int warmUp, int frames);

    // Called after every presented frame.
    void onFrame();
    // Called when the screen's function returns; a frame that was not finished is dropped.
    void onScreenLeft();

    bool done() const { return static_cast<int>(durations.size()) >= frames; }
    int framesSeen() const { return seen; }
    // Wall-clock microseconds per measured frame, in the order measured.
    const std::vector<double>& microseconds() const { return durations; }
    // The same frames in microseconds of this thread's CPU time: on a busy machine the wall
    // clock also counts the time the benchmark waited for a CPU.
    const std::vector<double>& cpuMicroseconds() const { return cpuDurations; }

  private:
    void startFrame();
    void stopCollecting();

    int warmUp;
    int frames;
    int seen = 0;
    bool inFrame = false;
    bool collecting = false;
    std::chrono::steady_clock::time_point frameStart;
    double cpuFrameStart = 0;
    std::vector<double> durations;
    std::vector<double> cpuDurations;
};

double median(std::vector<double> values);
double mean(const std::vector<double>& values);
double percentile(std::vector<double> values, double fraction);

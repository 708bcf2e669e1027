// Runs an overworld scene headless with a scripted pad, keeping chosen frames and the output.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ScenePixels.h"
#include "support/Harness.h"

struct SceneRun {
    std::string output;
    int frames = 0;
    int roomNumber = 0;
    int gameState = 0;
    std::map<int, SurfacePtr> shots;
    // gameState as seen right after each frame was presented.
    std::vector<int> statesAfterPresent;
    // The sounds asked for, with the frame they were asked for in.
    std::vector<std::pair<int, int>> sounds;
};

// Runs the scene the main loop would run for roomNumber (the first walk for 0), capturing
// the frames listed.
SceneRun runScene(int roomNumber, const ScriptedPad& pad, const std::set<int>& capture = {});

// Holding right from the first frame for the whole run.
ScriptedPad walkRight();

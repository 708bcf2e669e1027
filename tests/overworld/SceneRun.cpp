// Runs an overworld scene headless with a scripted pad, keeping chosen frames and the output.
#include "SceneRun.h"

#include "app/GameContext.h"
#include "app/Screens.h"

// Points the shared game context at the room, plays one scene to its end while a callback gathers
// data after each frame, then reads the closing state from that same context.
SceneRun runScene(int roomNumber, const ScriptedPad& pad, const std::set<int>& capture) {
    SceneRun run;
    gameContext.roomNumber = roomNumber;
    gameContext.gameState = NextStage;
    clearRequestedSounds();
    pad.install();
    resetFrames();
    size_t soundsSeen = 0;
    watchFrames([&](int frame) {
        if (capture.count(frame)) run.shots[frame] = SurfacePtr(copyBackSurface());
        run.statesAfterPresent.push_back(gameContext.gameState);
        // soundsSeen persists between frames, so a sound is recorded once, under the frame that
        // first sees it.
        for (; soundsSeen < requestedSounds().size(); ++soundsSeen)
            run.sounds.push_back({frame, requestedSounds()[soundsSeen]});
    });
    run.output = captureStdout(roomNumber == 0 ? runFirstWalkScene : runOverworldScene);
    // The callback refers to locals of this call.
    watchFrames(nullptr);
    run.frames = framesPresented();
    run.roomNumber = gameContext.roomNumber;
    run.gameState = gameContext.gameState;
    return run;
}

ScriptedPad walkRight() {
    ScriptedPad pad;
    pad.press(0, ButtonRight);
    return pad;
}

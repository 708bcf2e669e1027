// The mixer's buffer, in samples, for the audio device of the machine the game runs on.
#pragma once

#ifdef __EMSCRIPTEN__
// A browser's audio node takes only powers of two from 256 to 16384.
constexpr int mixerBufferSamples = 1024;
#else
// The game's own buffer, as on the console.
constexpr int mixerBufferSamples = 64;
#endif

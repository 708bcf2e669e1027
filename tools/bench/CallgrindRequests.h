// Callgrind's client requests, or nothing where valgrind's headers are missing (outside
// valgrind they do nothing anyway).
#pragma once
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#endif

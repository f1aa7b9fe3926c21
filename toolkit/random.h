// Random numbers for click points and hint choice.
#pragma once

#include <atomic>

// A number in 0 .. n-1 for n in 1 .. 30000, drawn from the calling thread's generator after
// reseeding it from the current second. Every second call returns the mirror n-1-r of its draw,
// so two calls within one second with the same n give a value and its mirror. Any other n is
// reported in a message box; n below 1 then gives 0.
int RandomBelow(int n);

// The calls of RandomBelow from every thread so far; odd calls mirror their draw.
extern std::atomic<unsigned> g_randomCalls;

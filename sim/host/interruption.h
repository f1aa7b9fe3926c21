// Ctrl-C and requests to terminate, caught so that the run ends between two of its steps: the
// person closes the companion at its next look, and every file the run wrote is whole. Requests
// that follow change nothing: tools that stop a program often send theirs twice at once.
#pragma once

void CatchInterruptions();
// The signal that asked the run to end; 0 while none did.
int Interruption();

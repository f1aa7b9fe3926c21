// Ctrl-C and requests to terminate, caught so that the run ends between two of its steps: the
// person closes the companion at its next look, and every file the run wrote is whole. A second
// request ends the process at once, as the system would.
#pragma once

void CatchInterruptions();
// The signal that asked the run to end; 0 while none did.
int Interruption();

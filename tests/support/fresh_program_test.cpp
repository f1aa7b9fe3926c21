// For the tests of the screen reader and everything above it.
#include "support/app_state.h"
#include "support/fresh_desktop.h"
#include "support/fresh_test.h"

void StartFreshTest() {
    // The pictures the program holds go back to the desktop that made them, before it goes.
    ResetAppState();
    StartFreshDesktop();
}

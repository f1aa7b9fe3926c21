// For the tests of the toolkit, which reach no library above it.
#include "support/fresh_desktop.h"
#include "support/fresh_test.h"
#include "support/toolkit_state.h"

void StartFreshTest() {
    ResetToolkitState();
    StartFreshDesktop();
}

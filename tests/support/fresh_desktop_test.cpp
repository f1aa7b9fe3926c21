// For the tests of the platform, which reach none of the program's own state.
#include "support/fresh_desktop.h"
#include "support/fresh_test.h"

void StartFreshTest() {
    StartFreshDesktop();
}

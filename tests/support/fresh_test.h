// What every test starts from: a new desktop, and the program-wide state of a fresh process for
// the libraries its test binary reaches. Defined once per binary by the support/fresh_*_test.cpp
// it links; support/test_main.cpp calls it before every test.
#pragma once

void StartFreshTest();

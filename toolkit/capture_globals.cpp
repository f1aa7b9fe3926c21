#include "toolkit/capture.h"

win::HBITMAP g_windowSnapshot = nullptr;
int g_matchTolerance = 0;
win::HPEN g_searchPen = nullptr;
win::HPEN g_matchPen = nullptr;

/*
 * Storage for the capture globals, null or zero until CreateOutlinePens or their users set them.
 */
#include "toolkit/capture.h"

win::HBITMAP g_windowSnapshot = nullptr;
int g_matchTolerance = 0;
win::HPEN g_searchPen = nullptr;
win::HPEN g_matchPen = nullptr;

void CreateOutlinePens() {
    g_searchPen = win::CreatePen(win::PS_SOLID, 1, 0x0000FF00);
    g_matchPen = win::CreatePen(win::PS_SOLID, 1, 0x000000FF);
}

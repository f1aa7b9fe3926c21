// Searching template bitmaps in bitmaps and in regions of the game window.
//
// A template pixel matches when each of blue, green and red is within g_matchTolerance; palette
// bitmaps are compared exactly. Positions are tried top row first, left to right, and the first
// match wins; the point is its centre (x + width / 2, y + height / 2), top-down. Without a match
// the result is false and the point keeps its value.
#pragma once

#include "toolkit/geometry.h"
#include "win/win.h"

class DibImage;

bool MatchTemplate(win::HBITMAP image, win::HBITMAP templ, Point& point);
// Up to `percent` per cent of the template's pixels may differ.
bool MatchTemplateFuzzy(win::HBITMAP image, win::HBITMAP templ, Point& point, int percent);
bool FindTemplateInBitmap(win::HBITMAP image, win::HBITMAP templ, Point& point);
bool FindResourceInBitmap(win::HBITMAP image, win::WORD resourceId, Point& point);
// The same on an image already in memory, so that one crop serves the search of many templates.
bool FindResourceInImage(const DibImage& image, win::WORD resourceId, Point& point);

// Searches the rectangle of the window (see CaptureRect); the point is in window coordinates.
bool FindTemplateInWindow(win::HWND window, win::HBITMAP templ, Point& point, Rect rect,
                          bool outlineMatch, bool outlineSearch);
bool FindTemplateInWindowFuzzy(win::HWND window, win::HBITMAP templ, Point& point, Rect rect,
                               bool outlineMatch, bool outlineSearch, int percent);
bool FindResourceInWindow(win::HWND window, win::WORD resourceId, Point& point, Rect rect,
                          bool outlineMatch, bool outlineSearch);
bool FindResourceInWindowFuzzy(win::HWND window, win::WORD resourceId, Point& point, Rect rect,
                               bool outlineMatch, bool outlineSearch, int percent);

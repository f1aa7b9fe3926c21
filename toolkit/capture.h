// Capturing and cropping regions of the game window, and outlining rectangles.
//
// Rectangles here are the program's own, inclusive (see Rect); coordinates are top-down. A
// function that makes a bitmap hands it to its caller, who deletes it.
#pragma once

#include "toolkit/gdi_handles.h"
#include "toolkit/geometry.h"
#include "win/win.h"

class DibImage;

// The whole game window, taken once per tick; its pixel (0, 0) is the window's outer top-left
// corner, so window-relative rectangles index it directly.
extern win::HBITMAP g_windowSnapshot;
// Per-channel tolerance of the template searches and FindColorExtreme. Whoever sets it puts it
// back to 0 on every way out (MatchToleranceScope does).
extern int g_matchTolerance;
// 1-pixel solid pens, green (0x0000FF00) for search rectangles and red (0x000000FF) for
// matches. The program makes them once at start-up and never deletes them.
extern win::HPEN g_searchPen;
extern win::HPEN g_matchPen;

// Makes g_searchPen and g_matchPen: a step of the program's start-up, once the platform is up (a
// static initialiser would run before it).
void CreateOutlinePens();

// Sets g_matchTolerance for one search and resets it to 0 when it goes out of scope.
class MatchToleranceScope {
  public:
    explicit MatchToleranceScope(int tolerance) { g_matchTolerance = tolerance; }
    ~MatchToleranceScope() { g_matchTolerance = 0; }
    MatchToleranceScope(const MatchToleranceScope&) = delete;
    MatchToleranceScope& operator=(const MatchToleranceScope&) = delete;
};

// The program's own bitmap resource, or null.
win::HBITMAP LoadTemplateBitmap(win::WORD resourceId);
// Width and height in pixels; 0 x 0 for a handle that is not a bitmap.
win::SIZE GetBitmapSize(win::HBITMAP bitmap);

// Every border pixel of the inclusive rectangle takes the pen's colour.
void DrawOutline(win::HDC dc, Rect rect, win::HPEN pen);
// DrawOutline with g_searchPen into the bitmap itself.
void OutlineInBitmap(win::HBITMAP bitmap, int left, int top, int right, int bottom);

// A new bitmap of the rectangle's size copied from the window's whole-window device context
// (the screen for the desktop window). The outline, when asked for, is drawn after the copy.
// False, and `out` null, when nothing could be captured.
bool CaptureWindowRect(win::HWND window, Rect rect, win::HBITMAP& out, bool outline);
// CaptureWindowRect into an existing bitmap, which keeps its handle: every pixel is overwritten.
// False, leaving the pixels undefined, when the bitmap is not of the rectangle's size and the
// window's format, cannot be drawn into, or nothing could be captured.
bool CaptureWindowRectInto(win::HWND window, Rect rect, win::HBITMAP bitmap);
// A new bitmap of the rectangle's size holding the source's pixels; pixels outside the source
// read black. False, and `out` null, without a source or for an empty rectangle.
bool CopyBitmapRect(win::HBITMAP source, Rect rect, win::HBITMAP& out);
// The desktop window captures the screen (rectangle in screen coordinates); any other window
// crops g_windowSnapshot (rectangle relative to the game window). False, and `out` null, when
// there are no pixels, e.g. before the first snapshot.
bool CaptureRect(win::HWND window, Rect rect, win::HBITMAP& out, bool outline);

// CaptureRect and CopyBitmapRect for callers that only read the crop: the new bitmap comes in an
// owner, which is empty when there are no pixels.
BitmapHandle CropOfWindow(win::HWND window, Rect rect);
BitmapHandle CropOfBitmap(win::HBITMAP source, Rect rect);

// CropOfWindow's pixels as an image in memory. Crops that lie inside the snapshot RecaptureWindow
// took are copied straight from its pixels, read from the platform whole rows at a time and once
// per snapshot; a narrow crop of rows not read yet is copied alone. False, and no pixels, when
// there are none.
bool CropImageOfWindow(win::HWND window, Rect rect, DibImage& out);
// Reads a new snapshot's pixels once for CropImageOfWindow; RecaptureWindow calls it.
void KeepSnapshotPixels(win::HBITMAP snapshot);

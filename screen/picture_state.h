// The identity of the current picture, and the consistent copy of it that the solver reads.
#pragma once

#include "screen/point_lists.h"
#include "toolkit/geometry.h"
#include "ui/cstring.h"

// The name "mps.txt" gives the current picture, the hash text when the file does not list it, or
// "unknown" between pictures; empty at start. Dialog thread only.
extern ui::CString g_currentPicture;
// The anchor of the current picture, to which the answer points of the question files are
// relative. Dialog thread only.
extern Point g_pictureOrigin;

// What the solver needs of the current picture, as one analysed tick left it.
struct PictureView {
    KeyList keys;
    ui::CString name;
    Point origin;
    Rect rect{-1, -1, -1, -1};
};

// Copies g_screenKeys, g_currentPicture, g_pictureOrigin and g_pictureRect for the solver. The
// analysis calls it at the end of every analysed tick.
void PublishPictureView();
// The copy the last analysed tick published; safe from any thread.
PictureView PublishedPictureView();

/*
 * Holds the current picture's identity for the dialog thread, and a mutex-guarded copy of it that
 * other threads take whole.
 */
#include "screen/picture_state.h"

#include <mutex>

#include "screen/screen_state.h"

ui::CString g_currentPicture;
Point g_pictureOrigin;

namespace {

std::mutex g_viewMutex;
PictureView g_publishedView;

}  // namespace

void PublishPictureView() {
    // The copy is built before locking, so the lock covers only the move.
    PictureView view{g_screenKeys, g_currentPicture, g_pictureOrigin, g_pictureRect};
    const std::lock_guard lock(g_viewMutex);
    g_publishedView = std::move(view);
}

PictureView PublishedPictureView() {
    const std::lock_guard lock(g_viewMutex);
    return g_publishedView;
}

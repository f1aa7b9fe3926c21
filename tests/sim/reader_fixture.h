// A desktop with the game's bitmaps served, and the page set as the reader's snapshot inside
// a browser-like window.
#pragma once

#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "reader_model.h"
#include "resources/bitmap_registry.h"
#include "toolkit/capture.h"

class ReaderTest : public ::testing::Test {
  protected:
    // Where the page lies in the window the reader sees: below a bar, beside a frame.
    static constexpr win::POINT kPageOrigin{6, 160};
    // Any window but the desktop makes the searches crop the snapshot.
    static constexpr win::HWND kGameWindow = nullptr;

    void SetUp() override {
        desktop::Reset();
        resources::Install();
        // The program makes its pens at start-up; the crossing out of the searches needs them.
        g_searchPen = win::CreatePen(win::PS_SOLID, 1, 0x0000FF00);
        g_matchPen = win::CreatePen(win::PS_SOLID, 1, 0x000000FF);
    }
    void TearDown() override {
        reader_model::ReleaseSnapshot();
        desktop::Reset();
        g_searchPen = nullptr;
        g_matchPen = nullptr;
    }

    // Snapshot of the page in its window; returns the window's width.
    int Show(const sim::Image& page) {
        sim::Image window =
            sim::MakeImage(page.width + 12, page.height + kPageOrigin.y + 6, 0x00C8C0B8);
        sim::Blit(window, page, kPageOrigin.x, kPageOrigin.y);
        reader_model::UseSnapshot(window);
        return window.width;
    }

    static win::POINT InWindow(win::POINT p) { return {p.x + kPageOrigin.x, p.y + kPageOrigin.y}; }
    static win::POINT InPage(win::POINT p) { return {p.x - kPageOrigin.x, p.y - kPageOrigin.y}; }
    static std::vector<win::POINT> InPage(const std::vector<win::POINT>& points) {
        std::vector<win::POINT> out;
        for (const win::POINT& p : points)
            out.push_back(InPage(p));
        return out;
    }
};

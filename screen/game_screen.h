// The game-screen reader: finds the browser window that shows the game, locates the game in
// one snapshot per tick, reads the screen and plays actions as clicks.
#pragma once

#include <array>
#include <atomic>
#include <span>

#include "screen/action_list.h"
#include "screen/flag_string.h"
#include "toolkit/geometry.h"
#include "toolkit/text_recog.h"
#include "ui/cstring.h"
#include "win/win.h"

// Where and how a screen shows a number; defined with the number readers.
struct NumberLayout;

class GameScreen {
  public:
    GameScreen();
    virtual ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // The game window.
    bool HasWindow() const;
    bool IsReady() const;
    bool IsForeground() const;
    void BringToFront();
    bool FindGameWindow();

    // Locating the game: anchor, screen state and button rectangles.
    bool LocateGame();
    void SetButtonRects();
    void UpdateStallTimer();

    // Probes: 'X' when the thing of that flag position is shown, else '.'.
    char ProbeButton(int position);
    char DetectPlayAgainButton();

    bool PlayActions(const ActionList& actions);

    // One tick's reading.
    FlagString Analyze();
    ui::CString HashRegion(int left, int top, int right, int bottom);
    void CaptureView(int left, int top, int right, int bottom);
    void CaptureMagnifier();
    void CaptureHintBitmaps(FlagString flags);

    // Text lines of the hidden-object list and their signatures.
    void FindTextLines(int left, int top, int right, int bottom);
    ui::CString BandSignature(int left, int top, int right, int bottom, win::COLORREF colour,
                              int tolerance);
    void TextLineSignature(Rect line);
    void UpdateTextSignatures();

    // Marker and difference points.
    void CollectMarkers(int left, int top, int right, int bottom);
    void CollectMarkersB(int left, int top, int right, int bottom);
    void FindDifferences();
    bool IsNearKnownPoint(int x, int y, int distance);

    // Numbers the game shows.
    int ReadTokensWon();
    int ReadEndTokens();
    int ReadEndScore();

    // Loads a question file; defined with the question files.
    bool LoadQuestions(bool primary);

    win::HWND GameWindow() const { return m_gameWindow; }
    Point Anchor() const { return {m_anchorX, m_anchorY}; }
    const Rect& ButtonRect(int position) const { return m_buttonRects[position]; }
    bool DataLoaded() const { return m_dataLoaded; }

  private:
    void PlayHintAction();
    // The number shown in one place of a screen; 0 when none.
    int ReadNumber(const NumberLayout& layout);
    // The first number of the layouts that is not 0, tried in order.
    int ReadFirstNumber(std::span<const NumberLayout> layouts);

    win::HWND m_gameWindow = nullptr;
    // Written by the knowledge-file refresh thread.
    std::atomic<bool> m_dataLoaded{false};
    TextRecog m_textRecog;
    int m_anchorX = 0;
    int m_anchorY = 0;
    std::array<Rect, kFlagCount> m_buttonRects;
};

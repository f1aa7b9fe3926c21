// The process's figures that a long run must keep flat: the desktop's live handles, the memory
// in use and the threads running.
#pragma once

#include <optional>
#include <vector>

#include "desktop/desktop.h"

struct Figures {
    int game = 0;  // the games ended when the figures were taken
    int handles = 0;
    // Of the handles, the hint pictures: the companion keeps the face of each button from the
    // first time it sees it (at most one per flag position), so they are made on first need,
    // as late as a button first shows, and never let go during the run.
    int hintPictures = 0;
    long residentKiB = 0;
};

Figures CurrentFigures(int game);

// With `apart`, every block from 128 KiB up gets memory of its own from the system and gives it
// back when let go, and the heap is given back as soon as its top is free: so the run's
// photographs, its biggest blocks, leave nothing in the memory the later games' figures count.
// Without, the allocator keeps large blocks and freed memory in its heap for use again, as its
// own adjustment does in a program that makes no such blocks.
void KeepLargeBlocksApart(bool apart);
// The process's threads, this one included.
int RunningThreads();

// The figures after the first and the last game of a long run, and what the handles are made of
// after the first and after the first game whose handles grew or shrank by anything but hint
// pictures.
class FigureLog {
  public:
    void Add(const Figures& figures);
    // Prints the figures; flat when every game ended with the first game's handles, hint
    // pictures aside, and the memory in use grew by less than an allowance. Flat when empty.
    bool Flat() const;

  private:
    std::optional<Figures> m_first;
    Figures m_last;
    std::vector<desktop::LiveGroup> m_firstHandles;
    std::vector<desktop::LiveGroup> m_changedHandles;
    int m_changedGame = 0;
};

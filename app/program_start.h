// The program's start-up once the desktop exists, shared by every entry point that runs the
// companion: the resources, the download library, the outline pens and the blank flag string
// are made before the application object runs the main dialog.
#pragma once

#include "solver/download.h"

class ProgramStart {
  public:
    ProgramStart();
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    // Runs the application object's dialog to its end; the program's exit code.
    int Run() const;

  private:
    DownloadLibrary m_downloads;
};

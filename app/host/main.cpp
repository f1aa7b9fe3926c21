// The companion program: starts the desktop, and on request the simulated browser with the game
// beside it, makes what the program needs before its dialog, and runs the application.
//   Tandry [--with-game]
#include <cstring>
#include <memory>

#include "app/program_start.h"
#include "app/tandry_app.h"
#include "desktop/desktop.h"
#include "sim/browser.h"

CBaseTemplateApp theApp;

int main(int argc, char** argv) {
    bool withGame = false;
    for (int i = 1; i < argc; ++i)
        withGame |= std::strcmp(argv[i], "--with-game") == 0;

    desktop::Settings settings;
    settings.realTime = true;
    desktop::Reset(settings);
    const ProgramStart start;
    std::unique_ptr<sim::Browser> browser;
    if (withGame) browser = std::make_unique<sim::Browser>(sim::Game::DefaultFlow());
    return start.Run();
}

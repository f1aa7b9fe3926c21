/*
 * Installs the resources, then makes the outline pens and the blank flag string; Run then hands
 * control to the application.
 */
#include "app/program_start.h"

#include "resources/bitmap_registry.h"
#include "screen/flag_string.h"
#include "toolkit/capture.h"
#include "ui/ui.h"

ProgramStart::ProgramStart() {
    resources::Install();
    CreateOutlinePens();
    InitBlankFlagString();
}

int ProgramStart::Run() const {
    return ui::RunApplication();
}

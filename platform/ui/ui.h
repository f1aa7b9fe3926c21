// The dialog framework: windows with message maps, dialogs from templates, the standard
// controls, device contexts and GDI objects, data exchange and the application object.
#pragma once

#include "ui/app.h"
#include "ui/controls.h"
#include "ui/cstring.h"
#include "ui/data_exchange.h"
#include "ui/dc.h"
#include "ui/dialog.h"
#include "ui/dialog_template.h"
#include "ui/gdi_objects.h"
#include "ui/geometry.h"
#include "ui/message_map.h"
#include "ui/wnd.h"

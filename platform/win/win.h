// The Win32-shaped API that the program includes.
#pragma once

#include "win/gdi.h"
#include "win/kernel.h"
#include "win/menu.h"
#include "win/profile.h"
#include "win/shell.h"
#include "win/types.h"
#include "win/user.h"

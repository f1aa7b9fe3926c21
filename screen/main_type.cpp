/*
 * Storage for the solver's point-record list, starting empty.
 */
#include "screen/main_type.h"

MainTypeList g_mainTypeList;

#pragma once

// The window code asks the system about its save dialog through this name.
#include "system/native_dialogs.h"

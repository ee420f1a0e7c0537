#pragma once

// What we use of Win32, COM and GDI: the system's own on Windows, our small layer elsewhere.

#include "platform/rect.h"

#ifdef _WIN32
#include <ocidl.h>
#include <oleauto.h>
#include <shlobj.h>
#include <shlwapi.h>
#else
#include "platform/posix/com.h"
#include "platform/posix/errors.h"
#include "platform/posix/folders.h"
#include "platform/posix/gdi.h"
#include "platform/posix/modules.h"
#endif

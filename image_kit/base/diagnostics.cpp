#include "image_kit/base/diagnostics.h"

#include "image_kit/base/runtime.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string_view>

namespace kit {
namespace {

constexpr size_t kTraceCapacity = 8192;

// Appending is a seek and a write on Windows, so two threads could overwrite each other's line.
std::mutex g_appendMutex;

} // namespace

int DebugPrintf(const char* format, ...)
{
    if (format) {
        char line[kTraceCapacity];
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(line, sizeof line, format, arguments);
        va_end(arguments);
    }
    return 1;
}

void AppendLineToFile(const char* path, const char* text)
{
    if (!path || !text)
        return;
    const std::lock_guard lock(g_appendMutex);
    // Not File_Open: that allocates, and this is how a failed allocation is logged.
    std::FILE* stream = Sys_FileOpen(path, "ab");
    if (!stream)
        return;
    for (const std::string_view piece : {text, "\r\n"})
        Sys_FileWrite(piece.data(), 1, piece.size(), stream);
    Sys_FileClose(stream);
}

} // namespace kit

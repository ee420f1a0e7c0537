#include "image_kit/base/error_slot.h"

#include "image_kit/base/diagnostics.h"
#include "image_kit/base/string_format.h"
#include "image_kit/base/strings.h"

#include <algorithm>
#include <mutex>

namespace kit {
namespace {

constexpr int kMaxDetailLength = 100;
/// The detail is left out of a text unless the buffer has more room than this for it.
constexpr int kMinDetailRoom = 5;

constexpr ErrorNameTable kErrorNames = {{
    {0, ""},
    {1, "No Error"},
    {2, "No memory"},
    {3, "Non-defined"},
    {4, "memory alloc"},
    {5, "lock memory"},
    {6, "unlock memory"},
    {7, "virtual memory"},
    {20, "No File"},
    {21, "read file"},
    {22, "write file"},
    {30, "image module"},
    {31, "Blurred image"},
    {32, "image process"},
    {40, "OCR module"},
    {41, "OCR init"},
    {42, "OCR segment"},
    {43, "TPM init"},
    {44, "Recognition"},
    {45, "Get result"},
    {50, "LYT module"},
    {51, "LYT init"},
    {60, "PRE module"},
    {61, "PRE init"},
    {70, "G2B module"},
    {80, "FID module"},
    {81, "FID init"},
}};

struct KitErrorSlot {
    int32_t code = kErrorNone;
    char detail[kMaxDetailLength + 1] = {};
};

std::mutex g_slotMutex;
KitErrorSlot g_slot;

bool GivesWay(int stored, int code, bool force)
{
    if (!force)
        return stored == kErrorNone;
    return stored != kErrorNoMemory && (stored != kErrorMemoryAlloc || code == kErrorNoMemory);
}

KitErrorSlot ReadSlot()
{
    const std::lock_guard lock(g_slotMutex);
    return g_slot;
}

void Describe(const KitErrorSlot& slot, char* buffer, int bufferSize)
{
    int length = 0;
    const auto append = [&](const char* text) { length += Str_CopyN(buffer + length, text, bufferSize - 1 - length); };

    char code[sizeof "-2147483648, "];
    Str_FormatInt(code, "%3d, ", slot.code);
    append(code);
    if (const auto* row = std::ranges::find(kErrorNames, slot.code, &ErrorName::code); row != kErrorNames.end())
        append(row->name);
    if (*slot.detail && length + kMinDetailRoom < bufferSize) {
        append("; ");
        append(slot.detail);
    }
}

} // namespace

int Error_Set(KitContext* /*ctx*/, int code, const char* text, int force)
{
    const std::lock_guard lock(g_slotMutex);
    if (!GivesWay(g_slot.code, code, force != 0))
        return 0;
    g_slot.code = code;
    Str_CopyN(g_slot.detail, text, kMaxDetailLength);
    return 1;
}

int Error_Report(KitContext* ctx, int code, const char* text, int force, const char* file, int line)
{
    if (file)
        DebugPrintf("Error : %d at line %d of %s\n", code, line, file);
    else if (text)
        DebugPrintf("Error : %d, %s\n", code, text);
    else
        DebugPrintf("Error : %d\n", code);
    return Error_Set(ctx, code, text, force);
}

int Error_Reset()
{
    const std::lock_guard lock(g_slotMutex);
    g_slot = {};
    return 1;
}

int Error_GetText(KitContext* /*ctx*/, int /*reserved*/, char* buffer, int bufferSize)
{
    const KitErrorSlot slot = ReadSlot();
    if (buffer && bufferSize > 0)
        Describe(slot, buffer, bufferSize);
    return slot.code;
}

int ErrorNameTable_Fill(ErrorName* rows)
{
    if (rows)
        std::ranges::copy(kErrorNames, rows);
    return 1;
}

} // namespace kit

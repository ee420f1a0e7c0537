/*
 * Keeps one default context for the process and supplies it wherever a caller passes null,
 * starting with a zeroed built-in record. An installed context is pointed to, not copied, so it
 * must live for as long as it is the default.
 */
#include "image_kit/base/context.h"

#include "image_kit/base/paths.h"
#include "image_kit/base/strings.h"

namespace kit {
namespace {

KitContext g_builtInContext{};
KitContext* g_defaultContext = &g_builtInContext;

} // namespace

KitContext* KitContext_Get(KitContext* ctx)
{
    return ctx ? ctx : g_defaultContext;
}

KitContext* KitContext_Install(KitContext* ctx)
{
    KitContext* target = ctx ? ctx : &g_builtInContext;
    target->ownArea = &target->dumpCounter;
    if (target != g_defaultContext) {
        g_defaultContext = target;
        KitContext copy = *target;
        // Without these two lines both records would claim the same handles, and `ownArea` would
        // point into the other record.
        copy.slots = g_builtInContext.slots;
        copy.ownArea = &g_builtInContext.dumpCounter;
        g_builtInContext = copy;
    }
    return target;
}

void KitContext_SetFlag(int value, KitContext* ctx)
{
    KitContext_Get(ctx)->callerRowsFlag = value != 0;
}

char* KitContext_GetBaseFolder(KitContext* ctx)
{
    return KitContext_Get(ctx)->baseFolder;
}

char* KitContext_GetPackageName(KitContext* ctx)
{
    return KitContext_Get(ctx)->packageName;
}

int KitContext_SetBaseFolder(const char* folder, KitContext* ctx)
{
    char* stored = KitContext_GetBaseFolder(ctx);
    // 510 characters, a backslash and the terminator fill the buffer of 512 exactly.
    const int length = folder ? Str_CopyN(stored, folder, kLongestContextText) : 0;
    // An empty text must leave here, as the test below reads the last character.
    if (length == 0)
        return 0;
    if (!IsPathSeparator(stored[length - 1]))
        Str_Append(stored, "\\");
    return 1;
}

} // namespace kit

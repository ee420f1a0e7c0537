#include "image_kit/base/context.h"

namespace kit {
namespace {

KitContext g_builtInContext{};
KitContext* g_defaultContext = &g_builtInContext;

} // namespace

KitContext* KitContext_Get(KitContext* ctx)
{
    return ctx ? ctx : g_defaultContext;
}

} // namespace kit

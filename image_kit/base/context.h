#pragma once

#include <array>
#include <cstdint>

namespace kit {

struct HandleRecord;

inline constexpr int kResourceSlotCount = 5;
/// The most characters that are copied to a context's `baseFolder` or `packageName`.
inline constexpr int kLongestContextText = 510;

/// A place for one resource package. It owns both the handle and the path.
struct ResourceSlot {
    HandleRecord* handle; ///< Null while the slot is free.
    char* path;
};

/// The kit's settings and resources. It belongs to one thread at a time; all zero is a valid, empty context.
struct KitContext {
    int32_t callerRowsFlag;
    char* baseFolder;  ///< Null, or the owner's buffer of 512 bytes: the folder put before package names.
    char* packageName; ///< Null, or the owner's buffer of 511 bytes: receives the name of the package in slot 0.
    std::array<ResourceSlot, kResourceSlotCount> slots;
    void* ownArea;       ///< Once the context is installed, the start of the fields below.
    int16_t dumpCounter; ///< Numbers the text dumps.
};

/// `ctx`, or the process's default context for null.
KitContext* KitContext_Get(KitContext* ctx);

/// Makes `ctx`, or for null the kit's built-in record, the default, and answers it. The built-in record takes over the
/// settings of a newly installed context, pointers to its two buffers included; each keeps its own slots.
KitContext* KitContext_Install(KitContext* ctx);

// These act on the default context for null.

/// Sets `callerRowsFlag` to 0 or 1.
void KitContext_SetFlag(int value, KitContext* ctx);
char* KitContext_GetBaseFolder(KitContext* ctx);
char* KitContext_GetPackageName(KitContext* ctx);
/// Stores `folder`, with a backslash behind it unless it ends in a separator, and answers 1. Answers 0 for null, for a
/// context without that buffer, and for an empty folder, which is stored.
int KitContext_SetBaseFolder(const char* folder, KitContext* ctx);

} // namespace kit

#pragma once

#include <array>
#include <cstdint>

namespace kit {

struct HandleRecord;

inline constexpr int kResourceSlotCount = 5;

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

} // namespace kit

#include "image_kit/base/resources.h"

#include "image_kit/base/context.h"
#include "image_kit/base/diagnostics.h"
#include "image_kit/base/file.h"
#include "image_kit/base/memory.h"
#include "image_kit/base/package_format.h"
#include "image_kit/base/paths.h"
#include "image_kit/base/resource_files.h"
#include "image_kit/base/runtime.h"
#include "image_kit/base/strings.h"

#include <functional>
#include <span>
#include <utility>

namespace kit {
namespace {

// Values of HandleRecord::useState.
constexpr int32_t kLoaded = 2;
constexpr int32_t kEntryView = -2;

constexpr size_t kCopySpareBytes = 10;

bool IsSlotIndex(int slot)
{
    return slot >= 0 && slot < kResourceSlotCount;
}

void Unload(ResourceSlot& slot)
{
    if (HandleRecord* handle = slot.handle) {
        if (handle->buffer != handle->data)
            Mem_Free(handle->buffer);
        Mem_Free(handle->data);
        HandleRecord_Free(handle);
    }
    Mem_Free(slot.path);
    slot = {};
}

/// Makes `bytes`, which hold at least a header, the handle's own if they are a package.
bool AdoptPackage(Block<uint8_t> bytes, HandleRecord& handle)
{
    if (!Package_Check(bytes.get(), &handle))
        return false;
    handle.buffer = bytes.release();
    handle.entriesOffset = handle.headerSize + handle.directorySize;
    return true;
}

bool Fill(ResourceSlot& slot, const char* name, const char* fullPath, bool packageOnly)
{
    HandleRecord& handle = *slot.handle;
    if (Block<uint8_t> directory{ReadPackageFile(fullPath, &handle.size, handle.context)}) {
        // The entries are read later, when the current folder may be another.
        slot.path = DuplicateAbsolutePath(fullPath);
        return slot.path && AdoptPackage(std::move(directory), handle);
    }
    if (packageOnly)
        return false;
    handle.data = Resource_Get(fullPath, &handle.size, handle.context);
    slot.path = Str_Duplicate(name);
    return handle.data && (slot.path || !*name);
}

/// Replaces the directory with the whole file, which may have changed meanwhile, or else with nothing.
void LoadEntries(const ResourceSlot& slot)
{
    HandleRecord& handle = *slot.handle;
    Mem_Free(std::exchange(handle.buffer, nullptr));
    Block<uint8_t> bytes(ReadFileAt(slot.path, &handle.size));
    if (handle.size >= kPackageHeaderSize && AdoptPackage(std::move(bytes), handle))
        handle.data = handle.buffer;
}

/// The handle of the slot whose bytes include `pointer`. Their end counts: an empty last entry lies there.
HandleRecord* HandleHolding(const uint8_t* pointer, KitContext* ctx)
{
    constexpr std::less_equal<> kNotAfter;
    for (const ResourceSlot& slot : KitContext_Get(ctx)->slots) {
        HandleRecord* handle = slot.handle;
        if (!handle)
            continue;
        const uint8_t* bytes = handle->data ? handle->data : handle->buffer;
        const uint32_t size = handle->data ? handle->size : handle->entriesOffset;
        if (bytes && kNotAfter(bytes, pointer) && kNotAfter(pointer, bytes + size))
            return handle;
    }
    return nullptr;
}

} // namespace

int Resource_Load(const char* name, int slot, KitContext* ctx, int packageOnly)
{
    if (!name || !IsSlotIndex(slot))
        return 0;
    ctx = KitContext_Get(ctx);
    ResourceSlot& place = ctx->slots[slot];
    if (place.handle)
        return 1;

    char fullPath[kPathCapacity];
    if (size_t{0} + Str_Length(ctx->baseFolder) + Str_Length(name) >= sizeof fullPath)
        return 0;
    Str_Copy(fullPath, ctx->baseFolder);
    Str_Append(fullPath, name);

    place.handle = HandleRecord_Create(ctx);
    if (!place.handle || !Fill(place, name, fullPath, packageOnly != 0)) {
        Unload(place);
        return 0;
    }
    place.handle->useState = kLoaded;
    DebugPrintf("HCDAT : %s\n", fullPath);
    if (slot == 0)
        Str_CopyN(ctx->packageName, name, kLongestContextText);
    return 1;
}

void Resource_UnloadAll(KitContext* ctx)
{
    for (ResourceSlot& slot : KitContext_Get(ctx)->slots)
        Unload(slot);
}

int Package_FindEntry(const char* name, HandleRecord* view, int slot, KitContext* ctx)
{
    if (!name || !view || !ctx || !IsSlotIndex(slot))
        return 0;
    const HandleRecord* handle = ctx->slots[slot].handle;
    // A plain file has no `buffer`.
    if (!handle || !handle->buffer)
        return 0;

    const char* wanted = Path_FileName(name);
    if (!handle->data && DirectoryLists({handle->buffer + handle->headerSize, handle->directorySize}, wanted))
        LoadEntries(ctx->slots[slot]);
    if (!handle->data || handle->entriesOffset > handle->size)
        return 0;
    const auto entry = FindEntryData(std::span(handle->data, handle->size).subspan(handle->entriesOffset), wanted);
    if (!entry)
        return 0;
    view->data = handle->data + (entry->data() - handle->data);
    view->size = static_cast<uint32_t>(entry->size());
    view->useState = kEntryView;
    return 1;
}

const uint8_t* Resource_Find(const char* name, uint32_t* size, KitContext* ctx)
{
    ctx = KitContext_Get(ctx);
    for (int slot = 0; slot < kResourceSlotCount; ++slot) {
        if (HandleRecord view{}; Package_FindEntry(name, &view, slot, ctx)) {
            ++ctx->slots[slot].handle->useState;
            if (size)
                *size = view.size;
            return view.data;
        }
    }
    return nullptr;
}

const uint8_t* Resource_FindOrRead(const char* name, uint32_t* size, KitContext* ctx)
{
    const uint8_t* entry = Resource_Find(name, size, ctx);
    return entry ? entry : ReadWholeFile(name, size);
}

uint8_t* Resource_Get(const char* name, uint32_t* size, KitContext* ctx)
{
    uint32_t length = 0;
    const uint8_t* entry = Resource_Find(name, &length, ctx);
    if (!entry)
        return ReadWholeFile(name, size);
    Block<uint8_t> copy = AllocBlock<uint8_t>(length + kCopySpareBytes);
    Mem_Move(copy.get(), entry, length);
    Resource_Release(entry, ctx);
    if (copy && size)
        *size = length;
    return copy.release();
}

int Resource_Release(const uint8_t* data, KitContext* ctx)
{
    HandleRecord* handle = HandleHolding(data, ctx);
    if (!handle || handle->useState <= kLoaded)
        return 0;
    --handle->useState;
    return 1;
}

void Resource_Free(const uint8_t* data, KitContext* ctx)
{
    if (HandleHolding(data, ctx))
        Resource_Release(data, ctx);
    else
        Mem_FreePlain(const_cast<uint8_t*>(data));
}

void Resource_FreeData(const uint8_t* data, KitContext* ctx)
{
    Resource_Free(data, ctx);
}

} // namespace kit

#include "image_kit/base/file.h"

#include "image_kit/base/context.h"
#include "image_kit/base/memory.h"
#include "image_kit/base/runtime.h"
#include "image_kit/base/strings.h"

namespace kit {
namespace {

bool IsOpen(const HandleRecord* handle)
{
    return handle && handle->file;
}

} // namespace

HandleRecord* HandleRecord_Create(KitContext* ctx)
{
    Record<HandleRecord> handle = AllocRecord<HandleRecord>();
    if (handle) {
        Str_Copy(handle->mode, "r");
        handle->context = ctx;
    }
    return handle.release();
}

void HandleRecord_Free(HandleRecord* handle)
{
    Mem_Free(handle);
}

HandleRecord* File_Open(const char* path, const char* mode)
{
    if (!path || !*path || !mode)
        return nullptr;
    FilePtr handle(HandleRecord_Create(KitContext_Get(nullptr)));
    if (!handle)
        return nullptr;
    Str_CopyN(handle->mode, mode, sizeof handle->mode - 1);
    handle->file = Sys_FileOpen(path, mode);
    return handle->file ? handle.release() : nullptr;
}

int File_Close(HandleRecord* handle)
{
    const int flushed = IsOpen(handle) ? Sys_FileClose(handle->file) : 1;
    HandleRecord_Free(handle);
    return flushed;
}

size_t File_Read(void* buffer, size_t size, size_t count, HandleRecord* handle)
{
    return buffer && IsOpen(handle) ? Sys_FileRead(buffer, size, count, handle->file) : 0;
}

size_t File_Write(const void* buffer, size_t size, size_t count, HandleRecord* handle)
{
    return buffer && IsOpen(handle) ? Sys_FileWrite(buffer, size, count, handle->file) : 0;
}

int File_Seek(HandleRecord* handle, long offset, int origin)
{
    return IsOpen(handle) ? Sys_FileSeek(handle->file, offset, origin) : 0;
}

long File_Tell(HandleRecord* handle)
{
    return IsOpen(handle) ? Sys_FileTell(handle->file) : 0;
}

uint64_t FileLength(const FilePtr& file)
{
    const long length = File_Seek(file.get(), 0, SEEK_END) == 0 ? File_Tell(file.get()) : 0;
    return length > 0 ? length : 0;
}

} // namespace kit

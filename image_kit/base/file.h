#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace kit {

struct KitContext;

/// An open file, a loaded resource package, or a view of one entry of a package.
struct HandleRecord {
    char mode[3];           ///< The first two characters of the open mode.
    std::FILE* file;        ///< Null for a package or an entry.
    uint32_t size;          ///< Length of `data`.
    uint32_t entriesOffset; ///< Where a package's first entry starts.
    uint8_t* data;
    uint8_t* buffer; ///< The bytes of a package.
    uint16_t headerSize;
    uint16_t directorySize;
    int32_t useState; ///< 0 free; 2 loaded, plus 1 for each entry lent out; -2 an entry view.
    KitContext* context;
    void* reserved[2];
};

/// A zeroed record of `ctx` with mode "r"; null when memory runs out.
HandleRecord* HandleRecord_Create(KitContext* ctx);
/// Frees the record alone, nothing that it points to. Ignores null.
void HandleRecord_Free(HandleRecord* handle);

/// A handle of the default context, for File_Close; null for a null or empty path, a null mode, or failure.
HandleRecord* File_Open(const char* path, const char* mode);
/// Closes the stream and frees the handle; ignores null. Answers 0 when buffered data could not be written, else 1.
int File_Close(HandleRecord* handle);

/// As fread, fwrite, fseek and ftell. All answer 0 for a null buffer, a null handle or a handle without a stream.
size_t File_Read(void* buffer, size_t size, size_t count, HandleRecord* handle);
size_t File_Write(const void* buffer, size_t size, size_t count, HandleRecord* handle);
int File_Seek(HandleRecord* handle, long offset, int origin);
long File_Tell(HandleRecord* handle);

struct FileCloser {
    void operator()(HandleRecord* handle) const { File_Close(handle); }
};

/// Owns a result of File_Open. A writer ends with `File_Close(file.release())`, where a full disk may first show.
using FilePtr = std::unique_ptr<HandleRecord, FileCloser>;

/// Whether all `size` bytes were written.
inline bool WriteAll(const FilePtr& file, const void* bytes, size_t size)
{
    return File_Write(bytes, 1, size, file.get()) == size;
}

/// The length in bytes, found by moving to the end; 0 for no file or when it cannot be told.
uint64_t FileLength(const FilePtr& file);

} // namespace kit

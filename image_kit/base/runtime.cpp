#include "image_kit/base/runtime.h"

#include <cstdlib>
#include <cstring>

namespace kit {

void* Sys_Malloc(size_t size)
{
    return size ? std::malloc(size) : nullptr;
}

void Sys_Free(void* block)
{
    std::free(block);
}

std::FILE* Sys_FileOpen(const char* path, const char* mode)
{
    return std::strlen(path) < kPathCapacity ? std::fopen(path, mode) : nullptr;
}

int Sys_FileClose(std::FILE* stream)
{
    return std::fclose(stream) == 0;
}

size_t Sys_FileRead(void* buffer, size_t size, size_t count, std::FILE* stream)
{
    return std::fread(buffer, size, count, stream);
}

size_t Sys_FileWrite(const void* buffer, size_t size, size_t count, std::FILE* stream)
{
    return std::fwrite(buffer, size, count, stream);
}

int Sys_FileSeek(std::FILE* stream, long offset, int origin)
{
    return std::fseek(stream, offset, origin);
}

long Sys_FileTell(std::FILE* stream)
{
    return std::ftell(stream);
}

} // namespace kit

#pragma once

#include <cstdint>

// The resource store: packages (see package_format.h) in the slots of a context, with plain files to fall back on. A
// null context means the default one, and `size` may be null. Nothing is reported to the error slot.

namespace kit {

struct HandleRecord;
struct KitContext;

/// Fills a slot from the context's base folder followed by `name`: with a package, of which only the directory is read
/// for now, or else, unless `packageOnly` is set, with what Resource_Get gives. Answers 1, also for a slot that is
/// already filled, which stays as it is; 0 for no such slot or file, too long a path, and when memory runs out.
int Resource_Load(const char* name, int slot, KitContext* ctx, int packageOnly);
/// Empties every slot. What they had lent out is gone.
void Resource_UnloadAll(KitContext* ctx);

/// Looks for the file name part of `name` in the package of one slot of `ctx`, which must not be null, and describes
/// the entry in `view`; 1 when there is one. The first name that the directory lists loads the entries, and from then
/// on the beginning of a name is enough. If that loading fails, the slot finds nothing any more.
int Package_FindEntry(const char* name, HandleRecord* view, int slot, KitContext* ctx);

/// The data of the entry in the first slot that has one, lent until Resource_Release or Resource_Free; else null.
const uint8_t* Resource_Find(const char* name, uint32_t* size, KitContext* ctx);
/// Resource_Find, or else ReadWholeFile. For Resource_Free.
const uint8_t* Resource_FindOrRead(const char* name, uint32_t* size, KitContext* ctx);
/// The same as a zero-terminated block of the caller's own, for Mem_Free.
uint8_t* Resource_Get(const char* name, uint32_t* size, KitContext* ctx);

/// Gives lent data back; 0 when it lies in no slot of the context that has lent any.
int Resource_Release(const uint8_t* data, KitContext* ctx);
/// Resource_Release for a pointer into a slot of the context, lent or not, and Mem_Free for any other.
void Resource_Free(const uint8_t* data, KitContext* ctx);
/// Another name for Resource_Free.
void Resource_FreeData(const uint8_t* data, KitContext* ctx);

} // namespace kit

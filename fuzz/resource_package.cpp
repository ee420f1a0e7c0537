// The input is a resource package.

#include "fuzz/fuzz_target.h"
#include "fuzz/scratch_file.h"
#include "image_kit/base/context.h"
#include "image_kit/base/file.h"
#include "image_kit/base/package_format.h"
#include "image_kit/base/resources.h"

namespace {

using namespace kit;

constexpr const char* kNames[] = {"missing", "a.dat", "A", "dir/empty", "a name long enough for 40 bytes", ""};

bool LiesIn(std::span<const uint8_t> whole, const uint8_t* data, size_t size)
{
    // The size is tested before the subtraction, so `whole.size() - size` cannot wrap. In a whole
    // of 10 bytes, an entry of 4 may start at offset 6 at the latest.
    return data >= whole.data() && size <= whole.size() && data <= whole.data() + (whole.size() - size);
}

/// A loaded file has spare bytes behind it, which would hide a short overrun from the sanitizer; the input has none.
void WalkInPlace(std::span<const uint8_t> bytes)
{
    // When no directory size comes back, 0 bytes are skipped. Both cuts are capped at what is
    // left, because `subspan` past the end is undefined; an input shorter than the header gives
    // two empty spans, and the lookups still run on them.
    const size_t directorySize = PackageDirectorySize(bytes).value_or(0);
    const auto body = bytes.subspan(std::min<size_t>(kPackageHeaderSize, bytes.size()));
    const auto entries = body.subspan(std::min(directorySize, body.size()));
    for (const char* name : kNames) {
        DirectoryLists(body, name);
        const auto entry = FindEntryData(entries, name);
        fuzz::Require(!entry || LiesIn(entries, entry->data(), entry->size()), "an entry lies among the entries");
    }
}

void UseStore(const char* path)
{
    KitContext ctx{};
    if (!Resource_Load(path, 0, &ctx, 0))
        return;
    const HandleRecord& package = *ctx.slots[0].handle;
    // The state before anything is lent. `package` is a reference, so the check at the end of each
    // round reads the record afresh.
    const int32_t idle = package.useState;
    for (const char* name : kNames) {
        uint32_t size = 0;
        const uint8_t* entry = Resource_Find(name, &size, &ctx);
        if (!entry)
            continue;
        fuzz::Require(LiesIn({package.data, package.size}, entry, size), "an entry lies in its package");
        uint32_t copySize = 0;
        const uint8_t* copy = Resource_Get(name, &copySize, &ctx);
        // With four iterators, `std::equal` also compares the lengths, so a copy that is too short
        // or too long fails.
        fuzz::Require(copy && std::equal(entry, entry + size, copy, copy + copySize), "a copy equals its entry");
        Resource_Free(copy, &ctx);
        Resource_Free(entry, &ctx);
        fuzz::Require(package.useState == idle, "what was lent has come back");
    }
    Resource_UnloadAll(&ctx);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WalkInPlace({data, size});
    // The temporary lives until the end of the full expression, so the file exists throughout
    // UseStore and is removed after it.
    UseStore(fuzz::ScratchFile(data, size).Path());
    return 0;
}

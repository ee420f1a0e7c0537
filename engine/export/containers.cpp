/*
 * Packs named byte strings into a ZIP archive or an OLE2 compound file with libgsf, wholly in
 * memory. Both packers hand Pack a way to open their container on a memory output, and Pack writes
 * the members one after another and answers the finished bytes. A step that fails throws ComError,
 * and the smart pointers then drop the references taken so far.
 */
#include "engine/export/containers.h"

#include "platform/com_error.h"

#include <gsf/gsf.h>

#include <memory>

namespace engine::writers {
namespace {

using Output = std::unique_ptr<GsfOutput, decltype(&g_object_unref)>;

void Check(bool succeeded)
{
    if (!succeeded)
        throw platform::ComError{E_FAIL, L"The document could not be packed into its container."};
}

Output Adopt(void* output)
{
    Check(output != nullptr);
    return {static_cast<GsfOutput*>(output), g_object_unref};
}

template <class Open>
std::string Pack(std::span<const Member> members, Open open)
{
    const Output memory = Adopt(gsf_output_memory_new());
    const Output container = Adopt(open(memory.get()));
    for (const Member& member : members) {
        const Output child = Adopt(gsf_outfile_new_child(GSF_OUTFILE(container.get()), member.name.c_str(), FALSE));
        Check(gsf_output_write(child.get(), member.bytes.size(), reinterpret_cast<const guint8*>(member.bytes.data())));
        Check(gsf_output_close(child.get()));
    }
    // Closing writes what a container keeps for its end, such as a ZIP's central directory, so the
    // bytes are read only afterwards.
    Check(gsf_output_close(container.get()));

    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    return {reinterpret_cast<const char*>(bytes), static_cast<size_t>(gsf_output_size(memory.get()))};
}

} // namespace

std::string PackZip(std::span<const Member> members)
{
    // Left to itself libgsf prepares every member for ZIP64, which some office programs refuse.
    return Pack(members,
                [](GsfOutput* sink) { return g_object_new(GSF_OUTFILE_ZIP_TYPE, "sink", sink, "zip64", 0, nullptr); });
}

std::string PackCompoundFile(const Member& stream)
{
    return Pack({&stream, 1}, gsf_outfile_msole_new);
}

} // namespace engine::writers

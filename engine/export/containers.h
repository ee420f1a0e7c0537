#pragma once

// Files that hold other files, made in memory. A failure throws ComError.

#include <span>
#include <string>

namespace engine::writers {

struct Member {
    std::string name;
    std::string bytes;
};

/// Names may have folders, set off by '/'.
std::string PackZip(std::span<const Member> members);
/// An OLE2 compound file with one stream.
std::string PackCompoundFile(const Member& stream);

} // namespace engine::writers

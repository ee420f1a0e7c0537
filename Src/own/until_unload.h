#pragma once

// The library's static objects go when it is unloaded, or when the process exits. A host may exit while another of its
// threads is inside an operation, as a desktop host does that is closed while it reads a page in the background; what
// that operation uses must then stay, to the end of the process.

#include <utility>

namespace own {

/// For the static destructors: marks the library as unloading, after which operations are refused, and answers
/// whether no operation runs, so that what they use may be freed.
bool NoOperationOutlivesUnload() noexcept;

/// A static object that unloading the library frees unless an operation still runs.
template <class Object>
class UntilUnload {
public:
    explicit UntilUnload(Object object) : m_object(new Object(std::move(object))) {}
    ~UntilUnload()
    {
        if (NoOperationOutlivesUnload())
            delete m_object;
    }
    UntilUnload(const UntilUnload&) = delete;
    UntilUnload& operator=(const UntilUnload&) = delete;

    Object& operator*() const { return *m_object; }
    Object* operator->() const { return m_object; }

private:
    Object* const m_object;
};

} // namespace own

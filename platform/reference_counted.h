#pragma once

#include "platform/win32.h"

#include <atomic>
#include <tuple>

namespace platform {

/// The IUnknown of a COM object of ours that implements `Interfaces`, the first of which stands for its identity. It
/// answers for IUnknown and for whatever `Answers` allows, counts its references, and deletes itself with the last.
template <class... Interfaces>
class ReferenceCounted : public Interfaces... {
public:
    ReferenceCounted(const ReferenceCounted&) = delete;
    ReferenceCounted& operator=(const ReferenceCounted&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) final
    {
        using Identity = std::tuple_element_t<0, std::tuple<Interfaces...>>;
        if (!object)
            return E_POINTER;
        *object = iid == IID_IUnknown || Answers(iid) ? static_cast<Identity*>(this) : nullptr;
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG AddRef() final { return ++m_references; }

    ULONG Release() final
    {
        const ULONG references = --m_references;
        if (references == 0)
            delete this;
        return references;
    }

protected:
    /// An object that its maker holds from the start begins with one reference.
    explicit ReferenceCounted(ULONG references = 0) : m_references(references) {}
    virtual ~ReferenceCounted() = default;

    /// Whether the object answers for an interface besides IUnknown.
    virtual bool Answers(REFIID /*iid*/) const { return false; }

private:
    std::atomic<ULONG> m_references;
};

} // namespace platform

#pragma once

#include "platform/posix/errors.h"

inline namespace quillorn_posix {

struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];

    bool operator==(const GUID&) const = default;
};
using IID = GUID;
using REFIID = const IID&;

QUILLORN_EXPORT HRESULT CoCreateGuid(GUID* guid);

using VARIANT_BOOL = int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

/// A terminated wide text that carries its length in front of its first character.
using BSTR = wchar_t*;

QUILLORN_EXPORT BSTR SysAllocStringLen(const wchar_t* text, UINT length);
QUILLORN_EXPORT UINT SysStringLen(BSTR text);
QUILLORN_EXPORT void SysFreeString(BSTR text);

inline constexpr IID IID_IUnknown = {0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

/// It has no virtual destructor, which would shift every slot. Interfaces are visible so that a run-time cast works
/// across modules with any compiler.
struct QUILLORN_EXPORT IUnknown {
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
};

struct QUILLORN_EXPORT IErrorInfo : IUnknown {
    virtual HRESULT GetDescription(BSTR* description) = 0;
};

/// Takes the error information away from the calling thread; S_FALSE and null when it has none.
QUILLORN_EXPORT HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** info);

struct IEnumConnections;
struct IEnumConnectionPoints;
struct IConnectionPointContainer;

struct QUILLORN_EXPORT IConnectionPoint : IUnknown {
    virtual HRESULT GetConnectionInterface(IID* iid) = 0;
    virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
    virtual HRESULT Advise(IUnknown* sink, DWORD* cookie) = 0;
    virtual HRESULT Unadvise(DWORD cookie) = 0;
    virtual HRESULT EnumConnections(IEnumConnections** connections) = 0;
};

struct QUILLORN_EXPORT IConnectionPointContainer : IUnknown {
    virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) = 0;
    virtual HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) = 0;
};

} // namespace quillorn_posix

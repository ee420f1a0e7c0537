#pragma once

// Engine calls whose result is not tested. A missing object is never called, and a call that fails leaves its preset.

#include "engine_api/engine.h"
#include "engine_api/interface_ptr.h"
#include "platform/bstr.h"

#include <functional>
#include <string>
#include <type_traits>

namespace own {

using namespace engine_api;

template <class Owner, class Method, class... Arguments>
void Tell(const Owner& owner, Method method, Arguments&&... arguments)
{
    if (owner)
        std::invoke(method, *owner, std::forward<Arguments>(arguments)...);
}

/// The object that a getter hands out, or null.
template <class Owner, class Interface, class Object>
InterfacePtr<Object> Take(const Owner& owner, HRESULT (Interface::*getter)(Object**))
{
    InterfacePtr<Object> object;
    Tell(owner, getter, &object);
    return object;
}

template <class Owner, class Interface, class Value>
Value Read(const Owner& owner, HRESULT (Interface::*getter)(Value*), std::type_identity_t<Value> preset = {})
{
    Tell(owner, getter, &preset);
    return preset;
}

template <class Owner, class Interface>
bool ReadFlag(const Owner& owner, HRESULT (Interface::*getter)(VARIANT_BOOL*))
{
    return Read(owner, getter) != VARIANT_FALSE;
}

template <class Owner, class Interface>
std::wstring ReadText(const Owner& owner, HRESULT (Interface::*getter)(BSTR*))
{
    platform::Bstr text;
    Tell(owner, getter, &text);
    return std::wstring(text.View());
}

/// The edges of a rectangle, a character or a separator.
template <class Interface>
RECT ReadEdges(Interface* owner)
{
    const LONG left = Read(owner, &Interface::get_Left);
    const LONG right = Read(owner, &Interface::get_Right);
    const LONG top = Read(owner, &Interface::get_Top);
    const LONG bottom = Read(owner, &Interface::get_Bottom);
    return {left, top, right, bottom};
}

inline void AddRect(IRegion* region, const RECT& rect)
{
    Tell(region, &IRegion::AddRect, rect.left, rect.top, rect.right, rect.bottom);
}

/// Visits the elements that are there, in order.
template <class Element, class Visitor>
void ForEachElement(const InterfacePtr<ICollection<Element>>& collection, Visitor visit)
{
    const LONG count = Read(collection, &ICollection<Element>::get_Count);
    for (LONG index = 0; index < count; ++index) {
        InterfacePtr<Element> element;
        collection->get_Element(index, &element);
        if (element)
            visit(*element);
    }
}

} // namespace own

#pragma once

#include <concepts>
#include <utility>

namespace engine_api {

/// Holds one reference to an engine object.
template <class Interface>
class InterfacePtr {
public:
    InterfacePtr() = default;

    /// Adds a reference of its own.
    InterfacePtr(Interface* object) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }

    InterfacePtr(const InterfacePtr& other) : InterfacePtr(other.m_object) {}
    InterfacePtr(InterfacePtr&& other) noexcept : m_object(other.Detach()) {}

    template <std::derived_from<Interface> Derived>
    InterfacePtr(InterfacePtr<Derived> other) : m_object(other.Detach())
    {}

    ~InterfacePtr() { Reset(); }

    InterfacePtr& operator=(InterfacePtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    /// For an out-parameter: releases the object held and hands out the place for the next, whose reference it owns.
    Interface** operator&()
    {
        Reset();
        return &m_object;
    }

    operator Interface*() const { return m_object; }
    Interface* operator->() const { return m_object; }
    Interface* Get() const { return m_object; }

    /// Hands the reference to the caller.
    Interface* Detach() { return std::exchange(m_object, nullptr); }

    void Reset()
    {
        if (Interface* object = Detach())
            object->Release();
    }

private:
    Interface* m_object = nullptr;
};

} // namespace engine_api

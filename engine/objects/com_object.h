#pragma once

#include "engine_api/basics.h"
#include "engine_api/interface_ptr.h"
#include "platform/bstr.h"
#include "platform/com_error.h"
#include "platform/reference_counted.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

using namespace engine_api;

/// Inside the engine a failure is this exception; Call turns it into an HRESULT with error information.
using platform::ComError;

/// Sees the life of every object and the start of every interface call. The bundled engine has none.
struct Observer {
    virtual void OnObjectCountChanged(int difference) = 0;
    /// Throwing fails the call.
    virtual void OnCall(const char* name) = 0;
    /// The value that a call has just set, where that is a number.
    virtual void OnValue(double value) = 0;
};

inline Observer* g_observer = nullptr;

/// Inside a catch: describes the exception on the calling thread and answers its HRESULT.
HRESULT ReportCurrentException() noexcept;

/// The boundary of every interface call: runs `work` and answers S_OK, or the failure that it threw.
template <class Work>
HRESULT Call(Work&& work, const char* name = __builtin_FUNCTION()) noexcept
{
    try {
        if (g_observer)
            g_observer->OnCall(name);
        work();
        return S_OK;
    } catch (...) {
        return ReportCurrentException();
    }
}

/// What a pointer argument points at.
template <class T>
T& Required(T* argument)
{
    if (!argument)
        throw ComError{E_POINTER, L"A required argument is null."};
    return *argument;
}

/// Our own object behind an interface that was handed in.
template <class Object, class Interface>
Object& Own(Interface* argument)
{
    auto* object = dynamic_cast<Object*>(&Required(argument));
    if (!object)
        throw ComError{E_INVALIDARG, L"An argument was not made by this engine."};
    return *object;
}

template <class List>
auto& ElementAt(List& list, LONG index)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        throw ComError{E_INVALIDARG, L"There is no element " + std::to_wstring(index) + L"."};
    return list[index];
}

namespace detail {

template <class Out, class Value>
void Store(Out* out, Value value)
{
    if constexpr (std::is_same_v<Value, bool>)
        *out = ToVariantBool(value);
    else if constexpr (std::is_same_v<Out, BSTR>)
        *out = platform::Bstr(value).Detach();
    else if constexpr (requires { value.Detach(); })
        *out = value.Detach();
    else
        *out = static_cast<Out>(value);
}

} // namespace detail

/// A call that hands out one value, text or object. `source` is that, or a function that makes it.
template <class Out, class Source>
HRESULT Answer(Out* out, const Source& source, const char* name = __builtin_FUNCTION()) noexcept
{
    const auto store = [&] {
        Required(out);
        if constexpr (std::is_invocable_v<Source>)
            detail::Store(out, source());
        else
            detail::Store(out, source);
    };
    return Call(store, name);
}

/// A call that sets one field.
template <class Field, class Value>
HRESULT Assign(Field& field, Value value, const char* name = __builtin_FUNCTION()) noexcept
{
    const auto assign = [&] {
        field = static_cast<Field>(value);
        if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value>)
            if (g_observer)
                g_observer->OnValue(static_cast<double>(value));
    };
    return Call(assign, name);
}

/// A call that passes a hint which we have no use for.
template <class Value>
HRESULT IgnoreHint(Value value, const char* name = __builtin_FUNCTION()) noexcept
{
    Value unused{};
    return Assign(unused, value, name);
}

/// An object of the engine that implements `Interfaces`, whose life the observer sees. Objects come from Make.
template <class... Interfaces>
class ComObject : public platform::ReferenceCounted<Interfaces...> {
protected:
    ComObject() { Count(1); }
    ~ComObject() override { Count(-1); }

private:
    static void Count(int difference)
    {
        if (g_observer)
            g_observer->OnObjectCountChanged(difference);
    }
};

template <class Object, class... Arguments>
InterfacePtr<Object> Make(Arguments&&... arguments)
{
    return new Object(std::forward<Arguments>(arguments)...);
}

/// A read-only view of a record. The record may be a piece of a larger one, which the view keeps alive.
template <class Interface, class RecordType>
class RecordView : public ComObject<Interface> {
public:
    using Record = RecordType;
    using ViewedAs = Interface;

    explicit RecordView(std::shared_ptr<const Record> record) : m_record(std::move(record)) {}

protected:
    /// A view of a piece of this view's record.
    template <class View>
    InterfacePtr<View> ViewOf(const typename View::Record& piece) const
    {
        return Make<View>(std::shared_ptr<const typename View::Record>(m_record, &piece));
    }

    std::shared_ptr<const Record> m_record;
};

/// A view of a list of records, which hands each one out as an `ElementView`.
template <class ElementView>
class ListView final
    : public RecordView<ICollection<typename ElementView::ViewedAs>, std::vector<typename ElementView::Record>> {
public:
    using ListView::RecordView::RecordView;

    HRESULT get_Count(LONG* count) override { return Answer(count, this->m_record->size()); }

    HRESULT get_Element(LONG index, typename ElementView::ViewedAs** element) override
    {
        return Answer(element, [&] { return this->template ViewOf<ElementView>(ElementAt(*this->m_record, index)); });
    }
};

} // namespace engine

/*
 * Rethrows the exception being handled to learn its type, then records a description for it and
 * answers the matching HRESULT.
 */
#include "engine/objects/com_object.h"

#include "platform/error_description.h"
#include "platform/utf8.h"

namespace engine {
namespace {

HRESULT Report(HRESULT result, const wchar_t* description)
{
    // Without a description the caller falls back on the system's text for the code.
    platform::SetErrorDescription(*description ? description : nullptr);
    return result;
}

} // namespace

HRESULT ReportCurrentException() noexcept
try {
    try {
        throw;
    } catch (const ComError& error) {
        return Report(error.result, error.description.c_str());
    } catch (const std::bad_alloc&) {
        // Goes to the outer handler, which also catches running out of memory while another
        // failure is being described. It must precede std::exception, its base class.
        throw;
    } catch (const std::exception& error) {
        return Report(E_FAIL, platform::FromUtf8(error.what()).c_str());
    }
} catch (const std::bad_alloc&) {
    return Report(E_OUTOFMEMORY, L"The engine ran out of memory.");
} catch (...) {
    return Report(E_UNEXPECTED, L"The engine failed for an unknown reason.");
}

} // namespace engine

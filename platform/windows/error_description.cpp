#include "platform/error_description.h"

#include "platform/win32.h"

void platform::SetErrorDescription(const wchar_t* description) noexcept
{
    IErrorInfo* info = nullptr;
    ICreateErrorInfo* builder = nullptr;
    if (description && SUCCEEDED(CreateErrorInfo(&builder))) {
        builder->SetDescription(const_cast<wchar_t*>(description));
        builder->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info));
        builder->Release();
    }
    SetErrorInfo(0, info);
    if (info)
        info->Release();
}

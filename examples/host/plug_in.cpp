#include "examples/host/plug_in.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <new>
#include <stdexcept>

namespace host {
namespace {

bool ShowProgress(void* /*ctx*/, int /*stage*/, int percent)
{
    if (percent >= 0)
        std::fprintf(stderr, "\rReading... %3d %%", std::min(percent, 100));
    return true;
}

void EraseProgress()
{
    std::fprintf(stderr, "\r%16s\r", "");
}

} // namespace

PlugIn::PlugIn()
{
    // Noted before the manager is made, because an engine that does not start is logged only then.
    m_logOffset = std::max<std::streamoff>(std::ifstream(m_log, std::ios::binary | std::ios::ate).tellg(), 0);

    m_manager = m_getInstance();
    if (!m_manager)
        throw std::bad_alloc();
    if (m_showsProgress)
        m_manager->SetProgressCallback(ShowProgress, nullptr);
}

PlugIn::~PlugIn()
{
    // A failed recognition may have destroyed the manager that we hold.
    if (vek::IFreMgr* manager = m_getInstance())
        manager->DestroyInstance();
}

void PlugIn::Check(bool succeeded, const std::string& failure)
{
    if (m_showsProgress)
        EraseProgress();
    const std::string causes = TakeLoggedCauses();
    if (!succeeded)
        throw std::runtime_error(failure + causes);
    if (!causes.empty())
        std::fprintf(stderr, "ocr-host: warning: the library has logged this:%s\n", causes.c_str());
}

/// A record is a rule of asterisks, the time, and a message that may begin with its place in the library's source.
std::string PlugIn::TakeLoggedCauses()
{
    std::ifstream log(m_log, std::ios::binary);
    log.seekg(m_logOffset);
    std::string causes;
    bool isTime = false;
    for (std::string line; std::getline(log, line);) {
        m_logOffset += std::ssize(line) + 1;
        std::erase(line, '\r');
        const bool isRule = line.starts_with("****");
        const bool isPlace = line.starts_with("File: ") || line.starts_with("Line");
        if (constexpr std::string_view kLabel = " Description: "; line.starts_with(kLabel))
            line.erase(0, kLabel.size());
        if (!isRule && !isTime && !isPlace)
            causes += "\n  " + line;
        isTime = isRule;
    }
    return causes;
}

} // namespace host

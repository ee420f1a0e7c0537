#pragma once

#include "Src/fre_mgr.h"
#include "examples/host/system.h"

#include <ios>
#include <string>

namespace host {

/// The loaded library with its manager, which shows its progress on a terminal.
class PlugIn {
public:
    PlugIn();
    ~PlugIn();
    PlugIn(const PlugIn&) = delete;
    PlugIn& operator=(const PlugIn&) = delete;

    vek::IFreMgr& Manager() const { return *m_manager; }

    /// Takes an operation's answer. False throws `failure` with the causes that the library has logged; after true,
    /// those are shown as a warning.
    void Check(bool succeeded, const std::string& failure);

private:
    std::string TakeLoggedCauses();

    std::filesystem::path m_log = DataFolder() / "Quillorn" / "OCR_Exception.log";
    std::streamoff m_logOffset = 0;
    GetInstance m_getInstance = LoadOcrLibrary();
    vek::IFreMgr* m_manager = nullptr;
    bool m_showsProgress = ErrorsGoToTerminal();
};

} // namespace host

#include "tests/support/programs.h"

#include "tests/support/files.h"

#include <windows.h>

#include <fstream>
#include <system_error>

namespace test {
namespace {

// The tests run under wine, where a Windows program can start a Linux one by the name of its file on the drive that
// wine gives the Unix root. Each kind of program needs the other kind's paths in its own form; wine converts them.
using UnixFileName = char*(CDECL*)(const wchar_t*);
using DosFileName = wchar_t*(CDECL*)(const char*);

struct Wine {
    UnixFileName unixName = nullptr;
    DosFileName dosName = nullptr;
};

template <typename Function>
Function WineFunction(const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

const Wine& WineConversions()
{
    static const Wine wine{WineFunction<UnixFileName>("wine_get_unix_file_name"),
                           WineFunction<DosFileName>("wine_get_dos_file_name")};
    return wine;
}

std::wstring Wide(const std::string& text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end())).wstring();
}

std::string Narrow(const std::wstring& text)
{
    const std::u8string bytes = std::filesystem::path(text).u8string();
    return {bytes.begin(), bytes.end()};
}

/// A Unix path ("/usr/bin/python3") as Windows sees it under wine; anything else as it stands.
std::wstring DosPath(const std::string& argument)
{
    if (argument.starts_with('/') && WineConversions().dosName) {
        if (wchar_t* name = WineConversions().dosName(argument.c_str())) {
            std::wstring result = name;
            HeapFree(GetProcessHeap(), 0, name);
            return result;
        }
    }
    return Wide(argument);
}

/// A Windows path ("C:\users\...") as a Linux program sees it; anything else as it stands.
std::string UnixPath(const std::string& argument)
{
    const bool absolute = argument.size() > 2 && argument[1] == ':' && (argument[2] == '\\' || argument[2] == '/');
    if (absolute && WineConversions().unixName) {
        if (char* name = WineConversions().unixName(Wide(argument).c_str())) {
            std::string result = name;
            HeapFree(GetProcessHeap(), 0, name);
            return result;
        }
    }
    return argument;
}

bool IsLinuxProgram(const std::wstring& program)
{
    char magic[4] = {};
    std::ifstream(std::filesystem::path(program), std::ios::binary).read(magic, sizeof magic);
    return std::string_view(magic, sizeof magic) == "\x7f"
                                                    "ELF";
}

/// Quotes an argument so that the program's start-up code splits the command line back into the same arguments.
void AppendQuoted(std::wstring& commandLine, const std::wstring& argument)
{
    if (!commandLine.empty())
        commandLine += L' ';
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        commandLine += argument;
        return;
    }
    commandLine += L'"';
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes double only before a quote, which gets one of its own.
        commandLine.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        commandLine += c;
    }
    commandLine.append(2 * backslashes, L'\\');
    commandLine += L'"';
}

/// A Windows program's text ends its lines with CR LF; the tests compare text as a Linux program writes it.
std::string Unix(std::string text)
{
    size_t kept = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] != '\r' || index + 1 == text.size() || text[index + 1] != '\n')
            text[kept++] = text[index];
    }
    text.resize(kept);
    return text;
}

class Handle {
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle()
    {
        if (m_handle != INVALID_HANDLE_VALUE && m_handle)
            CloseHandle(m_handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

HANDLE InheritableFile(const std::filesystem::path& path, DWORD access, DWORD disposition)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), path.string());
    return file;
}

} // namespace

ProgramResult RunProgram(std::vector<std::string> arguments)
{
    const TempFolder folder;
    const std::filesystem::path output = folder / "output";
    const std::filesystem::path errors = folder / "errors";
    const std::filesystem::path finished = folder / "finished";

    std::wstring program = DosPath(arguments.front());
    const bool linuxProgram = IsLinuxProgram(program);
    if (linuxProgram) {
        // A Linux program gets wine's own standard streams, not the handles given to it, and wine does not wait for
        // it: a shell sends the streams on and leaves the exit code in a file when the program is done.
        for (size_t index = 1; index < arguments.size(); ++index)
            arguments[index] = UnixPath(arguments[index]);
        arguments.insert(arguments.begin(),
                         {"/bin/sh", "-c",
                          R"(o=$1 e=$2 f=$3; shift 3; "$@" >"$o" 2>"$e"; echo $? >"$f.new"; mv "$f.new" "$f")", "sh",
                          UnixPath(output.string()), UnixPath(errors.string()), UnixPath(finished.string())});
        program = DosPath(arguments.front());
    } else {
        for (size_t index = 1; index < arguments.size(); ++index)
            arguments[index] = Narrow(DosPath(arguments[index]));
    }
    std::wstring commandLine;
    for (const std::string& argument : arguments)
        AppendQuoted(commandLine, Wide(argument));

    DWORD exitCode = 0;
    {
        const Handle input(InheritableFile(L"NUL", GENERIC_READ, OPEN_EXISTING));
        const Handle out(InheritableFile(output, GENERIC_WRITE, CREATE_ALWAYS));
        const Handle err(InheritableFile(errors, GENERIC_WRITE, CREATE_ALWAYS));
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input.Get();
        startup.hStdOutput = out.Get();
        startup.hStdError = err.Get();
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                            &process))
            throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), arguments.front());
        const Handle child(process.hProcess);
        CloseHandle(process.hThread);
        WaitForSingleObject(child.Get(), INFINITE);
        GetExitCodeProcess(child.Get(), &exitCode);
    }
    if (linuxProgram) {
        while (!std::filesystem::exists(finished))
            Sleep(10);
        return {std::stoi(ReadFile(finished)), ReadFile(output), ReadFile(errors)};
    }
    return {static_cast<int>(exitCode), Unix(ReadFile(output)), Unix(ReadFile(errors))};
}

} // namespace test

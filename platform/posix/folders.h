#pragma once

#include "platform/posix/types.h"

inline namespace quillorn_posix {

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(-1);
inline constexpr int CSIDL_LOCAL_APPDATA = 0x1C;

struct WIN32_FIND_DATAW {
    wchar_t cFileName[256];
};

/// Lists a folder in name order. `pattern` is a path that ends in "*.*"; what stands between its last '/' and that
/// ending is a literal beginning for the names.
QUILLORN_EXPORT HANDLE FindFirstFileW(const wchar_t* pattern, WIN32_FIND_DATAW* entry);
QUILLORN_EXPORT BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* entry);
QUILLORN_EXPORT BOOL FindClose(HANDLE search);

/// TMPDIR or /tmp, with a final '/'.
QUILLORN_EXPORT DWORD GetTempPathW(DWORD capacity, wchar_t* buffer);
/// Knows CSIDL_LOCAL_APPDATA alone: XDG_DATA_HOME or ~/.local/share. `buffer` holds MAX_PATH characters.
QUILLORN_EXPORT HRESULT SHGetFolderPathW(HANDLE window, int folder, HANDLE user, DWORD flags, wchar_t* buffer);
/// Makes the missing parents too, and answers an ERROR_ code.
QUILLORN_EXPORT int SHCreateDirectory(HANDLE window, const wchar_t* path);
QUILLORN_EXPORT BOOL PathFileExistsW(const wchar_t* path);

} // namespace quillorn_posix

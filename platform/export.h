#pragma once

// QUILLORN_EXPORT exports a symbol from the module being built; everything else is hidden.
// QUILLORN_OCR_API marks what the library exports and its hosts import.
// QUILLORN_OCR_SPELLED_OUT_ABI is 1 where the compiler's C++ interface is not the one that the library speaks to its
// hosts: with MinGW, whose compilers follow GCC's, while the library's hosts on Windows follow Microsoft's. There the
// public headers declare the few operations that the two shape differently as Microsoft's compiler sees them, and
// give the usual form inline on top.

#ifdef _WIN32
#define QUILLORN_EXPORT __declspec(dllexport)
#else
#define QUILLORN_EXPORT __attribute__((visibility("default")))
#endif

#if defined(_WIN32) && !defined(QUILLORN_OCR_BUILD)
#define QUILLORN_OCR_API __declspec(dllimport)
#else
#define QUILLORN_OCR_API QUILLORN_EXPORT
#endif

#ifdef __MINGW32__
#define QUILLORN_OCR_SPELLED_OUT_ABI 1
#else
#define QUILLORN_OCR_SPELLED_OUT_ABI 0
#endif

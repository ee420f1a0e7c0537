#pragma once

// QUILLORN_EXPORT exports a symbol from the module being built; everything else is hidden.
// QUILLORN_OCR_API marks what the library exports and its hosts import.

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

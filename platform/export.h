#pragma once

/// Marks what the library exports; everything else is hidden.
#if !defined(_WIN32)
#define QUILLORN_OCR_API __attribute__((visibility("default")))
#elif defined(QUILLORN_OCR_BUILD)
#define QUILLORN_OCR_API __declspec(dllexport)
#else
#define QUILLORN_OCR_API __declspec(dllimport)
#endif

/*
 * Collects the host's report in memory and writes it to standard output in one go, and loads the
 * gray page it reads. Output's methods return the object itself, so a line is built as one chain
 * and closed by End; nothing appears until Flush. Both types own a plain array, which is why
 * neither can be copied.
 */
#pragma once

// What the test host needs besides the library, from kernel32 alone, so that it builds without a C++ runtime too.

#include <cstddef>
#include <cstdint>
#include <windows.h>

/// The host's program.
int HostMain();

/// A line-oriented report, written to the standard output at the end.
class Output {
public:
    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() { delete[] m_bytes; }

    Output& Text(const char* text)
    {
        for (; *text; ++text)
            Put(*text);
        return *this;
    }
    Output& Unsigned(uint64_t value)
    {
        Put(' ');
        return Digits(value);
    }
    Output& Int(int64_t value)
    {
        Put(' ');
        if (value >= 0)
            return Digits(static_cast<uint64_t>(value));
        Put('-');
        // Adding 1 before negating keeps the smallest value from overflowing: -5 becomes 4, then
        // 5, and INT64_MIN becomes 2^63.
        return Digits(static_cast<uint64_t>(-(value + 1)) + 1);
    }
    /// Exactly: the bits of the value.
    Output& Float(float value)
    {
        uint32_t bits = 0;
        __builtin_memcpy(&bits, &value, sizeof bits);
        return Hex(bits, 8);
    }
    Output& Double(double value)
    {
        uint64_t bits = 0;
        __builtin_memcpy(&bits, &value, sizeof bits);
        return Hex(bits, 16);
    }
    // Keeps the report plain ASCII: a backslash and anything outside 0x20 to 0x7E become a
    // backslash and four hex digits, so U+00E9 prints as \00e9. A null text is told apart from an
    // empty one.
    Output& Wide(const wchar_t* text)
    {
        if (!text)
            return Text(" (null)");
        Put(' ');
        Put('"');
        for (; *text; ++text) {
            if (*text >= 0x20 && *text < 0x7F && *text != '\\') {
                Put(static_cast<char>(*text));
            } else {
                Put('\\');
                Hex(static_cast<uint16_t>(*text), 4, false);
            }
        }
        Put('"');
        return *this;
    }
    Output& End()
    {
        Put('\n');
        return *this;
    }
    bool Flush() const
    {
        DWORD written = 0;
        return WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), m_bytes, static_cast<DWORD>(m_size), &written, nullptr) &&
               written == m_size;
    }

private:
    Output& Digits(uint64_t value)
    {
        // The largest 64-bit value has 20 digits, so 24 are enough. They are found lowest first
        // and put out backwards; the do loop gives zero its one digit.
        char digits[24];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value);
        while (n)
            Put(digits[--n]);
        return *this;
    }
    Output& Hex(uint64_t value, int digits, bool space = true)
    {
        if (space)
            Put(' ');
        // Goes from the highest digit down and keeps leading zeros: 0x1F in four digits is 001f.
        for (int i = digits - 1; i >= 0; --i)
            Put("0123456789abcdef"[(value >> (4 * i)) & 15]);
        return *this;
    }
    void Put(char c)
    {
        if (m_size == m_capacity) {
            // Starts at 65536 bytes and doubles, so the total copying stays proportional to the
            // size of the report.
            m_capacity = m_capacity ? 2 * m_capacity : 1 << 16;
            char* grown = new char[m_capacity];
            for (size_t i = 0; i < m_size; ++i)
                grown[i] = m_bytes[i];
            delete[] m_bytes;
            m_bytes = grown;
        }
        m_bytes[m_size++] = c;
    }

    char* m_bytes = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

/// A gray page: its width and height as 32-bit integers, then a byte a pixel. No pixels when it cannot be read.
struct PageFile {
    explicit PageFile(const wchar_t* path)
    {
        const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return;
        uint32_t size[2] = {};
        if (Read(file, size, sizeof size) && size[0] && size[1]) {
            // Widened before multiplying, since 65536 by 65536 would wrap to 0 in 32 bits.
            auto* bytes = new unsigned char[size_t{size[0]} * size[1]];
            if (Read(file, bytes, size_t{size[0]} * size[1])) {
                // The size is set only together with the pixels, so a null pixels pointer is the
                // one sign of failure to test.
                width = size[0];
                height = size[1];
                pixels = bytes;
            } else {
                delete[] bytes;
            }
        }
        CloseHandle(file);
    }
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;
    ~PageFile() { delete[] pixels; }

    uint32_t width = 0;
    uint32_t height = 0;
    unsigned char* pixels = nullptr;

private:
    static bool Read(HANDLE file, void* to, size_t size)
    {
        DWORD got = 0;
        // ReadFile also succeeds at the end of a file, with fewer bytes, so the count must be
        // compared as well.
        return ReadFile(file, to, static_cast<DWORD>(size), &got, nullptr) && got == size;
    }
};

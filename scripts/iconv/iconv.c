#include "iconv.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

enum direction { utf8_to_utf16le, utf16le_to_utf8 };

struct quillorn_iconv {
    enum direction direction;
};

static int is_utf8(const char* name)
{
    return strcasecmp(name, "UTF-8") == 0 || strcasecmp(name, "UTF8") == 0;
}

static int is_utf16le(const char* name)
{
    return strcasecmp(name, "UTF-16LE") == 0;
}

iconv_t iconv_open(const char* to_code, const char* from_code)
{
    enum direction direction;
    if (is_utf16le(to_code) && is_utf8(from_code)) {
        direction = utf8_to_utf16le;
    } else if (is_utf8(to_code) && is_utf16le(from_code)) {
        direction = utf16le_to_utf8;
    } else {
        errno = EINVAL;
        return (iconv_t)-1;
    }
    iconv_t cd = malloc(sizeof *cd);
    if (!cd) {
        errno = ENOMEM;
        return (iconv_t)-1;
    }
    cd->direction = direction;
    return cd;
}

int iconv_close(iconv_t cd)
{
    free(cd);
    return 0;
}

/* Reads one code point of UTF-8; answers its length in bytes, 0 when the input ends inside it, -1 when it is
 * invalid (overlong forms, surrogates and values past U+10FFFF included). */
static int read_utf8(const unsigned char* s, size_t n, unsigned long* code)
{
    static const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
    int length;
    if (s[0] < 0x80) {
        *code = s[0];
        return 1;
    }
    if ((s[0] & 0xE0) == 0xC0) {
        length = 2;
        *code = s[0] & 0x1Fu;
    } else if ((s[0] & 0xF0) == 0xE0) {
        length = 3;
        *code = s[0] & 0x0Fu;
    } else if ((s[0] & 0xF8) == 0xF0) {
        length = 4;
        *code = s[0] & 0x07u;
    } else {
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        if ((size_t)i >= n)
            return 0;
        if ((s[i] & 0xC0) != 0x80)
            return -1;
        *code = (*code << 6) | (s[i] & 0x3Fu);
    }
    if (*code < least[length] || *code > 0x10FFFF || (*code >= 0xD800 && *code <= 0xDFFF))
        return -1;
    return length;
}

/* Reads one code point of UTF-16LE; answers its length in bytes, 0 when the input ends inside it, -1 for a lone
 * surrogate. */
static int read_utf16le(const unsigned char* s, size_t n, unsigned long* code)
{
    if (n < 2)
        return 0;
    unsigned long unit = s[0] | (unsigned long)s[1] << 8;
    if (unit < 0xD800 || unit > 0xDFFF) {
        *code = unit;
        return 2;
    }
    if (unit > 0xDBFF)
        return -1;
    if (n < 4)
        return 0;
    unsigned long low = s[2] | (unsigned long)s[3] << 8;
    if (low < 0xDC00 || low > 0xDFFF)
        return -1;
    *code = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    return 4;
}

static size_t write_utf16le(unsigned long code, unsigned char* s)
{
    if (code < 0x10000) {
        s[0] = (unsigned char)code;
        s[1] = (unsigned char)(code >> 8);
        return 2;
    }
    unsigned long high = 0xD800 + ((code - 0x10000) >> 10), low = 0xDC00 + ((code - 0x10000) & 0x3FF);
    s[0] = (unsigned char)high;
    s[1] = (unsigned char)(high >> 8);
    s[2] = (unsigned char)low;
    s[3] = (unsigned char)(low >> 8);
    return 4;
}

static size_t write_utf8(unsigned long code, unsigned char* s)
{
    if (code < 0x80) {
        s[0] = (unsigned char)code;
        return 1;
    }
    size_t length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    static const unsigned char lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    for (size_t i = length - 1; i > 0; --i) {
        s[i] = (unsigned char)(0x80 | (code & 0x3F));
        code >>= 6;
    }
    s[0] = (unsigned char)(lead[length] | code);
    return length;
}

size_t iconv(iconv_t cd, char** in, size_t* in_left, char** out, size_t* out_left)
{
    if (!in || !*in)
        return 0;
    while (*in_left) {
        const unsigned char* source = (const unsigned char*)*in;
        unsigned long code = 0;
        int read = cd->direction == utf8_to_utf16le ? read_utf8(source, *in_left, &code)
                                                    : read_utf16le(source, *in_left, &code);
        if (read <= 0) {
            errno = read ? EILSEQ : EINVAL;
            return (size_t)-1;
        }
        unsigned char encoded[4];
        size_t written = cd->direction == utf8_to_utf16le ? write_utf16le(code, encoded) : write_utf8(code, encoded);
        if (written > *out_left) {
            errno = E2BIG;
            return (size_t)-1;
        }
        memcpy(*out, encoded, written);
        *out += written;
        *out_left -= written;
        *in += read;
        *in_left -= (size_t)read;
    }
    return 0;
}

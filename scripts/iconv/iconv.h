/* The part of iconv that the PDF library's C++ interface uses, for the Windows build of the bundled engine: MinGW has
 * no iconv, and Debian packages none for it. It converts between UTF-8 and UTF-16LE, and refuses every other pair. */
#ifndef QUILLORN_ICONV_H
#define QUILLORN_ICONV_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct quillorn_iconv* iconv_t;

/* Answers (iconv_t)-1 with errno EINVAL for a pair other than UTF-8 and UTF-16LE (names compared without case). */
iconv_t iconv_open(const char* to_code, const char* from_code);

/* As POSIX says: converts what it can, advances the four arguments and answers the count of irreversible
 * conversions (always 0 here), or (size_t)-1 with errno E2BIG (output full), EILSEQ (invalid input, left at the
 * offending unit) or EINVAL (input ends inside a character). A null input resets the state, which is always
 * initial: neither direction writes a byte order mark. */
size_t iconv(iconv_t cd, char** in, size_t* in_left, char** out, size_t* out_left);

int iconv_close(iconv_t cd);

#ifdef __cplusplus
}
#endif

#endif

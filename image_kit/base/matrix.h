#pragma once

#include <cstdint>
#include <memory>

// Two-dimensional arrays, each reached through a table of row pointers. Allocation answers null on failure and for
// fewer than one row; release ignores a null table.

namespace kit {

/// Rows that follow each other without a gap in one block, filled with the low byte of `fill` (zeroed when it is
/// negative). With `rowBytes` below 1, a table of null rows. For Matrix_FreeBlock.
uint8_t** Matrix_AllocBytes(int rowBytes, int rows, int fill);
/// Matrix_AllocBytes without any fill, for rows that the caller is about to write whole.
uint8_t** Matrix_AllocBytesForOverwrite(int rowBytes, int rows);
void Matrix_FreeBlock(uint8_t** table, int rowBytes, int rows);

/// As Matrix_AllocBytes, but every row is a block of its own. For Matrix_FreeRows.
uint8_t** Matrix_AllocRows(int rowBytes, int rows, int fill);
void Matrix_FreeRows(uint8_t** table, int rowBytes, int rows);

/// Zeroed integers, in one block with their table; null for fewer than one column.
int32_t** Matrix_AllocInt(int cols, int rows);
void Matrix_FreeInt(int32_t** table);

/// Zeroed elements, in one block with their table; null for fewer than one column or an element size below 1. With
/// `border`, rows -1 and `rows` and columns -1 and `cols` exist too. Release it with the same `border`.
uint8_t** Matrix_AllocBordered(int cols, int rows, int elementSize, int border);
void Matrix_FreeBordered(uint8_t** table, int cols, int rows, int border);

struct ByteMatrixDeleter {
    void operator()(uint8_t** table) const { Matrix_FreeBlock(table, 0, 0); }
};

/// Owns a result of Matrix_AllocBytes.
using ByteMatrix = std::unique_ptr<uint8_t*[], ByteMatrixDeleter>;

} // namespace kit

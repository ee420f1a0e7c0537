#include "image_kit/base/matrix.h"

#include "image_kit/base/memory.h"

#include <algorithm>

namespace kit {
namespace {

/// Null pointers behind the last row of a byte matrix's table.
constexpr size_t kSpareRows = 1024 / sizeof(uint8_t*);

Block<uint8_t*> AllocRowTable(int rows)
{
    return rows < 1 ? nullptr : AllocBlock<uint8_t*>(static_cast<size_t>(rows) + kSpareRows);
}

template <class T>
void PointAtRows(T** table, size_t rows, T* first, size_t rowLength)
{
    for (size_t y = 0; y < rows; ++y)
        table[y] = first + y * rowLength;
}

template <class Allocator>
uint8_t** AllocRowsInOneBlock(int rowBytes, int rows, Allocator allocate)
{
    Block<uint8_t*> table = AllocRowTable(rows);
    if (table && rowBytes > 0) {
        auto* data = static_cast<uint8_t*>(allocate(SaturatingProduct(rowBytes, rows)));
        if (!data)
            return nullptr;
        PointAtRows(table.get(), rows, data, rowBytes);
    }
    return table.release();
}

/// One zeroed block: the table, then the rows. Every pointer starts `indent` elements into its row.
template <class T>
T** AllocTableWithRows(size_t rowLength, size_t rows, size_t indent)
{
    auto** table = static_cast<T**>(Mem_Calloc(rows, sizeof(T*) + rowLength * sizeof(T)));
    if (table)
        PointAtRows(table, rows, reinterpret_cast<T*>(table + rows) + indent, rowLength);
    return table;
}

} // namespace

uint8_t** Matrix_AllocBytes(int rowBytes, int rows, int fill)
{
    return AllocRowsInOneBlock(rowBytes, rows, [&](size_t size) { return Mem_AllocFilled(size, std::max(fill, 0)); });
}

uint8_t** Matrix_AllocBytesForOverwrite(int rowBytes, int rows)
{
    return AllocRowsInOneBlock(rowBytes, rows, Mem_AllocForOverwrite);
}

void Matrix_FreeBlock(uint8_t** table, int /*rowBytes*/, int /*rows*/)
{
    if (!table)
        return;
    Mem_Free(table[0]);
    Mem_Free(table);
}

uint8_t** Matrix_AllocRows(int rowBytes, int rows, int fill)
{
    uint8_t** table = AllocRowTable(rows).release();
    if (!table || rowBytes < 1)
        return table;
    for (int y = 0; y < rows; ++y) {
        table[y] = static_cast<uint8_t*>(Mem_AllocFilled(rowBytes, std::max(fill, 0)));
        if (!table[y]) {
            Matrix_FreeRows(table, rowBytes, y);
            return nullptr;
        }
    }
    return table;
}

void Matrix_FreeRows(uint8_t** table, int /*rowBytes*/, int rows)
{
    if (!table)
        return;
    for (int y = 0; y < rows; ++y)
        Mem_Free(table[y]);
    Mem_Free(table);
}

int32_t** Matrix_AllocInt(int cols, int rows)
{
    return cols < 1 || rows < 1 ? nullptr : AllocTableWithRows<int32_t>(cols, rows, 0);
}

void Matrix_FreeInt(int32_t** table)
{
    Mem_Free(table);
}

uint8_t** Matrix_AllocBordered(int cols, int rows, int elementSize, int border)
{
    if (cols < 1 || rows < 1 || elementSize < 1)
        return nullptr;
    const size_t margin = border ? 1 : 0;
    uint8_t** table =
        AllocTableWithRows<uint8_t>((cols + 2 * margin) * elementSize, rows + 2 * margin, margin * elementSize);
    return table ? table + margin : nullptr;
}

void Matrix_FreeBordered(uint8_t** table, int /*cols*/, int /*rows*/, int border)
{
    if (table)
        Mem_Free(border ? table - 1 : table);
}

} // namespace kit

#include "texttable.h"

#include <cstring>

#include "numscan.h"

namespace talvenor {

namespace {

constexpr int fieldRoom = 100;  // at most 99 characters and the terminator

// The inclusive range [5, 9] gives 5 characters; a last before first gives 0.
int fieldLength(int first, int last) {
  int n = last + 1 - first;
  if (n < 0) n = 0;
  if (n > fieldRoom - 1) n = fieldRoom - 1;
  return n;
}

int straightInt(const char* table, int width, int row, int first, int last) {
  char field[fieldRoom];
  const int n = fieldLength(first, last);
  // Nothing here bounds the copy to the row, so columns past the width are read from the next row.
  std::memcpy(field, table + static_cast<long>(row) * width + first, n);
  field[n] = '\0';
  return toInt(field);
}

template <int Width>
double rowCopyDouble(const char* table, int row, int first, int last) {
  char rowText[Width + 1];
  std::memcpy(rowText, table + static_cast<long>(row) * Width, Width);
  rowText[Width] = '\0';
  char field[fieldRoom];
  // Example with Width 35, first 30 and last 40: n is 11 and is clipped to 6, which copies columns
  // 30 to 34 and the terminator.
  int n = fieldLength(first, last);
  // The row copy ends with its terminator at column Width; nothing beyond it
  // belongs to the field.
  if (first > Width)
    n = 0;
  else if (n > Width + 1 - first)
    n = Width + 1 - first;
  std::memcpy(field, rowText + first, n);
  field[n] = '\0';
  return toDouble(field);
}

}  // namespace

int iarr35(const char* table, int row, int first, int last) {
  return straightInt(table, 35, row, first, last);
}

int subiarr(const char* table, int row, int first, int last) {
  return straightInt(table, 30, row, first, last);
}

double farr35(const char* table, int row, int first, int last) {
  return rowCopyDouble<35>(table, row, first, last);
}

double yarr35(const char* table, int row, int first, int last) {
  return rowCopyDouble<35>(table, row, first, last);
}

double farr60(const char* table, int row, int first, int last) {
  return rowCopyDouble<60>(table, row, first, last);
}

}  // namespace talvenor

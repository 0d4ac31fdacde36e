// Readers of the fixed-width text tables built into the program: rows of W
// characters stored back to back, a row shorter than W filled with NULs.
// A field is cut out by a 0-based inclusive column range [first, last] and
// converted as an integer or a double; the conversion skips leading blanks
// and stops at the first character that does not belong to the number.
#pragma once

namespace talvenor {

// Straight readers: the field is copied from the table itself, so a range
// beyond the row's end runs on into the next row.
int iarr35(const char* table, int row, int first, int last);
int subiarr(const char* table, int row, int first, int last);  // rows of 30

// Row-copy readers: the field is cut from a copy of the row, so it ends at
// the row's end whatever the range.
double farr35(const char* table, int row, int first, int last);
double yarr35(const char* table, int row, int first, int last);
double farr60(const char* table, int row, int first, int last);

}  // namespace talvenor

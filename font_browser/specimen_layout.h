#pragma once

#include "toolkit/list_box.h"
#include "toolkit/units.h"

// The specimens' size in the design, points: the size box's first value,
// and the sheet command's size when it is given none.
inline constexpr toolkit::Int16 DesignSize = 24;

// The measures of the specimen layout, pixels.

// Height of one row of FontList.
inline constexpr int ListRowHeight = toolkit::ListBoxRowHeight;
// Added to the rows for the list's frame.
inline constexpr int ListFrameAllowance = 2 * toolkit::ListBoxFrameWidth;
// Empty space between two specimens of a column.
inline constexpr int SpecimenGap = 3;

// The list rows that fit between the list's top and the bottom of a client
// area this high: the whole rows, except that an exact odd number k of rows
// gives k - 1 (the quotient less a half, rounded to even). 0 or less when
// not even one row fits. Refused when it does not fit 16 bits.
toolkit::Int16 rowLimit(int clientHeight, int listTop);

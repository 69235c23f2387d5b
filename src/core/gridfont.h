#pragma once

#include <algorithm>

namespace dz {

// Player grid font size: sizes above 5 are applied (columns grow or shrink by the difference);
// smaller ones are only remembered.
struct FontSizeChange {
    bool apply = false;
    int columnDelta = 0;
};

// currentSize <= 0 means the old size is unknown: the font changes, the columns keep their widths.
inline FontSizeChange fontSizeChange(int currentSize, int requestedSize)
{
    if (requestedSize <= 5)
        return {};
    return {true, currentSize > 0 ? requestedSize - currentSize : 0};
}

// The size the font buttons ask for: one step from the current size, never below 1.
inline int steppedFontSize(int currentSize, int step)
{
    return std::max(1, currentSize + step);
}

} // namespace dz

#pragma once

namespace dz {

// Player grid font size: sizes above 5 are applied (columns grow or shrink by the difference);
// smaller ones are only remembered.
struct FontSizeChange {
    bool apply = false;
    int columnDelta = 0;
};

inline FontSizeChange fontSizeChange(int currentSize, int requestedSize)
{
    if (requestedSize > 5)
        return {true, requestedSize - currentSize};
    return {};
}

} // namespace dz

#pragma once

#include <QDate>

#include <cstdint>
#include <cstdio>

namespace demo {

struct Options {
    int players = 600;
    uint64_t seed = 1;
    QDate today;
};

// Writes the whole SQL script to out; false when writing failed.
bool generate(const Options& options, FILE* out);

} // namespace demo

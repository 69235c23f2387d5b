#pragma once

// Small deterministic random source. std:: distributions are implementation-defined,
// so every range helper here is our own: same seed, same numbers on every platform.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace demo {

inline uint64_t splitmix64(uint64_t& state)
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Derives an independent stream key, e.g. mixKey(seed, playerId, aspect).
inline uint64_t mixKey(uint64_t a, uint64_t b, uint64_t c = 0)
{
    uint64_t s = a ^ 0x6A09E667F3BCC909ULL;
    splitmix64(s);
    s ^= b * 0xD1B54A32D192ED03ULL;
    splitmix64(s);
    s ^= c * 0x8CB92BA72F3D8DD7ULL;
    return splitmix64(s);
}

class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    Rng(uint64_t a, uint64_t b, uint64_t c = 0) : m_state(mixKey(a, b, c)) {}

    uint64_t next() { return splitmix64(m_state); }

    // Uniform integer in [lo, hi], unbiased (rejection sampling).
    int range(int lo, int hi)
    {
        if (hi <= lo)
            return lo;
        const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
        const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
        uint64_t r;
        do {
            r = next();
        } while (r >= limit);
        return int(int64_t(lo) + int64_t(r % span));
    }

    // Index in [0, n).
    size_t index(size_t n) { return n == 0 ? 0 : size_t(range(0, int(n) - 1)); }

    // True with probability percent/100.
    bool chance(int percent) { return range(0, 99) < percent; }
    // True with probability perMille/1000.
    bool chancePm(int perMille) { return range(0, 999) < perMille; }

    // Index picked by integer weights.
    size_t weighted(const std::vector<int>& weights)
    {
        int total = 0;
        for (int w : weights)
            total += w;
        if (total <= 0)
            return 0;
        int r = range(0, total - 1);
        for (size_t i = 0; i < weights.size(); ++i) {
            if (r < weights[i])
                return i;
            r -= weights[i];
        }
        return weights.size() - 1;
    }
    size_t weighted(std::initializer_list<int> weights) { return weighted(std::vector<int>(weights)); }

    template <typename T> const T& pick(const std::vector<T>& v) { return v[index(v.size())]; }

private:
    uint64_t m_state;
};

} // namespace demo

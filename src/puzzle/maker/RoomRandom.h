// The room maker's own random numbers: PCG32 (a 64-bit congruential step, a 32-bit output
// permuted by a shift and a rotation), integers only, the same on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class Pcg32 {
  public:
    // One stream per seed and stream number; every room of a pack has its own.
    Pcg32(uint64_t seed, uint64_t stream) : increment_((stream << 1) | 1) {
        next();
        state_ += seed;
        next();
    }

    uint32_t next() {
        uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + increment_;
        uint32_t shifted = uint32_t(((old >> 18) ^ old) >> 27);
        uint32_t rotation = uint32_t(old >> 59);
        return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
    }

    // A number in [0, bound), every one as likely: draws above the last whole multiple of
    // the bound are drawn again.
    uint32_t below(uint32_t bound) {
        if (bound <= 1) return 0;
        uint32_t limit = uint32_t(-bound) % bound; // 2^32 mod bound
        for (;;) {
            uint32_t draw = next();
            if (draw >= limit) return draw % bound;
        }
    }

    // A number in [low, high].
    int between(int low, int high) { return low + int(below(uint32_t(high - low + 1))); }

    template <typename T> void shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[below(uint32_t(i))]);
    }

  private:
    uint64_t state_ = 0;
    uint64_t increment_;
};

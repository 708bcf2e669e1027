// A fixed-size set of bits used as a board: bit i is cell i of a region's bounding box.
#pragma once

#include <array>
#include <cstdint>

template <int Words> struct BitBoard {
    std::array<uint64_t, Words> words{};

    static constexpr int capacity = 64 * Words;

    void set(int bit) { words[bit >> 6] |= uint64_t(1) << (bit & 63); }
    bool test(int bit) const { return (words[bit >> 6] >> (bit & 63)) & 1; }

    bool any() const {
        uint64_t all = 0;
        for (uint64_t word : words)
            all |= word;
        return all != 0;
    }
    int count() const {
        int total = 0;
        for (uint64_t word : words)
            total += popCount(word);
        return total;
    }
    // Bits set in a word, counted in place: the game is built for processors without a
    // population count instruction, where the compiler's builtin is a library call.
    static int popCount(uint64_t word) {
        word -= (word >> 1) & 0x5555555555555555ull;
        word = (word & 0x3333333333333333ull) + ((word >> 2) & 0x3333333333333333ull);
        word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0Full;
        return int((word * 0x0101010101010101ull) >> 56);
    }
    // Index of the lowest set bit; the board must not be empty.
    int lowest() const {
        for (int i = 0; i < Words; ++i)
            if (words[i]) return i * 64 + __builtin_ctzll(words[i]);
        return -1;
    }
    // Index of the highest set bit; the board must not be empty.
    int highest() const {
        for (int i = Words - 1; i >= 0; --i)
            if (words[i]) return i * 64 + 63 - __builtin_clzll(words[i]);
        return -1;
    }
    BitBoard lowestOnly() const {
        BitBoard out;
        int bit = lowest();
        if (bit >= 0) out.set(bit);
        return out;
    }

    BitBoard operator|(const BitBoard& o) const {
        return combine(o, [](uint64_t a, uint64_t b) { return a | b; });
    }
    BitBoard operator&(const BitBoard& o) const {
        return combine(o, [](uint64_t a, uint64_t b) { return a & b; });
    }
    BitBoard andNot(const BitBoard& o) const {
        return combine(o, [](uint64_t a, uint64_t b) { return a & ~b; });
    }
    BitBoard& operator|=(const BitBoard& o) { return *this = *this | o; }
    bool intersects(const BitBoard& o) const { return (*this & o).any(); }
    bool operator==(const BitBoard& o) const { return words == o.words; }
    bool operator!=(const BitBoard& o) const { return words != o.words; }
    // An order on boards: compares the highest word first, so it is the numeric order.
    bool operator<(const BitBoard& o) const {
        for (int i = Words - 1; i >= 0; --i)
            if (words[i] != o.words[i]) return words[i] < o.words[i];
        return false;
    }

    // Moves every bit up by 0 < shift < 64 places; bits beyond the capacity are lost.
    BitBoard shiftUp(int shift) const {
        BitBoard out;
        for (int i = Words - 1; i >= 0; --i) {
            out.words[i] = words[i] << shift;
            if (i > 0) out.words[i] |= words[i - 1] >> (64 - shift);
        }
        return out;
    }
    BitBoard shiftDown(int shift) const {
        BitBoard out;
        for (int i = 0; i < Words; ++i) {
            out.words[i] = words[i] >> shift;
            if (i + 1 < Words) out.words[i] |= words[i + 1] << (64 - shift);
        }
        return out;
    }

  private:
    template <typename Op> BitBoard combine(const BitBoard& o, Op op) const {
        BitBoard out;
        for (int i = 0; i < Words; ++i)
            out.words[i] = op(words[i], o.words[i]);
        return out;
    }
};

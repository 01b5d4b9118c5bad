// 128-bit unsigned integers as two 64-bit halves, and the few operations extended arithmetic
// needs on them. 64-bit targets multiply and divide through unsigned __int128; 32-bit targets,
// and builds with ORVANTA_UINT64_ONLY (which test that path everywhere), use uint64 alone.
#pragma once

#include <bit>
#include <cstdint>
#include <utility>

#if defined(__SIZEOF_INT128__) && !defined(ORVANTA_UINT64_ONLY)
#define ORVANTA_HAS_INT128 1
#endif

namespace orvanta {

struct Wide {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
};

inline bool IsZero(Wide x) { return (x.hi | x.lo) == 0; }

inline bool operator<(Wide a, Wide b) { return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo; }

constexpr Wide operator+(Wide a, Wide b) {
    const std::uint64_t lo = a.lo + b.lo;
    return {a.hi + b.hi + (lo < a.lo), lo};
}

inline Wide operator-(Wide a, Wide b) { return {a.hi - b.hi - (a.lo < b.lo), a.lo - b.lo}; }

inline int LeadingZeros(Wide x) {
    return x.hi != 0 ? std::countl_zero(x.hi) : 64 + std::countl_zero(x.lo);
}

// x << n for 0 <= n < 128.
inline Wide ShiftLeft(Wide x, int n) {
    if (n == 0) return x;
    if (n >= 64) return {x.lo << (n - 64), 0};
    return {(x.hi << n) | (x.lo >> (64 - n)), x.lo << n};
}

// x >> n for n >= 0, with every bit shifted out ORed into bit 0, so that rounding still sees that
// the value was above the truncated one.
inline Wide ShiftRightSticky(Wide x, int n) {
    if (n == 0) return x;
    if (n >= 128) return {0, IsZero(x) ? 0u : 1u};
    Wide shifted;
    std::uint64_t lost;
    if (n >= 64) {
        const int m = n - 64;
        shifted = {0, m == 0 ? x.hi : x.hi >> m};
        lost = x.lo | (m == 0 ? 0 : x.hi << (64 - m));
    } else {
        shifted = {x.hi >> n, (x.lo >> n) | (x.hi << (64 - n))};
        lost = x.lo << (64 - n);
    }
    shifted.lo |= lost != 0;
    return shifted;
}

constexpr Wide MultiplyWide(std::uint64_t a, std::uint64_t b) {
#ifdef ORVANTA_HAS_INT128
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    const std::uint64_t aLo = a & 0xFFFFFFFF, aHi = a >> 32;
    const std::uint64_t bLo = b & 0xFFFFFFFF, bHi = b >> 32;
    const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    const std::uint64_t middle = (ll >> 32) + (lh & 0xFFFFFFFF) + (hl & 0xFFFFFFFF);
    return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & 0xFFFFFFFF)};
#endif
}

// n / d and its remainder, for a d with its top bit set and n.hi < d (so the quotient fits).
constexpr std::uint64_t DivideWide(Wide n, std::uint64_t d, std::uint64_t& remainder) {
#ifdef ORVANTA_HAS_INT128
    const unsigned __int128 wide = (static_cast<unsigned __int128>(n.hi) << 64) | n.lo;
    const auto q = static_cast<std::uint64_t>(wide / d);
    remainder = n.lo - q * d;
    return q;
#else
    // Two steps of schoolbook division in base 2^32 (Knuth's algorithm D with a normalised
    // divisor): each estimates a quotient digit from the top digits and corrects it at most twice.
    const std::uint64_t dHi = d >> 32, dLo = d & 0xFFFFFFFF;
    const std::uint64_t digit1 = n.lo >> 32, digit0 = n.lo & 0xFFFFFFFF;
    auto step = [&](std::uint64_t top, std::uint64_t nextDigit) {
        // top < d; returns the digit of (top * 2^32 + nextDigit) / d and leaves the remainder in
        // top
        std::uint64_t q = top / dHi;
        std::uint64_t r = top - q * dHi;
        while (q >> 32 || q * dLo > ((r << 32) | nextDigit)) {
            --q;
            r += dHi;
            if (r >> 32) break;
        }
        top = ((top << 32) | nextDigit) - q * d;
        return std::pair<std::uint64_t, std::uint64_t>{q, top};
    };
    const auto [q1, r1] = step(n.hi, digit1);
    const auto [q0, r0] = step(r1, digit0);
    remainder = r0;
    return (q1 << 32) | q0;
#endif
}

// What dividing by d with multiplications needs (for a d with its top bit set): the reciprocal
// ⌊(2^128 − 1) / d⌋ − 2^64 (Möller and Granlund, "Improved division by invariant integers").
constexpr std::uint64_t ReciprocalOf(std::uint64_t d) {
    std::uint64_t remainder = 0;
    return DivideWide({~d, ~std::uint64_t{0}}, d, remainder);
}

// DivideWide by a d whose reciprocal is known: two multiplications and at most two corrections
// instead of a division.
[[gnu::always_inline]] inline std::uint64_t DivideWide(Wide n, std::uint64_t d,
                                                       std::uint64_t reciprocal,
                                                       std::uint64_t& remainder) {
    const Wide estimate = MultiplyWide(reciprocal, n.hi) + n;
    std::uint64_t q = estimate.hi + 1;
    std::uint64_t r = n.lo - q * d;
    if (r > estimate.lo) {
        --q;
        r += d;
    }
    if (r >= d) {
        ++q;
        r -= d;
    }
    remainder = r;
    return q;
}

}  // namespace orvanta

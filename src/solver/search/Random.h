#pragma once

#include <cstdint>

namespace solver {

// SplitMix64: small, fast, and the same sequence on every platform and compiler, which
// the standard library's distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1 (n > 0); the bias of the multiply-shift is far below what matters here.
    int Below(int n) { return int((Next() >> 32) * std::uint64_t(n) >> 32); }
    // [0, 1)
    double Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }

private:
    std::uint64_t state_;
};

// The seed of one restart: the same for a given seed and restart number.
inline std::uint64_t RestartSeed(std::uint64_t seed, int restart)
{
    Random mix(seed ^ (0xD1B54A32D192ED03ull * std::uint64_t(restart + 1)));
    return mix.Next();
}

} // namespace solver

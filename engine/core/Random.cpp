#include "engine/core/Random.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace rg {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;

// FNV-1a: a purpose's name as its sequence number, the same on every platform.
std::uint64_t hashName(std::string_view name) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

// SplitMix64's finaliser: spreads nearby seeds (1, 2, 3 ...) far apart.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// One engine's seed and the streams drawn from it, in the order they were first asked for.
struct RandomSource {
    struct Named {
        std::string purpose;
        RandomStream stream;
    };
    explicit RandomSource(Engine& engine) : seed(seedFromClock(Clock::of(engine))) {}

    std::uint64_t seed;
    std::vector<std::unique_ptr<Named>> streams;  // held by pointer: callers keep references

    // Streams with the same sequence and neighbouring states would overlap; the purpose goes into
    // the state as well, so every purpose starts somewhere else.
    std::uint64_t seedFor(std::string_view purpose) const { return mix(seed ^ hashName(purpose)); }

    RandomStream& stream(std::string_view purpose) {
        for (const auto& named : streams) {
            if (named->purpose == purpose) return named->stream;
        }
        streams.push_back(std::make_unique<Named>(
            Named{std::string(purpose), RandomStream(seedFor(purpose), hashName(purpose))}));
        return streams.back()->stream;
    }

    void reseed(std::uint64_t newSeed) {
        seed = newSeed;
        for (const auto& named : streams) named->stream.reseed(seedFor(named->purpose));
    }
};

RandomSource& sourceOf(Engine& engine) {
    return engine.context<RandomSource>();
}

}  // namespace

RandomStream::RandomStream(std::uint64_t seed, std::uint64_t sequence) : increment_((sequence << 1u) | 1u) {
    reseed(seed);
}

void RandomStream::reseed(std::uint64_t seed) {
    state_ = 0;
    next();
    state_ += seed;
    next();
}

std::uint32_t RandomStream::next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::uint32_t RandomStream::below(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Numbers under 2^32 mod bound would make the low results likelier; they are drawn again,
    // which for any bound happens less than half the time.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = next();
        if (r >= threshold) return r % bound;
    }
}

int RandomStream::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + below(span));
}

float RandomStream::value() {
    // The top 24 bits fill a float's mantissa exactly, so 1 is never reached.
    return static_cast<float>(next() >> 8u) * (1.0f / 16777216.0f);
}

std::uint64_t Random::seed() {
    return seed(Engine::current());
}
std::uint64_t Random::seed(Engine& engine) {
    return sourceOf(engine).seed;
}

void Random::setSeed(std::uint64_t seed) {
    setSeed(Engine::current(), seed);
}
void Random::setSeed(Engine& engine, std::uint64_t seed) {
    sourceOf(engine).reseed(seed);
}

RandomStream& Random::stream(std::string_view purpose) {
    return sourceOf(Engine::current()).stream(purpose);
}

int Random::range(int minInclusive, int maxExclusive) {
    return stream("").range(minInclusive, maxExclusive);
}

float Random::value() {
    return stream("").value();
}

std::uint64_t seedFromClock(const Clock& clock) {
    const auto now = clock.utcNow().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    return mix(static_cast<std::uint64_t>(ticks)) & 0xFFFFFFFFu;
}

}  // namespace rg

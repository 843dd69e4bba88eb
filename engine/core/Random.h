// Random: each engine's random numbers, from one seed, for everything the game leaves to chance
// (which scenery slice comes next, which skin a dinosaur wears, where a poacher's shot goes, which
// tip a loading screen reads). A run with the same seed and the same input draws the same numbers,
// so `--seed N` with a recorded input script replays a run exactly.
//
//   const auto pick = Random::stream("scenery").below(poolSize);   // one purpose's own stream
//   if (Random::range(1, 101) <= 50) ...                          // the general stream
//
// Why streams per purpose: a draw added in one system must not shift what another draws, or a
// recording made before the change would replay differently for reasons nobody could see. Each
// purpose's stream is seeded from the engine's seed and its name alone, so it draws the same
// whatever the others do, and in whatever order purposes first ask for their streams.
//
// Why our own generator and mappings: std::uniform_int_distribution and friends may give other
// numbers on another standard library, and a replay must draw the same on the phone as on the
// desktop. PCG32 (O'Neill, 2014) is small, fast, passes the usual test batteries and has 2^63
// independent sequences, one per purpose here; the mappings to a range are written out below.
#pragma once

#include <cstdint>
#include <string_view>

namespace rg {

class Clock;

class Engine;

// One sequence of pseudo-random numbers (PCG32: 64-bit state, 32-bit output, XSH RR).
class RandomStream {
  public:
    // The sequence `sequence` started at `seed`; the same two values give the same numbers.
    RandomStream(std::uint64_t seed, std::uint64_t sequence);

    // --- Drawing
    std::uint32_t next();                           // a uniform 32-bit number
    std::uint32_t below(std::uint32_t bound);       // uniform in [0, bound); 0 when bound is 0
    int range(int minInclusive, int maxExclusive);  // uniform; minInclusive when the range is empty
    float value();                                  // uniform in [0, 1), in steps of 2^-24

    // Starts the sequence again from `seed`.
    void reseed(std::uint64_t seed);

  private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;  // odd; picks the sequence
};

class Random {
  public:
    // --- The seed. An engine starts with one taken from the clock (Clock::current()), so two
    // runs differ unless seeded alike; the application logs it so any run can be replayed.
    static std::uint64_t seed();  // the current engine's
    static std::uint64_t seed(Engine& engine);
    // Restarts every stream of the engine from `seed`; streams not yet used start from it too.
    static void setSeed(std::uint64_t seed);
    static void setSeed(Engine& engine, std::uint64_t seed);

    // --- Drawing, on the current engine
    // The stream for one purpose ("scenery", "skins", ...), made on first use; it lives as long
    // as the engine, so holding the reference within a call is safe.
    static RandomStream& stream(std::string_view purpose);
    static int range(int minInclusive, int maxExclusive);  // the general stream (purpose "")
    static float value();                                  // the general stream, in [0, 1)
};

// The seed a run takes without --seed: the clock's instant, mixed and kept to 32 bits so that it
// is short to type back.
std::uint64_t seedFromClock(const Clock& clock);

}  // namespace rg

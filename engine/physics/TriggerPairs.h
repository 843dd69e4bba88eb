// TriggerPairs: which collider pairs touch from one physics step to the next, and what changed —
// the bookkeeping behind onTriggerEnter and onTriggerExit. Plain data; it calls nobody.
//
// A pair is announced once its enter has been delivered. A collider that leaves the world between
// steps (deactivated or destroyed) takes its pairs with it, and only announced pairs get an exit:
// an enter that was never delivered is never followed by an exit.
#pragma once

#include <cstdint>
#include <vector>

namespace rg {

class Collider;

struct TriggerPair {
    Collider* first;  // the one with the lower creation number
    Collider* second;
    std::uint32_t firstId;
    std::uint32_t secondId;
    bool announced;
};

class TriggerPairs {
  public:
    // --- One step: touch() every pair found touching (in any order, repeats allowed), then
    // endStep() makes them the current set and lists the pairs that started and stopped touching,
    // both ordered by creation numbers.
    void beginStep();
    void touch(Collider& a, std::uint32_t aId, Collider& b, std::uint32_t bId);
    void endStep(std::vector<TriggerPair>& entered, std::vector<TriggerPair>& exited);

    // --- Delivering
    // Marks the pair announced; false if it is no longer current or was announced already.
    bool announce(std::uint32_t firstId, std::uint32_t secondId);
    // Drops every pair of the collider; the announced ones are appended to `left`.
    void remove(std::uint32_t id, std::vector<TriggerPair>& left);

    std::size_t size() const { return current_.size(); }
    const std::vector<TriggerPair>& current() const { return current_; }  // by creation numbers

  private:
    std::vector<TriggerPair> current_;
    std::vector<TriggerPair> found_;  // this step's, before endStep
    std::vector<TriggerPair> merged_;
};

}  // namespace rg

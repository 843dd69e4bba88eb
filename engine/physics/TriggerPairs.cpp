/*
 * Works out which pairs began or stopped touching by comparing two sorted lists, the last step's
 * and this step's. A step calls beginStep(), touch() for each contact, then endStep(); announce()
 * afterwards marks each pair whose enter event is about to go out.
 */
#include "engine/physics/TriggerPairs.h"

#include <algorithm>

namespace rg {

namespace {

bool before(const TriggerPair& a, const TriggerPair& b) {
    return a.firstId != b.firstId ? a.firstId < b.firstId : a.secondId < b.secondId;
}
bool same(const TriggerPair& a, const TriggerPair& b) {
    return a.firstId == b.firstId && a.secondId == b.secondId;
}

}  // namespace

void TriggerPairs::beginStep() {
    found_.clear();
}

void TriggerPairs::touch(Collider& a, std::uint32_t aId, Collider& b, std::uint32_t bId) {
    if (aId < bId) {
        found_.push_back(TriggerPair{&a, &b, aId, bId, false});
    } else {
        found_.push_back(TriggerPair{&b, &a, bId, aId, false});
    }
}

void TriggerPairs::endStep(std::vector<TriggerPair>& entered, std::vector<TriggerPair>& exited) {
    entered.clear();
    exited.clear();
    std::sort(found_.begin(), found_.end(), before);
    found_.erase(std::unique(found_.begin(), found_.end(), same), found_.end());

    // Both lists are sorted: one merge walk finds what is new, what stays and what went.
    merged_.clear();
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < found_.size()) {
        // The end-of-list tests come first so that neither list is read past its end. Current 1-2,
        // 1-3 against found 1-3, 2-4 gives exit 1-2, enter 2-4, and keeps 1-3.
        if (j == found_.size() || (i < current_.size() && before(current_[i], found_[j]))) {
            exited.push_back(current_[i++]);
        } else if (i == current_.size() || before(found_[j], current_[i])) {
            entered.push_back(found_[j]);
            merged_.push_back(found_[j++]);
        } else {
            // Keeps the old entry, because it carries the announced flag.
            merged_.push_back(current_[i++]);
            ++j;
        }
    }
    // A pair whose enter was not announced gets no exit.
    std::erase_if(exited, [](const TriggerPair& p) { return !p.announced; });
    current_.swap(merged_);
}

bool TriggerPairs::announce(std::uint32_t firstId, std::uint32_t secondId) {
    // The null pointers do no harm, as before() and same() compare ids only.
    const TriggerPair key{nullptr, nullptr, firstId, secondId, false};
    const auto it = std::lower_bound(current_.begin(), current_.end(), key, before);
    if (it == current_.end() || !same(*it, key) || it->announced) return false;
    it->announced = true;
    return true;
}

void TriggerPairs::remove(std::uint32_t id, std::vector<TriggerPair>& left) {
    // Erasing keeps the order that announce() and endStep() need.
    std::erase_if(current_, [&](const TriggerPair& p) {
        if (p.firstId != id && p.secondId != id) return false;
        if (p.announced) left.push_back(p);
        return true;
    });
}

}  // namespace rg

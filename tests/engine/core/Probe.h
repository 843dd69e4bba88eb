// Probe: a component that writes each hook it receives into a shared journal, for order tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace rg::test {

using Journal = std::vector<std::string>;

class Probe : public Component {
  public:
    explicit Probe(Journal& journal, std::string label = {}) : journal_(journal), label_(std::move(label)) {}

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override {
        note("update");
        if (onUpdate) onUpdate();
    }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }

    std::function<void()> onUpdate;  // extra work in update, set by a test

  private:
    void note(const char* hook) { journal_.push_back((label_.empty() ? name() : label_) + ":" + hook); }

    Journal& journal_;
    std::string label_;
};

// Only the entries of one label, in order.
inline Journal entriesOf(const Journal& journal, const std::string& label) {
    Journal out;
    for (const auto& e : journal) {
        if (e.rfind(label + ":", 0) == 0) out.push_back(e.substr(label.size() + 1));
    }
    return out;
}

}  // namespace rg::test

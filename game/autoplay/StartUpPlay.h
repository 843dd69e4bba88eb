// StartUpPlay: the start-up screen. The player agrees to the consent question when it is asked,
// then waits for the main menu, which opens by itself once the data has loaded.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/autoplay/ScreenPlay.h"

namespace rg {

class GDPRDialogue;

class StartUpPlay : public ScreenPlay {
  public:
    static constexpr const char* kSceneName = "IntroScene";
    static constexpr double kConsentPatience = 20.0;
    // The menu opens 10 s after the answer, later when the data is slow to load.
    static constexpr double kStartingPatience = 45.0;

    const char* name() const override { return "start-up"; }
    bool plays(const Scene& active) const override;
    ScreenProgress progress() const override;
    double patience(std::string_view where) const override;
    void step(AutoplayTurn& turn) override;
    void retry() override { answered_ = false; }
    void leave(AutoplayTurn& turn) override;
    // `consent=asked answered=false`
    std::string describe() const override;

  private:
    bool asked() const;  // the consent panel is on the screen
    GDPRDialogue* dialogue() const;

    mutable Ref<GDPRDialogue> dialogue_;
    bool answered_ = false;
};

}  // namespace rg

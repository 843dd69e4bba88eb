// InterstitialPacing: when a full-screen advert may come before a mission, so that adverts never
// make the game worse to play. A new player's first kFreeMissions missions come without one; after
// that at most one comes in any kGapSeconds of play, and a quick replay (the same mission again
// within kGapSeconds of play of its last start) comes without one.
//
// Play is counted in game seconds, menus included (a paused mission or a message holding the game
// counts next to nothing); it is kept in the settings store with the missions finished, so a
// restart neither forgets nor repeats the last advert.
// A little play since the last save is lost when the game is killed, which only delays an advert.
#pragma once

#include <string>
#include <string_view>

namespace rg {

class Settings;

class InterstitialPacing {
  public:
    static constexpr int kFreeMissions = 3;       // finished, won or lost, before the first advert
    static constexpr double kGapSeconds = 180.0;  // of play between two adverts, and a quick replay

    // Settings-store keys.
    static constexpr const char* kMissionsFinishedKey = "ads.missionsFinished";
    static constexpr const char* kPlaySecondsKey = "ads.playSeconds";
    static constexpr const char* kLastShownKey = "ads.lastInterstitialAt";  // absent: never shown
    static constexpr const char* kLastMissionKey = "ads.lastMission";
    static constexpr const char* kLastMissionAtKey = "ads.lastMissionAt";

    static InterstitialPacing load(const Settings& settings);
    void save(Settings& settings) const;

    // --- Play
    void play(double seconds);
    double playSeconds() const { return playSeconds_; }
    int missionsFinished() const { return missionsFinished_; }

    // Whether `mission` (its level key) starting now brings an advert.
    bool dueFor(std::string_view mission) const;
    // `mission` starts now, with or without an advert before it.
    void missionStarted(std::string_view mission, bool withAdvert);
    // A mission ended, won or lost.
    void missionFinished();

    // `finished=4 play=412 lastAdvert=230 last="1-standard-4"@380`
    std::string describe() const;

  private:
    bool replay(std::string_view mission) const;

    int missionsFinished_ = 0;
    double playSeconds_ = 0.0;
    double lastShownAt_ = -1.0;  // play seconds at the last advert; below 0: none yet
    std::string lastMission_;
    double lastMissionAt_ = 0.0;  // play seconds at its start
};

}  // namespace rg

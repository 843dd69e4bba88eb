// SoundManager: the game's music and interface sounds, kept across every scene.
//
// It picks the music for the kind of scene loaded (the menu theme in the main menu, the mission
// theme at half volume in missions), obeys the player's "music" and "audio" options, and clicks
// whenever a button becomes the interface's selected object, with special sounds for a few
// buttons known by their object names. Its object carries the two sources it plays on and a
// listener; whichever of the three its object lacks when it is created, it adds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PersistentSingleton.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

namespace rg {

class Scene;

// The kind of scene loaded, by build position: 1 the main menu, 0 the start-up scene, any other
// a mission.
enum class SoundState : std::int32_t { MainMenu = 0, InGame = 1, NULL_STATE = 2 };

class SoundManager : public PersistentSingleton<SoundManager> {
  public:
    static constexpr float kEffectGuardSeconds = 0.3f;  // guarded effects closer than this are dropped
    static constexpr float kMoneyButtonVolume = 0.7f;   // the effects volume from "ButtonMore" on
    static constexpr float kMissionMusicVolume = 0.5f;

    Ref<AudioSource> efxSource;    // plays effects
    Ref<AudioSource> musicSource;  // plays music, looping
    // The kind of the loaded scene; MainMenu until the first scene is loaded.
    SoundState soundState = SoundState::MainMenu;
    bool isPlaying = false;        // the loaded scene's music has been started
    Ref<Button> theCurrentButton;  // the button the click rule last chose a sound for

    // The missions window's answer to "does the equipped rifle meet the selected mission's
    // requirements?", asked when "Start Button" is selected in the main menu. Empty (the default)
    // reads as not met. The window goes with its scene while this manager stays, so the handler
    // must hold a Ref to the window, never a raw pointer.
    std::function<bool()> areRequirementsMet;

    // --- Clips, loaded on creation by their resource paths (see SoundPaths.h); null if missing
    std::shared_ptr<AudioClip> menuMusic;
    std::shared_ptr<AudioClip> cityMusic;  // the mission theme
    std::shared_ptr<AudioClip> buttonClick;
    std::shared_ptr<AudioClip> moneySound;        // "ButtonMore" and purchases
    std::shared_ptr<AudioClip> afterStartMenu;    // a mission started from the menu
    std::shared_ptr<AudioClip> afterStartIngame;  // "Start Button" inside a mission
    std::shared_ptr<AudioClip> zoomSound;
    std::shared_ptr<AudioClip> carHitBuilding;
    std::shared_ptr<AudioClip> bulletFleshHit;
    std::shared_ptr<AudioClip> gameWin;
    std::shared_ptr<AudioClip> gameLose;
    std::shared_ptr<AudioClip> bulletFly;

    // --- Effects (each silent while "audio" is not 1)
    // Plays the clip on the effects source unless a guarded effect played less than 0.3 s ago
    // (counted in real time, so a held game still clicks); a dropped request changes nothing.
    void PlaySfx(std::shared_ptr<AudioClip> clip);
    // Puts the clip on the effects source and plays it, with no guard.
    void PlaySfxRaw(std::shared_ptr<AudioClip> clip);
    // Plays the clip once over whatever the effects source is playing.
    void PlaySFXOneShot(std::shared_ptr<AudioClip> clip);
    // The car-hit sound, once over whatever plays.
    void playCarHit();
    // A routine for the caller to start (startRoutine): after `delay` seconds of game time it
    // stops the effects source.
    Routine StopEfxSource(float delay);

    // --- Music
    // While "music" is 1: puts the clip on the music source and plays it from its start.
    void SceneMusic(std::shared_ptr<AudioClip> clip);
    // Stops the music and every effect.
    void StopPlayingAll();

    // --- The click rule: the sound for the button now selected (nothing if it is no button).
    void OnClickedButton();

    // --- Engine hooks
    void update() override;  // music, listener and clicks, once a frame
    // `state=MainMenu isPlaying=true music="InGame Sounds/MainMenu" musicPlaying=true
    //  musicVolume=1 effects="UI_Sounds/sfx_click button" effectsVolume=0.7`
    std::string describe() const override;

  protected:
    void onSingletonAwake() override;

  private:
    void loadClips();
    void sceneWasLoaded(const Scene& scene);
    void switchMusic();
    void followListener();
    void startSceneMusic();
    void detectClick();
    void startButtonInMenu();

    Ref<GameObject> lastSelectedObject;  // the selected object seen on the previous frame
    float effectTimer = 0;               // real seconds since the last guarded effect
    Ref<AudioListener> ownListener;      // the listener on this object
};

}  // namespace rg

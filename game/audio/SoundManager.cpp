/*
 * Plays the game's music and effects through two audio sources, both obeying the player's options.
 * Loading a scene sets the sound state and clears isPlaying; the next update then picks that
 * scene's music once and sets it off. Each update also follows the music option, switches this
 * object's listener by state, and turns a newly selected button into a click sound. Effects sent
 * through PlaySfx share one timer, so those that come too close together are dropped.
 */
#include "game/audio/SoundManager.h"

#include <cstdio>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/control/GlobalGameController.h"
#include "game/sounds/SoundPaths.h"

namespace rg {
namespace {

constexpr int kMainMenuBuildIndex = 1;
constexpr int kStartUpBuildIndex = 0;

// The player's options; an absent key reads as 0 (off).
bool musicOn() {
    // Read from the store at each call, so a changed option takes effect without telling this
    // class.
    return Settings::instance().getInt("music") == 1;
}
bool effectsOn() {
    return Settings::instance().getInt("audio") == 1;
}

const char* stateName(SoundState state) {
    switch (state) {
        case SoundState::MainMenu:
            return "MainMenu";
        case SoundState::InGame:
            return "InGame";
        case SoundState::NULL_STATE:
            return "NULL_STATE";
    }
    // Reached only by a value outside the three enumerators.
    return "?";
}

// The button chosen may have hidden its own window in the same frame: it still clicks.
GameObject* selectedObject() {
    const EventSystem* events = EventSystem::current();
    return events ? events->selectedGameObjectEvenIfInactive() : nullptr;
}

std::string clipPath(const AudioSource* source) {
    return source && source->clip() ? source->clip()->path() : std::string();
}

std::string number(float value) {
    // Room enough: the longest float in this format, such as -1.17549e-38, takes 12 characters and
    // the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

void SoundManager::onSingletonAwake() {
    // Sources already set are kept as they are; only a music source added here is made to loop by
    // this code.
    if (!efxSource) efxSource = &gameObject().addComponent<AudioSource>();
    if (!musicSource) {
        AudioSource& music = gameObject().addComponent<AudioSource>();
        music.setLoop(true);
        musicSource = &music;
    }
    if (!getComponent<AudioListener>()) gameObject().addComponent<AudioListener>();
    SceneManager::sceneLoaded().add([this](Scene& scene) { sceneWasLoaded(scene); }, this);
    loadClips();
    // Looked up after the step that adds a missing listener, so followListener has one to switch.
    ownListener = getComponent<AudioListener>();
}

void SoundManager::loadClips() {
    using namespace soundpaths;
    menuMusic = AudioClip::load(kMenuMusic);
    cityMusic = AudioClip::load(kMissionMusic);
    buttonClick = AudioClip::load(kButtonClick);
    moneySound = AudioClip::load(kCashRegister);
    afterStartMenu = AudioClip::load(kMenuStartJingle);
    afterStartIngame = AudioClip::load(kMissionStartJingle);
    zoomSound = AudioClip::load(kScopeZoom);
    carHitBuilding = AudioClip::load(kCarCrash);
    bulletFleshHit = AudioClip::load(kBulletFleshHit);
    gameWin = AudioClip::load(kWinSting);
    gameLose = AudioClip::load(kLoseSting);
    bulletFly = AudioClip::load(kFlyingBullet);
}

void SoundManager::sceneWasLoaded(const Scene& scene) {
    // Makes startSceneMusic choose again on the next update, even when the same scene is loaded
    // anew.
    isPlaying = false;
    if (scene.buildIndex() == kMainMenuBuildIndex) {
        soundState = SoundState::MainMenu;
    } else if (scene.buildIndex() == kStartUpBuildIndex) {
        soundState = SoundState::NULL_STATE;
    } else {
        // Any build index other than 0 and 1 counts as a mission.
        soundState = SoundState::InGame;
    }
}

// ---- Effects ----

void SoundManager::PlaySfx(std::shared_ptr<AudioClip> clip) {
    // An effect that comes before the timer has passed the guard is dropped, not queued. The timer
    // restarts only when an effect is really played, so refused calls do not lengthen the wait.
    if (effectTimer <= kEffectGuardSeconds || !effectsOn() || !efxSource) return;
    efxSource->setClip(std::move(clip));
    efxSource->play();
    effectTimer = 0;
}

void SoundManager::PlaySfxRaw(std::shared_ptr<AudioClip> clip) {
    // Neither checks nor restarts the guard timer, so it can follow another effect at once; it
    // still replaces the clip on the shared source.
    if (!effectsOn() || !efxSource) return;
    efxSource->setClip(std::move(clip));
    efxSource->play();
}

void SoundManager::PlaySFXOneShot(std::shared_ptr<AudioClip> clip) {
    if (effectsOn() && efxSource) efxSource->playOneShot(std::move(clip));
}

void SoundManager::playCarHit() {
    // Like every other effect it obeys the player's "audio" option.
    PlaySFXOneShot(carHitBuilding);
}

Routine SoundManager::StopEfxSource(float delay) {
    co_await seconds(delay);
    // The source is tested after the wait, as it may have gone meanwhile. This stops whatever the
    // source is playing by then, not just the effect that was playing when the routine began.
    if (efxSource) efxSource->stop();
}

// ---- Music ----

void SoundManager::SceneMusic(std::shared_ptr<AudioClip> clip) {
    // With music off the clip is not even set, so the source keeps its previous one.
    if (!musicOn() || !musicSource) return;
    musicSource->setClip(std::move(clip));
    musicSource->play();
}

void SoundManager::StopPlayingAll() {
    if (efxSource) efxSource->stop();
    if (musicSource) musicSource->stop();
}

// ---- Once a frame ----

void SoundManager::update() {
    // Runs before startSceneMusic, so a menu theme started here on a mission's first frame is
    // replaced by the mission's music in the same update.
    switchMusic();
    followListener();
    startSceneMusic();
    detectClick();
    // Real time: a message holding the game at a crawl must not hold the clicks back with it.
    effectTimer += Time::unscaledDeltaTime();
}

void SoundManager::switchMusic() {
    if (!musicSource) return;
    const bool wanted = Settings::instance().getInt("music") != 0;
    // The menu theme, whatever the scene: once a scene's music has been chosen, only the menu's
    // comes back when the player switches music on again.
    if (wanted && !musicSource->isPlaying()) SceneMusic(menuMusic);
    if (!wanted && musicSource->isPlaying()) musicSource->stop();
}

void SoundManager::followListener() {
    AudioListener* listener = ownListener.get();
    if (!listener) return;
    // Missions hear through their own camera's listener; the start-up scene keeps what it has.
    if (soundState == SoundState::InGame) listener->setEnabled(false);
    if (soundState == SoundState::MainMenu) listener->setEnabled(true);
}

void SoundManager::startSceneMusic() {
    // isPlaying means the scene's music has been chosen, not that it is heard: it is set even when
    // the music option is off and SceneMusic did nothing. Switching music on later is therefore
    // left to switchMusic.
    if (isPlaying || soundState == SoundState::NULL_STATE || !musicSource) return;
    musicSource->setVolume(1.f);
    SceneMusic(menuMusic);
    isPlaying = true;
    if (soundState == SoundState::InGame) {
        // In a mission the menu theme set just above gives way at once to the mission's music, at
        // its own volume.
        musicSource->setVolume(kMissionMusicVolume);
        SceneMusic(cityMusic);
    }
}

void SoundManager::detectClick() {
    GameObject* selected = selectedObject();
    // A button that stays selected clicks once, not every frame. Losing the selection does not
    // clear the remembered object.
    if (!selected || selected == lastSelectedObject.get()) return;
    if (selected->getComponent<Button>()) OnClickedButton();
    // Remembered even when it is no button, so moving from a button to another object and back
    // clicks again.
    lastSelectedObject = selected;
}

// ---- The click rule ----

void SoundManager::OnClickedButton() {
    // Reads the selection afresh instead of taking it from detectClick, so a direct call works too
    // and does nothing unless a button is selected.
    GameObject* selected = selectedObject();
    Button* button = selected ? selected->getComponent<Button>() : nullptr;
    if (!button) return;
    theCurrentButton = button;
    const std::string_view name = selected->name();

    // The names are tested together with the state. In the start-up scene "ButtonMore" and "Start
    // Button" match no special case and fall through to the plain click.
    if (name == "ButtonMore" && soundState != SoundState::NULL_STATE) {
        if (efxSource) efxSource->setVolume(kMoneyButtonVolume);
        PlaySfx(moneySound);
    } else if (name == "Start Button" && soundState == SoundState::MainMenu) {
        startButtonInMenu();
    } else if (name == "ButtonShoot" || name == "ButtonZoom") {
        // The mission's fire and scope buttons have sounds of their own.
    } else if (name == "Start Button" && soundState == SoundState::InGame) {
        PlaySfx(afterStartIngame);
    } else {
        PlaySfx(buttonClick);
    }
}

void SoundManager::startButtonInMenu() {
    GlobalGameController& controller = GlobalGameController::Instance();
    // A level that cannot start leaves the button silent, without even the plain click.
    if (!controller.isLevelStartable()) return;
    const bool carMission = controller.selectedLevel && controller.selectedLevel->isCarLevel;
    // A car mission skips the requirements. For others an unset areRequirementsMet counts as not
    // met, and testing it first keeps it from being called while unset.
    if (carMission || (areRequirementsMet && areRequirementsMet())) PlaySfx(afterStartMenu);
}

std::string SoundManager::describe() const {
    const AudioSource* music = musicSource.get();
    const AudioSource* effects = efxSource.get();
    std::string text =
        std::string("state=") + stateName(soundState) + (isPlaying ? " isPlaying=true" : " isPlaying=false");
    text += " music=\"" + clipPath(music) + "\"";
    text += music && music->isPlaying() ? " musicPlaying=true" : " musicPlaying=false";
    text += " musicVolume=" + number(music ? music->volume() : 0.f);
    text += " effects=\"" + clipPath(effects) + "\"";
    text += " effectsVolume=" + number(effects ? effects->volume() : 0.f);
    return text;
}

}  // namespace rg

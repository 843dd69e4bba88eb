/*
 * Plays clips through an AudioSource on the simulated backend and checks both sides: what the
 * source reports and what the backend recorded. Time moves only when a test runs frames, so clip
 * ends can be placed exactly between two checks. The backend's history lists sounds in the order
 * they were started, and the tests index it on that basis. The click lasts 0.25 s and the theme 2
 * s, which explains most of the waiting times.
 */
#include "tests/engine/audio/AudioFixture.h"

namespace rg {
namespace {

using AudioSources = testing::AudioFixture;
using End = SimulatedAudioBackend::End;

TEST_F(AudioSources, NonLoopingClipEndsAfterItsLength) {
    source.setClip(AudioClip::load("Sounds/click"));
    source.play();
    EXPECT_TRUE(source.isPlaying());
    runFor(0.2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2f, 1e-3f);
    runFor(0.1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.f);
    ASSERT_EQ(backend().history().size(), 1u);
    const auto& record = backend().history()[0];
    EXPECT_EQ(record.clipPath, "Sounds/click");
    EXPECT_EQ(record.end, End::Ended);
    // The recorded span must match the clip's length, not the 0.3 s at which the test looks.
    EXPECT_NEAR(record.endedAt - record.startedAt, 0.25, 1e-6);
}

TEST_F(AudioSources, LoopingMusicNeverEnds) {
    source.setClip(AudioClip::load("Sounds/theme"));
    source.setLoop(true);
    source.play();
    runFor(21.0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(backend().isPlayingClip("Sounds/theme"));
    EXPECT_NEAR(source.time(), 1.f, 1e-3f);  // ten and a half passes of two seconds
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    // A sound cut short is recorded as Stopped, one that ran out as Ended.
    EXPECT_EQ(backend().history().back().end, End::Stopped);
}

// History index 0 is the theme, 1 the first click and 2 the second. A one-shot's volume is the
// source volume times its own scale: 0.8 * 0.5 = 0.4, and 0.8 when no scale is given.
TEST_F(AudioSources, OneShotsOverlapEachOtherAndTheClip) {
    auto click = AudioClip::load("Sounds/click");
    source.setClip(AudioClip::load("Sounds/theme"));
    source.setVolume(0.8f);
    source.play();
    source.playOneShot(click, 0.5f);
    runFor(0.1);
    source.playOneShot(click);
    EXPECT_EQ(backend().startCount("Sounds/click"), 2);
    EXPECT_EQ(backend().playing().size(), 3u);
    EXPECT_NEAR(backend().history()[1].volume, 0.4f, 1e-6f);
    EXPECT_NEAR(backend().history()[2].volume, 0.8f, 1e-6f);
    // This reaches 0.4 s; the clicks, started at 0 and 0.1 s, run out at 0.25 and 0.35 s.
    runFor(0.3);
    EXPECT_EQ(backend().playing().size(), 1u);  // both clicks ran out, the theme plays on
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSources, PlayRestartsTheClipButLeavesOneShots) {
    auto click = AudioClip::load("Sounds/click");
    source.setClip(AudioClip::load("Sounds/theme"));
    source.play();
    source.playOneShot(click);
    runFor(0.1);
    source.play();
    const auto& history = backend().history();
    // Theme, click, then the theme again: a restart adds a new record and closes the old one as
    // Stopped.
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].end, End::Stopped);
    EXPECT_EQ(history[1].end, End::StillPlaying);
    EXPECT_EQ(source.time(), 0.f);
}

TEST_F(AudioSources, StopSilencesTheClipAndEveryOneShot) {
    source.setClip(AudioClip::load("Sounds/theme"));
    source.play();
    source.playOneShot(AudioClip::load("Sounds/click"));
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(backend().playing().empty());
}

TEST_F(AudioSources, VolumeAppliesToWhatPlaysAndIsClamped) {
    source.setClip(AudioClip::load("Sounds/theme"));
    source.play();
    source.playOneShot(AudioClip::load("Sounds/click"), 0.5f);
    source.setVolume(0.7f);
    EXPECT_FLOAT_EQ(backend().history()[0].volume, 0.7f);
    EXPECT_FLOAT_EQ(backend().history()[1].volume, 0.35f);
    source.setVolume(3.f);
    EXPECT_EQ(source.volume(), 1.f);
    source.setVolume(-1.f);
    EXPECT_EQ(source.volume(), 0.f);
}

TEST_F(AudioSources, DeactivatingStopsAndInactiveSourcesDoNotPlay) {
    source.setClip(AudioClip::load("Sounds/theme"));
    source.setLoop(true);
    source.play();
    speaker.setActive(false);
    EXPECT_FALSE(source.isPlaying());
    // On an inactive object both kinds of play are ignored, not held back for later.
    source.play();
    source.playOneShot(AudioClip::load("Sounds/click"));
    EXPECT_TRUE(backend().playing().empty());
}

TEST_F(AudioSources, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    GameObject& other = createGameObject("Jingle");
    // Deactivated before the source is added, so the clip and the flag are both set before the
    // source is first enabled.
    other.setActive(false);
    AudioSource& jingle = other.addComponent<AudioSource>();
    jingle.setClip(AudioClip::load("Sounds/click"));
    jingle.setPlayOnAwake(true);
    EXPECT_EQ(backend().startCount("Sounds/click"), 0);
    other.setActive(true);
    EXPECT_TRUE(jingle.isPlaying());
    other.setActive(false);
    other.setActive(true);
    EXPECT_EQ(backend().startCount("Sounds/click"), 2);
}

// The listener's state shows in the backend's master volume, which the test reads after running a
// frame. Disabling the listener mutes the output without stopping the source.
TEST_F(AudioSources, WithoutAnEnabledListenerNothingIsHeard) {
    source.setClip(AudioClip::load("Sounds/theme"));
    source.play();
    run.step();
    EXPECT_EQ(backend().masterVolume(), 1.f);
    listenerObject.getComponent<AudioListener>()->setEnabled(false);
    run.step();
    EXPECT_EQ(backend().masterVolume(), 0.f);
    EXPECT_TRUE(source.isPlaying());  // still playing, only unheard
    listenerObject.getComponent<AudioListener>()->setEnabled(true);
    AudioListener::setVolume(0.5f);
    run.step();
    EXPECT_EQ(backend().masterVolume(), 0.5f);
}

// The paused second does not count: the click has played 0.1 s before it and 0.2 s at the second
// check, and ends before 0.3 s.
TEST_F(AudioSources, PausedListenerHoldsEverySound) {
    source.setClip(AudioClip::load("Sounds/click"));
    source.play();
    runFor(0.1);
    AudioListener::setPaused(true);
    runFor(1.0);
    EXPECT_TRUE(source.isPlaying());
    AudioListener::setPaused(false);
    runFor(0.1);
    EXPECT_TRUE(source.isPlaying());
    runFor(0.1);
    EXPECT_FALSE(source.isPlaying());
}

// At this scale 0.3 s of frames is only 0.0003 s of game time, so the click could not end if it
// followed the game clock.
TEST_F(AudioSources, SoundKeepsRealTimeWhateverTheGameSpeed) {
    source.setClip(AudioClip::load("Sounds/click"));
    Time::setTimeScale(0.001f);
    source.play();
    runFor(0.3);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSources, DestroyedSourceStopsItsSound) {
    source.setClip(AudioClip::load("Sounds/theme"));
    source.setLoop(true);
    source.play();
    destroy(speaker);
    // A frame runs before the check, so the sound has to be gone by the end of it. The speaker and
    // source references are not used after destroy.
    run.step();
    EXPECT_TRUE(backend().playing().empty());
}

}  // namespace
}  // namespace rg

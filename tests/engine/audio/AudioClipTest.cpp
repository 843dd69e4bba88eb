/*
 * Loads the tones written by the fixture and checks what AudioClip reports about them, then checks
 * that missing and damaged data give no clip but leave a message. The expected lengths and rates
 * come from the arguments the fixture passes to its tone writers.
 */
#include "tests/engine/audio/AudioFixture.h"

#include "engine/core/LogCapture.h"

namespace rg {
namespace {

using AudioClips = testing::AudioFixture;

// Paths carry no file extension. The click has 2000 frames at 8000 Hz, which gives 0.25 s.
TEST_F(AudioClips, LoadByResourcePathWithTheirLength) {
    std::shared_ptr<AudioClip> click = AudioClip::load("Sounds/click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->path(), "Sounds/click");
    EXPECT_FLOAT_EQ(click->length(), 0.25f);
    EXPECT_EQ(click->frequency(), 8000);
    EXPECT_EQ(click->channels(), 1);

    std::shared_ptr<AudioClip> theme = Resources::load<AudioClip>("Sounds/theme");
    ASSERT_TRUE(theme);
    EXPECT_FLOAT_EQ(theme->length(), 2.f);
    EXPECT_EQ(theme->channels(), 2);
    EXPECT_EQ(AudioClip::load("Sounds/theme"), theme);  // one shared clip per path

    std::shared_ptr<AudioClip> roar = AudioClip::load("Sounds/roar");
    ASSERT_TRUE(roar);
    EXPECT_EQ(roar->format(), AudioClip::Format::Ogg);
    EXPECT_NEAR(roar->length(), 1.5f, 1e-4f);
    EXPECT_EQ(roar->frequency(), 22050);
}

TEST_F(AudioClips, MissingOrUnreadableFilesLoadNothing) {
    log::LogCapture capture;
    EXPECT_EQ(AudioClip::load("Sounds/none"), nullptr);
    EXPECT_EQ(AudioClip::load("Sounds/broken"), nullptr);
    EXPECT_TRUE(capture.contains("Sounds/none"));
    EXPECT_TRUE(capture.contains("broken.wav"));

    std::string error;
    // Starts with the marker of a real Ogg page, so recognising the format is not enough; decoding
    // has to fail too.
    EXPECT_FALSE(AudioClip::fromBytes("x", "OggS but not really", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(AudioClip::fromBytes("x", "", error));
}

}  // namespace
}  // namespace rg

/*
 * Tests sound at three depths: the mixer alone, sample by sample; sources playing inside an app,
 * through a recording and the audio clock; and clips imported from a recipe that a shell script
 * has baked into a WAV file. The middle tests advance the app's time, so they need neither an
 * audio device nor real waiting.
 */
#include "engine/audio/audio.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;
using testing::ThrowsMessage;

// 3277 / 32768 is 0.1 of full scale, so the expected values below can be written in tenths.
constexpr std::int16_t tenth = 3277;

TEST(AudioMixer, MakesTheExpectedSamples) {
    const AudioClip ramp({0, tenth, 2 * tenth, 3 * tenth});
    // At half pitch the mixer reads between two samples, which gives the steps of 0.5; at double
    // pitch it skips every second one. Two one-shots and one plain voice add up to three times the
    // ramp, while two plain voices of the same source count as one.
    const struct {
        const char* name;
        std::vector<AudioMixer::Voice> voices;
        std::vector<float> tenths;
    } cases[] = {
        {"half volume", {{.settings = {.volume = 0.5f}}}, {0, 0.5, 1, 1.5, 0, 0}},
        {"double pitch", {{.settings = {.pitch = 2}}}, {0, 2, 0, 0, 0, 0}},
        {"half pitch", {{.settings = {.pitch = 0.5f}}}, {0, 0.5, 1, 1.5, 2, 2.5}},
        {"loop", {{.loops = true}}, {0, 1, 2, 3, 0, 1}},
        {"scheduled", {{.startTime = 3.0 / audioSampleRate}}, {0, 0, 0, 0, 1, 2}},
        {"one-shots overlap", {{.isOneShot = true}, {.isOneShot = true}, {}}, {0, 3, 6, 9, 0, 0}},
        {"a source's clip replaces itself", {{}, {}}, {0, 1, 2, 3, 0, 0}},
    };
    for (const auto& test : cases) {
        AudioMixer mixer;
        // Taken by value, because the table is const and the clip is filled in here.
        for (AudioMixer::Voice voice : test.voices) {
            voice.clip = &ramp;
            mixer.Start(voice);
        }
        std::vector<float> samples(6);
        // Mixing in blocks of 2 and 4 samples shows that a voice keeps its place between calls.
        // The scheduled start at sample 3 falls inside the second block.
        mixer.Mix(std::span(samples).first(2));
        mixer.Mix(std::span(samples).subspan(2));
        for (float& sample : samples) sample *= 10;
        EXPECT_THAT(samples, Pointwise(FloatNear(0.01f), test.tenths)) << test.name;
    }
}

TEST(AudioSource, ManyLoudSoundsAtOnceKeepTheirWaveShape) {
    std::vector<std::int16_t> sine;
    sine.reserve(audioSampleRate / 10);
    for (int i = 0; i < audioSampleRate / 10; ++i) sine.push_back(static_cast<std::int16_t>(30000 * std::sin(i * 0.1)));
    const AudioClip clip(sine);
    TestApp app;
    AudioSource& source = Scenes::Create("Speaker").Add<AudioSource>();
    // Fifty copies with a peak of 30000 / 32768, about 0.92, would add up to about 46 if nothing
    // held them down.
    for (int i = 0; i < 50; ++i) source.PlayOneShot(&clip);

    Audio::StartRecording();
    app.RunFor(0.1);
    const std::vector<float> mix = Audio::StopRecording();
    ASSERT_EQ(mix.size(), sine.size());
    EXPECT_LT(std::ranges::max(mix), 1);
    // The mix must follow the sine at a peak of 0.95, where hard clipping would flatten it. The
    // first 100 samples are not compared with the shape. The size check above keeps the index
    // within both lists.
    for (std::size_t i = 100; i < mix.size(); ++i) ASSERT_NEAR(mix[i], sine[i] / 30000.0 * 0.95, 0.15) << i;
}

TEST(AudioSource, PlaysInRealTimeWithoutADeviceAndStopsWithItsObject) {
    const AudioClip clip(std::vector<std::int16_t>(audioSampleRate / 10));
    TestApp app;
    // With game time stopped, progress can come from real time alone.
    Time::setTimeScale(0);
    AudioSource& source = Scenes::Create("Speaker").Add<AudioSource>();
    source.setClip(&clip);
    source.PlayDelayed(0.1f);
    // Half pitch stretches the 0.1 second clip to 0.2. With the delay of 0.1 it ends at 0.3,
    // between the two checks at 0.28 and 0.32.
    source.setPitch(0.5f);
    app.RunFor(0.28);
    EXPECT_TRUE(source.isPlaying());
    app.RunFor(0.04);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(Audio::clock(), 0.32, 1e-4);

    // Kept because the source is gone by the time the mixer is asked.
    const int id = source.instanceId();
    source.Play();
    source.object().Destroy();
    app.RunFrames();
    EXPECT_FALSE(Audio::mixer().IsPlaying(id));
}

TEST(AudioClip, IsBakedFromALayeredRecipeAndADamagedFileIsRefused) {
    const TemporaryFolder folder;
    const std::filesystem::path recipe = folder.path() / "Zap.sox";
    const std::filesystem::path wav = folder.path() / "Zap.wav";
    // The temporary stream closes at the end of this statement, so the recipe is on disk before
    // the script reads it. The longer layer sets the duration of 0.25, and a peak of -6 dB is an
    // amplitude of about 0.5.
    std::ofstream(recipe) << "synth 0.1 square 900-200  # tone\nsynth 0.25 whitenoise\nmix lowpass 4000\npeak -6";
    const std::filesystem::path bake = DefaultContentFolder().parent_path() / "cmake/bake_sound.sh";
    ASSERT_EQ(std::system(fmt::format("'{}' '{}' '{}'", bake.c_str(), recipe.c_str(), wav.c_str()).c_str()), 0);

    const auto asset = AudioClip::Import(recipe, folder.path());
    const auto& clip = dynamic_cast<const AudioClip&>(*asset);
    EXPECT_NEAR(clip.duration(), 0.25, 1e-3);
    const auto [lowest, highest] = std::ranges::minmax(clip.samples());
    // The samples are promoted to int before the sign changes, so even -32768 can be negated.
    EXPECT_NEAR(std::max<int>(-lowest, highest) / 32768.0, 0.5, 0.01);

    // Cutting the baked file makes the import of the recipe fail, and the error must name the
    // recipe.
    std::filesystem::resize_file(wav, 1000);
    EXPECT_THAT([&] { AudioClip::Import(recipe, folder.path()); }, ThrowsMessage<ContentError>(HasSubstr("Zap.sox")));
}

}  // namespace
}  // namespace Corvane::Testing

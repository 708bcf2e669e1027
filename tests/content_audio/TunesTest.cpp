// The tunes as a player decodes them: the right length and format, unclipped, and looping without a
// click.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {
constexpr int seamLimit =
    2000; // about -24 dBFS: a step this large between last and first frame clicks
constexpr int musicPeak = 20675; // -4 dBFS: the effects need room on top of the music

struct Tune {
    int rate = 0;
    int channels = 0;
    std::vector<short> samples; // interleaved
};

Tune decode(const std::string& path) {
    Tune tune;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return tune;
    vorbis_info* info = ov_info(&file, -1);
    tune.rate = int(info->rate);
    tune.channels = info->channels;
    char buffer[8192];
    int section = 0;
    long got;
    while ((got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
        const short* data = reinterpret_cast<const short*>(buffer);
        tune.samples.insert(tune.samples.end(), data, data + got / 2);
    }
    ov_clear(&file);
    return tune;
}
// Root mean square of the interleaved samples from frame first, count frames long.
double rms(const std::vector<short>& samples, size_t first, size_t count) {
    double sum = 0;
    for (size_t i = 2 * first; i < 2 * (first + count); ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(2 * count));
}
} // namespace

class TuneFile : public ::testing::TestWithParam<const char*> {};

TEST_P(TuneFile, LoopsCleanlyAtTheMixerRate) {
    Tune tune = decode(std::string("./music/") + GetParam() + ".ogg");
    ASSERT_EQ(tune.channels, 2);
    EXPECT_EQ(tune.rate, 11025);
    size_t frames = tune.samples.size() / 2;
    double seconds = double(frames) / tune.rate;
    EXPECT_GE(seconds, 30.0);
    EXPECT_LE(seconds, 90.0);
    int peak = 0;
    for (short s : tune.samples)
        peak = std::max(peak, std::abs(int(s)));
    EXPECT_LT(peak, 32767) << "the decoded tune clips";
    EXPECT_LE(peak, musicPeak) << "no room left for the effects";
    for (int channel = 0; channel < 2; ++channel) {
        int last = tune.samples[2 * (frames - 1) + channel], first = tune.samples[channel];
        EXPECT_LE(std::abs(last - first), seamLimit) << "channel " << channel;
    }
    // No gap at the loop point: the music plays on through its last and first quarter second.
    size_t quarter = size_t(tune.rate / 4);
    double whole = rms(tune.samples, 0, frames);
    EXPECT_GT(rms(tune.samples, 0, quarter), whole / 4);
    EXPECT_GT(rms(tune.samples, frames - quarter, quarter), whole / 4);
}

INSTANTIATE_TEST_SUITE_P(AllTunes, TuneFile,
                         ::testing::Values("title", "game1", "game2", "oldman", "stage"),
                         [](const auto& info) { return std::string(info.param); });

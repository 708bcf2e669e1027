// The sound effects as the mixer holds them: short, clear of clipping, silent at both ends.
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "MixerFixture.h"

namespace {
constexpr int frameRate = 11025;
constexpr int headroomPeak = 16800; // -6 dBFS and a little: a few effects together stay unclipped
constexpr int edgeLimit = 80;       // further from silence than this at either end, it clicks

struct EffectCase {
    const char* file;
    double minSeconds;
    double maxSeconds;
};

void PrintTo(const EffectCase& effect, std::ostream* out) {
    *out << effect.file;
}

// The bridge sound lasts about as long as the bridge unrolls: 17 to 30 frames of 40 ms.
const EffectCase effectCases[] = {
    {"rotate", 0.03, 0.25}, {"drop", 0.04, 0.3},    {"pickup", 0.04, 0.3},
    {"error", 0.15, 0.6},   {"menu", 0.01, 0.12},   {"select", 0.08, 0.4},
    {"bridge", 0.6, 1.2},   {"stageend", 0.8, 2.5}, {"elf", 0.3, 1.2},
};

// The left channel of a chunk converted to the mixer's format (16-bit stereo).
std::vector<int> leftChannel(const char* name) {
    std::string path = std::string("./sounds/") + name + ".wav";
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    std::vector<int> out;
    if (!chunk) return out;
    const Sint16* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    for (Uint32 i = 0; i + 1 < chunk->alen / 2; i += 2)
        out.push_back(samples[i]);
    Mix_FreeChunk(chunk);
    return out;
}

int peakOf(const std::vector<int>& samples) {
    int peak = 0;
    for (int s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}
} // namespace

class EffectFile : public MixerFixture, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectFile, IsShortUnclippedAndSilentAtItsEnds) {
    const EffectCase& effect = GetParam();
    std::vector<int> samples = leftChannel(effect.file);
    ASSERT_FALSE(samples.empty()) << effect.file;
    double seconds = double(samples.size()) / frameRate;
    EXPECT_GE(seconds, effect.minSeconds);
    EXPECT_LE(seconds, effect.maxSeconds);
    EXPECT_LE(peakOf(samples), headroomPeak);
    EXPECT_GT(peakOf(samples), headroomPeak / 2) << "not left quiet";
    EXPECT_LE(std::abs(samples.front()), edgeLimit);
    EXPECT_LE(std::abs(samples.back()), edgeLimit);
}

INSTANTIATE_TEST_SUITE_P(AllEffects, EffectFile, ::testing::ValuesIn(effectCases),
                         [](const auto& info) { return std::string(info.param.file); });

// A solving drop starts drop.wav and stageend.wav on the same frame; together they must not clip.
TEST_F(MixerFixture, SolvingDropAndFanfareTogetherStayBelowFullScale) {
    std::vector<int> drop = leftChannel("drop"), fanfare = leftChannel("stageend");
    ASSERT_FALSE(drop.empty() || fanfare.empty());
    int peak = 0;
    for (size_t i = 0; i < std::max(drop.size(), fanfare.size()); ++i) {
        int sum = (i < drop.size() ? drop[i] : 0) + (i < fanfare.size() ? fanfare[i] : 0);
        peak = std::max(peak, std::abs(sum));
    }
    EXPECT_LT(peak, 32767 * 9 / 10);
}

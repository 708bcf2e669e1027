// Every sound and tune of the run directory loads through the game's own loaders.
#include "MixerFixture.h"
#include "app/Assets.h"
#include "app/GameContext.h"

using AudioLoaders = MixerFixture;

TEST_F(AudioLoaders, FillEveryEntryOfBothTables) {
    loadSounds();
    loadMusic();
    for (int i = 0; i < soundCount; ++i)
        EXPECT_NE(gameContext.sounds[i], nullptr) << "sound entry " << i;
    for (int i = 0; i < musicCount; ++i)
        EXPECT_NE(gameContext.music[i], nullptr) << "music entry " << i;
    // The two rotate entries are separate chunks, so freeing one leaves the other intact.
    EXPECT_NE(gameContext.sounds[0], gameContext.sounds[2]);
    Mix_CloseAudio();
    releaseSoundsAndMusic();
    ASSERT_EQ(Mix_OpenAudio(11025, AUDIO_S16LSB, 2, 64), 0); // TearDown closes it again
}

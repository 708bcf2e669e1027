// Where each sound effect and tune sits in the shared sound and music tables (see Assets.cpp).
#pragma once

enum SoundId : int {
    SoundRotate = 0,   // rotate.wav, for turns
    SoundDrop = 1,     // drop.wav
    SoundMirror = 2,   // rotate.wav loaded a second time, for mirrors
    SoundPickup = 3,   // pickup.wav
    SoundError = 4,    // error.wav: a refused move or password
    SoundMenu = 5,     // menu.wav: every accepted cursor move
    SoundSelect = 6,   // select.wav: a choice or a typed letter
    SoundBridge = 7,   // bridge.wav
    SoundStageEnd = 8, // stageend.wav
    SoundFairy = 9,    // elf.wav
};

enum TuneId : int {
    TuneTitle = 0,  // title.ogg
    TuneGame1 = 1,  // game1.ogg
    TuneGame2 = 2,  // game2.ogg
    TuneOldMan = 3, // oldman.ogg
    TuneStage = 4,  // stage.ogg, the overworld walk
};

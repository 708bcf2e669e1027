// Texts of the options screen's switch lines and volume line.
#include "menus/OptionsLines.h"

std::string soundLine(bool soundOn) {
    return soundOn ? "SOUND: ON" : "SOUND: OFF";
}
std::string musicLine(bool musicOn) {
    return musicOn ? "MUSIC: ON" : "MUSIC: OFF";
}

std::string volumeLine(int32_t volume) {
    return "VOLUME: " + std::to_string(volume * 100 / 128) + "%";
}

// Writes the two room packs the game ships, made by the game's own room maker:
// rooms/easy.txt (36 rooms at difficulty 2) and rooms/hard.txt (36 at difficulty 4).
// Usage: make_roompacks RUN_DIR
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "ContentFile.h"

#include "puzzle/maker/MadePack.h"

namespace {

struct ShippedPack {
    const char* name;
    int difficulty;
};

constexpr ShippedPack shippedPacks[] = {{"easy", 2}, {"hard", 4}};
constexpr uint64_t shippedSeed = 2027;
constexpr int shippedRooms = 36;

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_roompacks RUN_DIR\n");
        return 2;
    }
    std::string dir = std::string(argv[1]) + "/rooms";
    mkdir(dir.c_str(), 0755);
    for (const ShippedPack& shipped : shippedPacks) {
        MadePack pack = makeRoomPack(shippedSeed, shipped.difficulty, shippedRooms);
        for (const std::string& fault : pack.faults)
            std::fprintf(stderr, "make_roompacks: %s: %s\n", shipped.name, fault.c_str());
        std::string path = dir + "/" + shipped.name + ".txt";
        if (!pack.faults.empty() || !writeContentFile(path, pack.text)) {
            std::fprintf(stderr, "make_roompacks: could not make %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

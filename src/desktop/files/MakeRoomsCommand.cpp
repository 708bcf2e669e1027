// Reading the room maker's four options, each value checked whole.
#include "desktop/files/MakeRoomsCommand.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

// Turns a command line that holds --make-rooms into a checked MakeRoomsCommand. The words are
// first split into pairs of name and value, then each pair is checked and stored, while a set of
// bits records which options came. The first thing wrong ends the reading with its message in
// `error`, so the other fields may be half filled then and count only when `error` is empty.
constexpr int mostRooms = 36, hardest = 5;

// A whole decimal number from 0 to `most`, nothing else (no sign, no spaces).
bool readNumber(const std::string& text, uint64_t most, uint64_t& value) {
    // Twenty digits are the length of 18446744073709551615, the largest seed. A longer word is
    // refused even if it only has leading zeros.
    if (text.empty() || text.size() > 20) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // strtoull tells of an overflow through errno, which it does not clear on success, so an old
    // ERANGE would refuse a good number.
    errno = 0;
    unsigned long long read = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE || read > most) return false;
    value = read;
    return true;
}

struct Option {
    std::string name, value;
};

// "--name value" and "--name=value" alike; false (with the error) for a lone word or a name
// without its value.
bool splitOptions(int argc, const char* const argv[], std::vector<Option>& options,
                  std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        if (word.rfind("--", 0) != 0) {
            error = "unexpected '" + word + "'";
            return false;
        }
        // Only the first '=' splits the word, so "--make-rooms=a=b" names the file a=b.
        size_t equals = word.find('=');
        if (equals != std::string::npos) {
            options.push_back({word.substr(0, equals), word.substr(equals + 1)});
        } else if (i + 1 < argc) {
            // The next word is the value whatever it looks like: "--count --seed" gives --count
            // the value "--seed", which is later refused as no number.
            options.push_back({word, argv[++i]});
        } else {
            error = "option '" + word + "' needs a value";
            return false;
        }
    }
    return true;
}

std::string applyOption(const Option& option, MakeRoomsCommand& command, unsigned& given) {
    uint64_t value = 0;
    if (option.name == "--make-rooms") {
        command.file = option.value;
        // Each option has its own bit: 1 file, 2 count, 4 seed, 8 difficulty. Giving an option
        // twice sets the same bit again, and the last value stands.
        given |= 1;
        return command.file.empty() ? "--make-rooms needs a file name" : "";
    }
    if (option.name == "--count") {
        given |= 2;
        // readNumber lets 0 through, so the lower limit of 1 is checked apart.
        if (!readNumber(option.value, mostRooms, value) || value == 0)
            return "--count must be a number from 1 to 36, not '" + option.value + "'";
        command.count = int(value);
    } else if (option.name == "--seed") {
        given |= 4;
        if (!readNumber(option.value, UINT64_MAX, value))
            return "--seed must be a whole number from 0 to 18446744073709551615, not '" +
                   option.value + "'";
        command.seed = value;
    } else if (option.name == "--difficulty") {
        given |= 8;
        if (!readNumber(option.value, hardest, value) || value == 0)
            return "--difficulty must be a number from 1 to 5, not '" + option.value + "'";
        command.difficulty = int(value);
    } else {
        return "unknown option '" + option.name + "' with --make-rooms";
    }
    return "";
}

} // namespace

MakeRoomsCommand parseMakeRoomsCommand(int argc, const char* const argv[]) {
    MakeRoomsCommand command;
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        if (word == "--make-rooms" || word.rfind("--make-rooms=", 0) == 0) command.asked = true;
    }
    // Without --make-rooms the other words are not looked at, so options meant for the game itself
    // raise no error here.
    if (!command.asked) return command;
    std::vector<Option> options;
    if (!splitOptions(argc, argv, options, command.error)) return command;
    unsigned given = 0;
    for (const Option& option : options) {
        command.error = applyOption(option, command, given);
        if (!command.error.empty()) return command;
    }
    // 15 is all four bits together; a line without --seed reaches only 11.
    if (given != 15) command.error = "--make-rooms needs --count, --seed and --difficulty";
    return command;
}

std::string makeRoomsUsage() {
    return "Usage: pentacove --make-rooms FILE --count N --seed S --difficulty D\n"
           "  writes a pack of N rooms (1 to 36), each proven solvable, made from the seed S\n"
           "  (0 to 18446744073709551615) at difficulty D (1 easiest to 5 hardest); the same\n"
           "  options make the same file on every machine\n";
}

// Running launchGame with a command line's words.
#include "support/LaunchWords.h"

#include "desktop/Launch.h"
#include "support/Harness.h"

// Runs launchGame on the words behind a program name, returning its status and leaving its
// standard output in output.
int launchWithWords(std::vector<std::string> words, std::string& output) {
    words.insert(words.begin(), "pentacove");
    std::vector<char*> argv;
    // Pointers are taken after the insert, which can move the strings.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int status = -1;
    output = captureStdout([&] { status = launchGame(int(words.size()), argv.data()); });
    return status;
}

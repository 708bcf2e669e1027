// An X server of a test's own (Xvfb on a display it picks), for what only a real window shows.
#pragma once
#include <sys/types.h>

#include <string>

struct XServer {
    pid_t pid = -1;
    std::string display; // ":N", empty when no server could be started
};

// Starts Xvfb with one screen (1024x768 unless given, "WxHx24") and waits until it takes
// connections (it writes its display's number then); an empty display when there is no Xvfb or
// it did not come up (the server, if any, is then ended).
XServer startXServer(const char* screen = "1024x768x24");
// Ends the server (kills it and reaps the process).
void stopXServer(XServer& server);

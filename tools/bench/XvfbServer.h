// A private X server (Xvfb, software rendering) for the window benchmark, stopped with it.
#pragma once
#include <sys/types.h>

#include <string>

class XvfbServer {
  public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Starts the server on a free display and waits until it takes clients.
    bool start();
    // ":N", the value for DISPLAY.
    const std::string& display() const { return name; }

  private:
    pid_t pid = -1;
    std::string name;
};

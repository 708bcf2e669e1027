// A throw-away copy of the game's run directory: links to its content, nothing of its settings.
#pragma once
#include <string>

// Makes a new directory from `pattern` (mkdtemp style) holding links to the content of the run
// directory `runDir` (graphics, sounds, music, levels, the font) and returns its path.
std::string makeRunDirCopy(const std::string& runDir, const char* pattern);

// Such a copy, made the working directory for the object's lifetime and removed with it, so
// that files a screen writes (settings.dat) never touch the real ones.
class WorkingRunDirCopy {
  public:
    WorkingRunDirCopy(const std::string& runDir, const char* pattern);
    ~WorkingRunDirCopy();
    WorkingRunDirCopy(const WorkingRunDirCopy&) = delete;
    WorkingRunDirCopy& operator=(const WorkingRunDirCopy&) = delete;
    const std::string& path() const { return dir; }

  private:
    std::string dir;
    std::string previousDir;
};

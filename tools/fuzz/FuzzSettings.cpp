// libFuzzer target: any bytes as ./settings.dat must read without a crash, and whatever is
// read must be written back as five well-formed lines.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "app/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (bool tv : {false, true}) {
        FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "r");
        if (!file) return 0;
        SettingsRecord record;
        readSettings(file, record, tv);
        fclose(file);
        char written[256] = {};
        FILE* out = fmemopen(written, sizeof written - 1, "w");
        writeSettings(out, record, tv);
        fclose(out);
        int lines = 0;
        for (const char* c = written; *c; ++c)
            lines += *c == '\n';
        if (lines != 5 || strncmp(written, "SoundOn=", 8) != 0) __builtin_trap();
    }
    return 0;
}

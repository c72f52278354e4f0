/*
 * Reads the memory size out of meminfo text, with 0 standing for unknown throughout.
 */
#include "app/services/device_memory.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace fq {

int MemTotalMb(const std::string& meminfo) {
    std::istringstream in(meminfo);
    std::string line;
    while (std::getline(in, line)) {
        long long kb = 0;
        // Lines that do not begin with the literal label convert nothing and are passed over;
        // 2048000 kB gives 2000 MB, 2047999 gives 1999.
        if (std::sscanf(line.c_str(), "MemTotal: %lld kB", &kb) == 1 && kb > 0)
            return static_cast<int>(kb / 1024);
    }
    return 0;
}

int SystemMemoryMb() {
    std::ifstream file("/proc/meminfo");
    if (!file)
        return 0;
    std::ostringstream text;
    text << file.rdbuf();
    return MemTotalMb(text.str());
}

int DeviceMemoryMb(int reported) {
    return reported > 0 ? reported : SystemMemoryMb();
}

} // namespace fq

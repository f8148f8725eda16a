#pragma once

#include <fstream>
#include <string>

namespace kelu::bench {

// The process's peak resident set so far, in MiB (VmHWM).
inline double peakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6)) / 1024.0;
    return 0;
}

} // namespace kelu::bench

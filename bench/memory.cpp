/*
 * Reads and resets the process's peak resident memory through Linux's /proc.
 */
#include "bench/memory.h"

#include <fstream>
#include <string>

namespace bench {

long PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel reports kibibytes: 204800 becomes 200.
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) / 1024;
    }
    // Also the answer where the file cannot be opened.
    return 0;
}

void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}

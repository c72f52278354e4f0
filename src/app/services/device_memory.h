#pragma once
// The device's system memory in MB, as the device tier and the advert rules read it.

#include <string>

namespace fq {

// MemTotal of a meminfo text in MB (kB / 1024, rounded down); 0 when it has none.
int MemTotalMb(const std::string& meminfo);
// The machine's memory from /proc/meminfo; 0 when it cannot be read.
int SystemMemoryMb();
// `reported` when set (above 0), else the machine's.
int DeviceMemoryMb(int reported);

} // namespace fq

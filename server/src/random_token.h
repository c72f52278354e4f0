#pragma once
// Secrets from the kernel's random source.

#include <string>

namespace velmont {

// `bytes` random bytes as lower-case hex. Throws std::runtime_error when no randomness is to be had.
std::string RandomHex(size_t bytes);

} // namespace velmont

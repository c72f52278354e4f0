/*
 * Fills a buffer from the kernel and returns it as hex, two characters for each byte asked for.
 */
#include "random_token.h"

#include "velmont/sha256.h"

#include <cerrno>
#include <stdexcept>
#include <sys/random.h>
#include <vector>

namespace velmont {

std::string RandomHex(size_t bytes) {
    std::vector<uint8_t> data(bytes);
    size_t filled = 0;
    while (filled < bytes) {
        const ssize_t got = getrandom(data.data() + filled, bytes - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error("no random source");
        }
        // A call may deliver fewer bytes than asked, so the loop goes on behind them.
        filled += static_cast<size_t>(got);
    }
    return ToHex(data.data(), data.size());
}

} // namespace velmont

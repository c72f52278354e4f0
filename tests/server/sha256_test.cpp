/*
 * Checks the SHA-256 code against known digests, first with whole inputs and then with one long
 * input passed to Update in pieces and ended by Finish. Results are compared as lower-case hex.
 */
#include "velmont/sha256.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Sha256, MatchesPublishedVectors) {
    struct Case {
        std::string input;
        const char* digest;
    };
    // The third input is 56 bytes long: with the end marker and the 8-byte length it needs 65, so
    // the padding spills into a second 64-byte block.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmno"
         "pqrs"
         "tnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(velmont::ToHex(velmont::Sha256Of(c.input)), c.digest) << '"' << c.input << '"';
}

TEST(Sha256, PiecesOfAnySizeGiveTheWholeDigest) {
    // A million 'a' fed in uneven pieces crosses every block boundary case.
    velmont::Sha256 hash;
    const std::string piece(997, 'a');
    size_t left = 1000000;
    // Sizes run 1, 2, up to 997 and then start again at 1. Two rounds take 995006 bytes; the third
    // goes up to 99, which leaves 44, and the minimum cuts the last piece to that.
    for (size_t size = 1; left > 0; size = size % 997 + 1) {
        const size_t take = std::min(size, left);
        hash.Update(piece.data(), take);
        left -= take;
    }
    EXPECT_EQ(velmont::ToHex(hash.Finish()),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

} // namespace

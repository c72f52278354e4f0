/*
 * Drives PrefsStore against real files in a temporary folder, covering loading, saving, recovery
 * from damage and the typed key-value calls. Most tests follow one path: load a store, change it,
 * save, then open a second store on the same path, so that what is checked came from disk and not
 * from memory. Damage is made by writing bytes straight to the file, and system call failures by
 * swapping functions in FileCalls. Across the tests three names matter: the main file, its .bak
 * copy, and the numbered .damaged files that bad contents are moved to.
 */
#include "engine/core/log.h"
#include "engine/io/prefs_store.h"
#include "engine/io/temp_folder.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

using namespace eng;
using eng::test::Slurp;
using eng::test::Spit;
using eng::test::TempFolder;
namespace fs = std::filesystem;
using Source = PrefsLoadReport::Source;

namespace {

// Goes through EncodePrefs, so the text has the layout and checksum that the store itself writes.
// The coins value tells afterwards which file was read.
std::string FileWith(int coins) {
    PrefValues values{{"coins", coins}, {"name", std::string("Ada")}};
    return EncodePrefs(values);
}

// A file whose checksum is right but whose values are not ours to read.
std::string SignedFile(const nlohmann::json& values) {
    // The sum covers the dumped values alone, not the whole file, and is written as eight
    // lower-case hex digits with leading zeros: 0x1a2b would become "crc32:00001a2b". With a
    // matching sum, a rejected load has to come from the values themselves.
    nlohmann::json file = {{"format", 1}, {"values", values}};
    file["checksum"] = fmt::format("crc32:{:08x}", Crc32(values.dump()));
    return file.dump();
}

// Counts error-level log messages from its construction on. The callback holds this object's
// address, so an instance must stay where it was created.
struct Errors {
    int count = 0;
    Subscription hook = Log::Written().Subscribe([this](const LogMessage& m) {
        if (m.level == LogLevel::Error)
            ++count;
    });
};

struct PrefsTest : ::testing::Test {
    // Must stay the first member: the two paths below are built from it in declaration order.
    TempFolder dir;
    fs::path file = dir / "prefs.json";
    fs::path bak = dir / "prefs.json.bak";
};

} // namespace

TEST_F(PrefsTest, LoadFaultTable) {
    const std::string good = FileWith(7);
    const std::string older = FileWith(5);
    struct Case {
        const char* name;
        std::optional<std::string> main, backup;
        Source source;
        int coins; // what the store holds afterwards; -1 for nothing
        std::vector<std::string> setAside;
    };
    std::string wrongSum = good;
    // Swaps eight characters for eight, leaving valid JSON whose stored checksum still belongs to
    // 7. This leans on the encoder's spacing after the colon; if the text were not found, replace
    // would throw.
    wrongSum.replace(wrongSum.find("\"int\": 7"), 8, "\"int\": 9");
    // A missing main file means a fresh start even when a backup exists, while a main file that is
    // there but unreadable, an empty one included, is set aside and the backup tried. The garbled
    // row passes its length of 5 because its first byte is a NUL, which would otherwise end the
    // string. The out-of-range row uses 3000000000, above the 32-bit maximum of 2147483647.
    const Case cases[] = {
        {"missing file", std::nullopt, std::nullopt, Source::Empty, -1, {}},
        {"missing file beside an old backup", std::nullopt, older, Source::Empty, -1, {}},
        {"good file", good, older, Source::File, 7, {}},
        {"empty file", "", std::nullopt, Source::Empty, -1, {"prefs.json.damaged-1"}},
        {"truncated", good.substr(0, good.size() / 2), older, Source::Backup, 5, {"prefs.json.damaged-1"}},
        {"garbled bytes",
         std::string("\x00\xff\x13{\"", 5) + good,
         older,
         Source::Backup,
         5,
         {"prefs.json.damaged-1"}},
        {"valid JSON, wrong shape", "[1,2,3]", older, Source::Backup, 5, {"prefs.json.damaged-1"}},
        {"checksum mismatch", wrongSum, older, Source::Backup, 5, {"prefs.json.damaged-1"}},
        {"int out of range",
         SignedFile({{"coins", {{"int", 3000000000LL}}}}),
         older,
         Source::Backup,
         5,
         {"prefs.json.damaged-1"}},
        {"unknown value type",
         SignedFile({{"coins", {{"bool", true}}}}),
         older,
         Source::Backup,
         5,
         {"prefs.json.damaged-1"}},
        {"both damaged",
         "{",
         "garbage",
         Source::Empty,
         -1,
         {"prefs.json.damaged-1", "prefs.json.bak.damaged-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per row keeps the numbering of set-aside files starting at 1.
        TempFolder local;
        const fs::path main = local / "prefs.json";
        if (c.main)
            Spit(main, *c.main);
        if (c.backup)
            Spit(local / "prefs.json.bak", *c.backup);

        PrefsStore store(main);
        const PrefsLoadReport report = store.Load();
        EXPECT_EQ(report.source, c.source);
        EXPECT_EQ(store.HasKey("coins"), c.coins >= 0);
        // The fallback is -1 too, so rows that expect nothing and rows that expect a number share
        // this check.
        EXPECT_EQ(store.GetInt("coins", -1), c.coins);
        // Stops here on a size mismatch, since the loop below indexes both lists.
        ASSERT_EQ(report.setAside.size(), c.setAside.size());
        for (size_t i = 0; i < c.setAside.size(); ++i)
            EXPECT_EQ(report.setAside[i], local / c.setAside[i]);
        // Set-aside files keep their bytes for whoever looks into it.
        if (!c.setAside.empty()) {
            // In the rows that set files aside, the first entry is the main file; a damaged backup
            // comes second.
            EXPECT_EQ(Slurp(local / c.setAside[0]), *c.main);
        }
        // Taking the last good copy puts the main file back at once.
        if (c.source == Source::Backup) {
            // Clean straight after loading, because recovery has already written the main file.
            // The second store proves it by reading that file without falling back.
            EXPECT_FALSE(store.Dirty());
            PrefsStore again(main);
            EXPECT_EQ(again.Load().source, Source::File);
            EXPECT_EQ(again.GetInt("coins"), c.coins);
        }
    }
}

TEST_F(PrefsTest, RepeatedDamageNeverOverwritesAnEarlierSetAsideFile) {
    for (int round = 1; round <= 3; ++round) {
        // Puts a new bad file in place each round. Round 2 finds damaged-1 taken and has to move
        // on to damaged-2.
        Spit(file, "damaged " + std::to_string(round));
        PrefsStore store(file);
        store.Load();
    }
    for (int round = 1; round <= 3; ++round)
        EXPECT_EQ(Slurp(dir / ("prefs.json.damaged-" + std::to_string(round))),
                  "damaged " + std::to_string(round));
}

TEST_F(PrefsTest, SaveKeepsThePreviousGoodFileAsBackup) {
    PrefsStore store(file);
    store.Load();
    store.SetInt("coins", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(bak)); // nothing earlier to keep
    store.SetInt("coins", 2);
    ASSERT_TRUE(store.Save());
    // Opens the backup as if it were a main file, which works because both have the same format.
    PrefsStore backup(bak);
    backup.Load();
    EXPECT_EQ(backup.GetInt("coins"), 1);

    // A file damaged on disk after loading must not push out the good backup.
    Spit(file, "oops");
    store.SetInt("coins", 3);
    // The store still holds its values in memory, so saving succeeds, but Save has to look at the
    // file on disk before making it the backup. The backup therefore stays at 1, and "oops" is set
    // aside.
    ASSERT_TRUE(store.Save());
    backup.Load();
    EXPECT_EQ(backup.GetInt("coins"), 1);
    EXPECT_EQ(Slurp(dir / "prefs.json.damaged-1"), "oops");
    PrefsStore reread(file);
    reread.Load();
    EXPECT_EQ(reread.GetInt("coins"), 3);
}

TEST_F(PrefsTest, FailedWriteKeepsTheOldFileAndTheChanges) {
    // Either every write fails (a full disk) or only the main file's temporary cannot be made,
    // so that the failure comes after the backup step.
    struct Failure {
        int writeError = 0;
        int openMainError = 0;
    };
    // Shared with both callbacks, so the test can switch faults on and off after the store has
    // received its calls.
    auto failure = std::make_shared<Failure>();
    FileCalls calls = FileCalls::System();
    // The capture copies the real function before the assignment replaces it, so plain does not
    // call itself. The return type is spelled out because the two branches could yield different
    // types.
    calls.write = [plain = calls.write, failure](int fd, const void* data, size_t size) -> long {
        // Sets errno and then returns -1, the way the system call reports failure.
        if (failure->writeError)
            return errno = failure->writeError, -1;
        return plain(fd, data, size);
    };
    calls.open = [plain = calls.open, failure](const char* path, int flags, unsigned mode) {
        // The backup's temporary ends in "prefs.json.bak.tmp", which does not match, so the backup
        // step still gets through.
        if (failure->openMainError && std::string_view(path).ends_with("prefs.json.tmp"))
            return errno = failure->openMainError, -1;
        return plain(path, flags, mode);
    };
    PrefsStore store(file, calls);
    store.Load();
    store.SetInt("coins", 10);
    ASSERT_TRUE(store.Save());
    const std::string saved = Slurp(file);

    for (const Failure f : {Failure{ENOSPC, 0}, Failure{0, EROFS}}) {
        SCOPED_TRACE(f.writeError ? "disk full" : "read-only");
        *failure = f;
        // In the second round the value is already 11 and the store is still dirty from the first
        // failure, so Save has work to do both times.
        store.SetInt("coins", 11);
        Errors errors;
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(errors.count, 1);
        EXPECT_TRUE(store.Dirty());
        EXPECT_EQ(store.GetInt("coins"), 11);
        EXPECT_EQ(Slurp(file), saved);
        EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
        EXPECT_FALSE(fs::exists(dir / "prefs.json.bak.tmp"));
    }
    *failure = {};
    // No value is set again before this retry: the change kept from the failed saves is what gets
    // written.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.Dirty());
    PrefsStore reread(file);
    reread.Load();
    EXPECT_EQ(reread.GetInt("coins"), 11);
}

TEST_F(PrefsTest, EveryTypeRoundTripsExactly) {
    // Values that lose bits easily: subnormals, the extremes, the neighbour just above 1, and
    // infinities, for which JSON has no number. 16777217 is 2^24 + 1, which a float cannot hold,
    // so it is already 16777216 here.
    const float floats[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            FLT_MIN,
                            FLT_MAX,
                            -FLT_MAX,
                            16777217.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::nextafter(1.0f, 2.0f)};
    const std::string texts[] = {"",
                                 "plain",
                                 "quote \" backslash \\ slash /",
                                 "line\nbreak\r\ttab",
                                 std::string("nul\0inside", 10),
                                 "F\xC3\xBCr \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8C\xBF",
                                 "\xE2\x80\xA8 separator",
                                 "{\"looks\": \"like json\"}"};
    PrefsStore store(file);
    store.Load();
    for (size_t i = 0; i < std::size(floats); ++i)
        store.SetFloat("f" + std::to_string(i), floats[i]);
    // Kept apart from the table because NaN is checked with isnan, not by its bits.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    for (size_t i = 0; i < std::size(texts); ++i)
        store.SetString("t" + std::to_string(i), texts[i]);
    store.SetString("key with \"quotes\"\n and \xC3\xA9", "odd key");
    store.SetInt("min", INT32_MIN);
    store.SetInt("max", INT32_MAX);
    store.SetInt("zero", 0);
    ASSERT_TRUE(store.Save());

    PrefsStore reread(file);
    ASSERT_EQ(reread.Load().source, Source::File);
    for (size_t i = 0; i < std::size(floats); ++i) {
        const float f = reread.GetFloat("f" + std::to_string(i), 42.0f);
        // Compares bytes, since == would accept 0.0 for -0.0. The fallback of 42 is not in the
        // table, so a lost key fails as well.
        EXPECT_EQ(std::memcmp(&f, &floats[i], sizeof f), 0)
            << i << ": " << floats[i] << " came back as " << f;
    }
    EXPECT_TRUE(std::isnan(reread.GetFloat("nan")));
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(reread.GetString("t" + std::to_string(i), "missing"), texts[i]) << i;
    EXPECT_EQ(reread.GetString("key with \"quotes\"\n and \xC3\xA9"), "odd key");
    EXPECT_EQ(reread.GetInt("min"), INT32_MIN);
    EXPECT_EQ(reread.GetInt("max"), INT32_MAX);
    // Tells a stored zero apart from a key that is absent.
    EXPECT_TRUE(reread.HasKey("zero"));
}

TEST_F(PrefsTest, KeysHoldOneTypeAndDefaultsCoverTheRest) {
    PrefsStore store(file);
    store.Load();
    EXPECT_EQ(store.GetInt("k", 4), 4);
    EXPECT_EQ(store.GetString("k", "none"), "none");
    store.SetInt("k", 1);
    store.SetString("k", "text now");
    // Writing the text replaced the integer, so asking for another type gives the caller's
    // fallback, with no conversion.
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("k"), "text now");
    store.SetFloat("f", 1.5f);
    const KeyValueStore& asGameSeesIt = store;
    // The expected order is alphabetical, although "k" was set before "f".
    EXPECT_EQ(asGameSeesIt.Keys(), (std::vector<std::string>{"f", "k"}));
    store.DeleteKey("k");
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_TRUE(store.HasKey("f"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("f"));
    ASSERT_TRUE(store.Save());
    PrefsStore reread(file);
    // A saved store without keys is still a valid file, so the source is File and not Empty.
    EXPECT_EQ(reread.Load().source, Source::File);
    EXPECT_FALSE(reread.HasKey("f"));
}

TEST_F(PrefsTest, OnlyRealChangesMakeTheStoreDirty) {
    PrefsStore store(file);
    store.Load();
    EXPECT_FALSE(store.Dirty());
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Dirty());
    ASSERT_TRUE(store.Save());
    // Setting an equal value or deleting an absent key changes nothing, so neither may cause
    // another write.
    store.SetInt("a", 1);
    store.DeleteKey("absent");
    EXPECT_FALSE(store.Dirty());
    store.SetFloat("z", 0.0f);
    ASSERT_TRUE(store.Save());
    store.SetFloat("z", -0.0f); // a different value, though it compares equal
    EXPECT_TRUE(store.Dirty());
}

TEST_F(PrefsTest, IllFormedUtf8IsRepairedNotFatal) {
    PrefsStore store(file);
    store.Load();
    store.SetString("bad\xFF", "half \xE2\x82 sequence");
    // The two bytes are the start of a three-byte sequence, and each becomes its own U+FFFD. Keys
    // are repaired as well, and lookups take the raw bad key both here and after rereading, so
    // setting and looking up must treat it alike.
    EXPECT_EQ(store.GetString("bad\xFF"), "half \xEF\xBF\xBD\xEF\xBF\xBD sequence");
    ASSERT_TRUE(store.Save());
    PrefsStore reread(file);
    ASSERT_EQ(reread.Load().source, Source::File);
    EXPECT_EQ(reread.GetString("bad\xFF"), "half \xEF\xBF\xBD\xEF\xBF\xBD sequence");
}

TEST_F(PrefsTest, SaveMakesAMissingFolder) {
    // Two folder levels are missing. Loading just reports Empty, and the first save has to create
    // them.
    PrefsStore store(dir / "not/yet/prefs.json");
    EXPECT_EQ(store.Load().source, Source::Empty);
    store.SetString("k", "v");
    ASSERT_TRUE(store.Save());
    PrefsStore reread(dir / "not/yet/prefs.json");
    EXPECT_EQ(reread.Load().source, Source::File);
    EXPECT_EQ(reread.GetString("k"), "v");
}

/*
 * Checks the typed save wrappers against an in-memory store: what they read for missing or
 * malformed data, what text they write, and whether an answer comes from the cache or from the
 * store. The fixture attaches its store before each test and detaches it afterwards. A wrapper
 * starts caching with its first read while a store is attached, so several tests change the store
 * directly and then look which side answers. ResetWFSaveClasses drops those caches and makes the
 * next read go to the store again.
 */
#include "engine/io/key_value_store.h"
#include "state/save_data.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

using eng::DateTime;

// None comes first and so has the value 0, the lowest; the enum array test expects it for parts
// that match no name.
enum class Status { None, Waiting, InProgress, ReadyToOpen };
inline constexpr eng::EnumNames<Status>::Entry kStatusNames[] = {{Status::None, "None"},
                                                                 {Status::Waiting, "Waiting"},
                                                                 {Status::InProgress, "InProgress"},
                                                                 {Status::ReadyToOpen, "ReadyToOpen"}};
// The argument's value is ignored; only its type matters, to pick this overload for Status.
constexpr eng::EnumNames<Status> EnumNamesOf(Status) {
    return eng::EnumNames<Status>(kStatusNames);
}

class SaveWrappers : public ::testing::Test {
protected:
    void SetUp() override { SaveData::Init(store); }
    // TearDown runs before the fixture's members are destroyed, so the shared store pointer is
    // cleared while the store still exists.
    void TearDown() override { save::SetStore(nullptr); }

    eng::MemoryKeyValueStore store;
};

TEST_F(SaveWrappers, MissingKeysReadDefaults) {
    SaveData::WFSaveInt i("i", 7);
    SaveData::WFSaveFloat f("f", 0);
    SaveData::WFSaveBool b("b", true);
    SaveData::WFSaveString s("s", "NONE");
    SaveData::WFSaveDateTime d("d");
    SaveData::WFSaveList<int> list("l");
    EXPECT_EQ(i.Value(), 7);
    EXPECT_EQ(f.Value(), 0.0f);
    EXPECT_TRUE(b.Value());
    EXPECT_EQ(s.Value(), "NONE");
    EXPECT_EQ(d.Value(), DateTime::Min());
    EXPECT_TRUE(list.Value().empty());
    EXPECT_TRUE(store.Keys().empty()); // reading writes nothing
}

TEST_F(SaveWrappers, BoolIsTrueOnlyForOne) {
    // The wrapper below defaults to true, so a false result can only come from the stored number
    // and not from the fallback.
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [stored, expected] : cases) {
        store.SetInt("b", stored);
        // Built anew on each pass, since a wrapper that had already been read would keep answering
        // with the earlier number.
        SaveData::WFSaveBool b("b", true);
        EXPECT_EQ(b.Value(), expected) << stored;
    }
    SaveData::WFSaveBool b("b", false);
    b.SetValue(true);
    EXPECT_EQ(store.GetInt("b"), 1);
    b.SetValue(false);
    // The fallback of 9 tells a written 0 from a key that is missing.
    EXPECT_EQ(store.GetInt("b", 9), 0);
}

TEST_F(SaveWrappers, DatesThatDoNotParseReadTheDefault) {
    const DateTime fallback = DateTime::FromParts(2020, 5, 6, 7, 8, 9);
    // The last text has the right shape but names a day February doesn't have, so parsing must
    // check the calendar as well as the digits.
    for (const char* text : {"", "word", "31/02/2024 00:00:00"}) {
        store.SetString("d", text);
        SaveData::WFSaveDateTime plain("d");
        SaveData::WFSaveDateTime withDefault("d", fallback);
        EXPECT_EQ(plain.Value(), DateTime::Min()) << text;
        EXPECT_EQ(withDefault.Value(), fallback) << text;
        EXPECT_EQ(store.GetString("d"), text); // the bad text stays until the next write
    }
    // The day comes first: this is 6 May, the same moment as fallback. The wrapper's own default
    // is DateTime::Min(), so a match proves the text was parsed.
    store.SetString("d", "06/05/2020 07:08:09");
    SaveData::WFSaveDateTime d("d");
    EXPECT_EQ(d.Value(), fallback);
}

TEST_F(SaveWrappers, WriteBeforeFirstReadReadsTheStoredFormBack) {
    const DateTime exact = DateTime::FromParts(2024, 3, 1, 12, 0, 5, 678);
    // A write to a wrapper that has not been read yet goes to the store without filling the cache.
    // The read that follows parses the stored text, which holds whole seconds, so the 678
    // milliseconds are lost.
    SaveData::WFSaveDateTime fresh("d");
    fresh.SetValue(exact);
    EXPECT_EQ(store.GetString("d"), "01/03/2024 12:00:05");
    EXPECT_EQ(fresh.Value(), DateTime::FromParts(2024, 3, 1, 12, 0, 5)); // fractions are gone

    SaveData::WFSaveDateTime read("d2");
    (void)read.Value();
    read.SetValue(exact);
    EXPECT_EQ(read.Value(), exact); // a loaded wrapper keeps what it was given

    SaveData::WFSaveInt i("i", 0);
    i.SetValue(12);
    store.SetInt("i", 13); // nothing cached yet, so the store answers
    EXPECT_EQ(i.Value(), 13);
    store.SetInt("i", 14);
    EXPECT_EQ(i.Value(), 13); // now cached
}

TEST_F(SaveWrappers, ListsStoreCommaJoinedText) {
    SaveData::WFSaveList<int> ints("ints");
    ints.SetValue({3, 0, 12});
    EXPECT_EQ(store.GetString("ints"), "3,0,12");
    ints.SetValue({-5});
    EXPECT_EQ(store.GetString("ints"), "-5");
    ints.SetValue({});
    // The fallback "x" shows that an empty list is stored as an empty string under its key, not as
    // a missing key.
    EXPECT_EQ(store.GetString("ints", "x"), "");
    EXPECT_TRUE(ints.Value().empty());

    SaveData::WFSaveList<std::string> words("words");
    // The empty word is written as a single space, so a fresh wrapper reads back " " and not "".
    // The round trip does not preserve empty strings.
    words.SetValue({"Rare_TaskReward", "", "DefeatedBoss"});
    EXPECT_EQ(store.GetString("words"), "Rare_TaskReward, ,DefeatedBoss");
    SaveData::WFSaveList<std::string> again("words");
    EXPECT_EQ(again.Value(), (std::vector<std::string>{"Rare_TaskReward", " ", "DefeatedBoss"}));

    // Splits into "1", "", "2", " 4 " and "x". Spaces round a number are tolerated, and bad parts
    // keep their place, so the positions of the others don't shift.
    store.SetString("raw", "1,,2, 4 ,x");
    SaveData::WFSaveList<int> raw("raw");
    EXPECT_EQ(raw.Value(), (std::vector<int>{1, 0, 2, 4, 0})); // unreadable parts become 0

    SaveData::WFSaveList<float> reals("reals");
    // Numbers are written in short form: 0.1f becomes 0.1 without further digits, and -2.0f loses
    // its decimal point.
    reals.SetValue({0.5f, 0.1f, -2.0f});
    EXPECT_EQ(store.GetString("reals"), "0.5,0.1,-2");
}

TEST_F(SaveWrappers, EnumArraysFallBackToTheLowestValue) {
    // Five parts: two known names, the unknown "Opened", a lone space, and the empty part after
    // the last comma. The last three all read as None.
    store.SetString("e", "Waiting,Opened,ReadyToOpen, ,");
    SaveData::WFSaveArrayEnum<Status> statuses("e");
    EXPECT_EQ(statuses.Value(), (std::vector<Status>{Status::Waiting, Status::None, Status::ReadyToOpen,
                                                     Status::None, Status::None}));
    statuses.SetValue({Status::InProgress, Status::None});
    EXPECT_EQ(store.GetString("e"), "InProgress,None");
}

TEST_F(SaveWrappers, ListReadsShareOneObjectThatCanBeChangedInPlace) {
    SaveData::WFSaveList<int> list("l");
    // Value returns a reference to the cached vector, so push_back changes the cache and leaves
    // the store alone until Save is called.
    std::vector<int>& first = list.Value();
    first.push_back(4);
    EXPECT_EQ(&list.Value(), &first);
    list.Save();
    EXPECT_EQ(store.GetString("l"), "4");
    // Hands the wrapper its own cached vector; the contents must survive being assigned from
    // themselves.
    list.SetValue(list.Value());
    EXPECT_EQ(store.GetString("l"), "4");
}

TEST_F(SaveWrappers, EmptyingTheStoreAndResettingLeavesOnlyDefaults) {
    SaveData::WFSaveInt i("i", 5);
    SaveData::WFSaveString s("s", "NONE");
    SaveData::WFSaveDateTime d("d");
    SaveData::WFSaveList<std::string> l("l");
    SaveData::WFSaveArrayEnum<Status> e("e");
    i.SetValue(9);
    s.SetValue("abc");
    d.SetValue(DateTime::FromParts(2024, 1, 1));
    l.SetValue({"a", "b"});
    e.SetValue({Status::Waiting});
    // The reads from here on load the wrappers. A write alone caches nothing, and the reset would
    // then have no old values to drop.
    EXPECT_EQ(i.Value(), 9);
    EXPECT_EQ(l.Value().size(), 2u);
    (void)s.Value(), (void)d.Value(), (void)e.Value();

    store.DeleteAll();
    EXPECT_EQ(i.Value(), 9); // cached until the reset
    SaveData::ResetWFSaveClasses();
    EXPECT_EQ(i.Value(), 5);
    EXPECT_EQ(s.Value(), "NONE");
    EXPECT_EQ(d.Value(), DateTime::Min());
    EXPECT_TRUE(l.Value().empty());
    EXPECT_TRUE(e.Value().empty());
    EXPECT_TRUE(store.Keys().empty());
}

TEST_F(SaveWrappers, DestroyedWrappersLeaveTheResetList) {
    // Compared with a starting count, because wrappers that live outside this test may be
    // registered too.
    const size_t before = save::SaveSlot::RegisteredCount();
    {
        std::vector<SaveData::WFSaveInt> many;
        // Nothing is reserved, so growth relocates earlier wrappers; the reset list has to follow
        // each one to its new address.
        for (int k = 0; k < 20; ++k)
            many.emplace_back("k" + std::to_string(k), k); // moves while the vector grows
        EXPECT_GE(save::SaveSlot::RegisteredCount(), before + 20);
        SaveData::ResetWFSaveClasses();
        EXPECT_EQ(many[19].Value(), 19);
    }
    EXPECT_EQ(save::SaveSlot::RegisteredCount(), before);
    SaveData::ResetWFSaveClasses(); // would touch freed wrappers if they had stayed
}

TEST_F(SaveWrappers, NoStoreReadsDefaultsWithoutCaching) {
    save::SetStore(nullptr);
    SaveData::WFSaveInt i("i", 3);
    // Without a store the default is returned but not marked as loaded. Had the 3 been cached, the
    // 4 written further down would not be seen.
    EXPECT_EQ(i.Value(), 3);
    EXPECT_FALSE(i.IsLoaded());
    i.SetValue(8); // dropped, with an error in the log
    SaveData::Init(store);
    EXPECT_FALSE(store.HasKey("i"));
    store.SetInt("i", 4);
    EXPECT_EQ(i.Value(), 4);
}

TEST_F(SaveWrappers, SaveAllFlushesTheStore) {
    // Nothing was changed before either call, yet both must reach the store: a count of 2 rules
    // out skipping a flush when there is nothing new.
    SaveData::SaveAll();
    SaveData::SaveAll();
    EXPECT_EQ(store.saves, 2);
}

} // namespace
} // namespace fq

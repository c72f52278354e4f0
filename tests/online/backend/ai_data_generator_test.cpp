// The opponent generator over the real catalogues: names that never repeat (only the number
// changes on a clash), levels in their bands, characters the level allows, and the player's name.
#include "engine/core/random.h"
#include "online/events/ai_data_generator.h"
#include "state/state_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace fq {
namespace {

// Fills AIDataGenerator's roster from a seeded random source over the fixture's catalogues and
// reads it back. The generator's list and connections are static and outlast a test, so the
// constructor connects it and empties the list, and the destructor undoes both. Tests call
// GenerateNewPlayer and look at GetPlayerDataList, or call GenerateUserName and look at SaveData.
// Seeding the shared source again repeats its draws, which is how a name clash is forced.
struct GeneratorTest : test::StateFixture {
    eng::Random random{42};

    GeneratorTest() {
        AIDataGenerator::Connect(&characters, &parachutes, &random);
        AIDataGenerator::ClearDataList();
    }
    ~GeneratorTest() override {
        AIDataGenerator::ClearDataList();
        // The catalogues and the random source are destroyed after this body, so the generator has
        // to drop their pointers here.
        AIDataGenerator::Connect(nullptr, nullptr, nullptr);
    }
    // Cuts off the three digits that end a generated name: "braveTiger512" gives "braveTiger".
    static std::string Stem(const std::string& name) { return name.substr(0, name.size() - 3); }
};

TEST_F(GeneratorTest, AClashingNameKeepsItsWordsAndChangesOnlyItsNumber) {
    // The same draws twice: the second name clashes with the roster's first, the third with the
    // player's own saved name.
    random.Seed(7);
    AIDataGenerator::GenerateNewPlayer();
    const std::string first = AIDataGenerator::GetPlayerDataList()[0].name;
    // Back to the same seed, so the words and the number drawn are those of the first name again.
    random.Seed(7);
    AIDataGenerator::GenerateNewPlayer();
    const std::string second = AIDataGenerator::GetPlayerDataList()[1].name;
    EXPECT_NE(second, first);
    EXPECT_EQ(Stem(second), Stem(first));
    // With the roster empty, the saved name is the only one left to clash with.
    AIDataGenerator::ClearDataList();
    SaveData::SetVelmontUserName(first);
    random.Seed(7);
    AIDataGenerator::GenerateNewPlayer();

    const auto& list = AIDataGenerator::GetPlayerDataList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NE(list[0].name, first);
    EXPECT_EQ(Stem(list[0].name), Stem(first));
}

TEST_F(GeneratorTest, ABigRosterHoldsNoNameTwiceIgnoringCase) {
    AIDataGenerator::GenerateNewPlayer(3000);
    std::set<std::string> lowered;
    // The number runs from 100 to 999, so it has three digits, as Stem relies on.
    const std::regex shape("[A-Za-z]+[1-9][0-9]{2}");
    for (const auto& player : AIDataGenerator::GetPlayerDataList()) {
        std::string name = player.name;
        EXPECT_TRUE(std::regex_match(name, shape)) << name;
        // Lower-casing works on a copy; the unsigned char matters because tolower is undefined for
        // negative values.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(lowered.insert(name).second) << player.name;
    }
    EXPECT_EQ(lowered.size(), 3000u);
}

TEST_F(GeneratorTest, LevelsFallIntoTheirBandsAndCharactersFollowTheLevel) {
    AIDataGenerator::GenerateNewPlayer(4000);
    int bands[4] = {};
    for (const auto& player : AIDataGenerator::GetPlayerDataList()) {
        ASSERT_GE(player.level, 5);
        ASSERT_LE(player.level, 100);
        // The bands are 5 to 10, 11 to 20, 21 to 40 and 41 to 100: level 20 counts in band 1,
        // level 21 in band 2.
        bands[player.level <= 10 ? 0 : player.level <= 20 ? 1 : player.level <= 40 ? 2 : 3]++;
        const CharacterRecord* character = characters.GetDataForID(player.characterId);
        ASSERT_NE(character, nullptr);
        EXPECT_LE(character->Def().levelToEnableSupplyDrop, player.level) << player.characterId;
        EXPECT_NE(parachutes.GetDataForID(player.parachuteId), nullptr);
    }
    // With 4000 players a tolerance of 0.03 is 120 players, about four standard deviations for a
    // share of 0.3.
    const double expected[4] = {0.3, 0.3, 0.2, 0.2};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(bands[i] / 4000.0, expected[i], 0.03) << "band " << i;
}

TEST_F(GeneratorTest, NothingIsAddedForZeroOrFewerAndRemovalClosesTheGap) {
    AIDataGenerator::GenerateNewPlayer(0);
    AIDataGenerator::GenerateNewPlayer(-3);
    EXPECT_TRUE(AIDataGenerator::GetPlayerDataList().empty());
    AIDataGenerator::GenerateNewPlayer(3);
    const std::string last = AIDataGenerator::GetPlayerDataList()[2].name;
    AIDataGenerator::RemovePlayer(1);
    // Two players are left, so index 7 is past the end and must change nothing.
    AIDataGenerator::RemovePlayer(7);
    ASSERT_EQ(AIDataGenerator::GetPlayerDataList().size(), 2u);
    EXPECT_EQ(AIDataGenerator::GetPlayerDataList()[1].name, last);
    AIDataGenerator::RemovePlayer(AIDataGenerator::GetPlayerDataList()[0]);
    EXPECT_EQ(AIDataGenerator::GetPlayerDataList().size(), 1u);
}

TEST_F(GeneratorTest, ThePlayersNameComesFromTheSameTablesAndIsReplacedEachTime) {
    AIDataGenerator::GenerateUserName();
    const std::string first = SaveData::VelmontUserName();
    const auto& adjectives = AIDataGenerator::NameAdjectives();
    EXPECT_TRUE(std::any_of(adjectives.begin(), adjectives.end(), [&](const std::string& a) {
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the name begins with the adjective.
        return first.rfind(a, 0) == 0;
    })) << first;
    EXPECT_TRUE(std::regex_match(first, std::regex("[A-Za-z]+[1-9][0-9]{2}")));
    AIDataGenerator::GenerateUserName();
    EXPECT_NE(SaveData::VelmontUserName(), first);
    EXPECT_TRUE(AIDataGenerator::GetPlayerDataList().empty());
    EXPECT_EQ(AIDataGenerator::NameNouns().size(), 124u);
    EXPECT_EQ(adjectives.size(), 146u);
}

} // namespace
} // namespace fq

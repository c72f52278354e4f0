// The race's simulated racers: their skills, the player's place, the ranking and the podium.
#include "dive_fixture.h"
#include "online/events/menu_event_complete.h"

namespace fq::divetest {
namespace {

using Type = AIPlayer::AITypeEnum;

// Starts races through the shared dive fixture and works directly on the simulated racers. Racers
// sets the static tutorial flag before Start, because the race takes it up while starting and
// clears it for the next one. Tests then overwrite positions or finish times and ask the race for
// a place, a podium or the racers to draw. Index i is the same opponent in the roster and in the
// racer list, which the name and level checks build on.
struct AIFixture : DiveFixture {
    SkydiveAI& Racers(bool tutorial = false) {
        SkydiveAI::isTutorialEvent = tutorial;
        Start(true);
        return *SkydiveAI::Instance();
    }
    // Racer i finishes in `times[i]` seconds (in the list's order).
    static void Times(SkydiveAI& ai, const std::vector<float>& times) {
        // Racers beyond the given times get 100 + i, which puts them behind the listed ones in a
        // fixed order: with three times given, racer 3 finishes in 103.
        for (size_t i = 0; i < ai.aiPlayersList.size(); ++i)
            ai.aiPlayersList[i]->finishTime = i < times.size() ? times[i] : 100.0f + static_cast<float>(i);
    }
};

TEST_F(AIFixture, SkillsComeInTurnAndATutorialHasNovicesOnly) {
    SkydiveAI& ai = Racers();
    ASSERT_EQ(ai.GetAICount(), 24);
    for (int i = 0; i < 24; ++i) {
        // Four types taken in turn over 24 racers give six of each.
        EXPECT_EQ(ai.aiPlayersList[static_cast<size_t>(i)]->AIType, static_cast<Type>(i % 4));
        EXPECT_EQ(ai.aiPlayersList[static_cast<size_t>(i)]->AiData.name, roster[static_cast<size_t>(i)].name);
    }
    SkydiveAI& tutorial = Racers(true);
    for (const auto& racer : tutorial.aiPlayersList)
        EXPECT_EQ(racer->AIType, Type::Novice);
    EXPECT_FALSE(SkydiveAI::isTutorialEvent) << "the tutorial flag lasts one race";
}

TEST_F(AIFixture, ShortRosterIsToppedUpToTwentyFour) {
    roster.resize(10);
    int asked = 0;
    world.generateOpponents = [&](int amount) {
        asked = amount;
        for (int i = 0; i < amount; ++i)
            roster.push_back({"Made" + std::to_string(i), 5, 0, 0});
    };
    SkydiveAI& ai = Racers();
    // Only the shortfall is requested: 10 are there, so 14 are made. The new ones follow the
    // existing entries, so the last racer is number 13 of the made names.
    EXPECT_EQ(asked, 14);
    EXPECT_EQ(ai.aiPlayersList.back()->AiData.name, "Made13");
}

TEST_F(AIFixture, RacersStartBehindAndSteerForTheFirstNode) {
    SkydiveAI& ai = Racers();
    Frame();
    for (const auto& racer : ai.aiPlayersList) {
        EXPECT_FLOAT_EQ(racer->currentPosition.z, -7.5f);
        // Nodes lie 10 apart, so -7.5 becomes -0.75. The conversion must cut towards zero;
        // rounding down would give -1 and a nearest node of 0.
        EXPECT_EQ(racer->nearestNode, 1) << "the integer part of -0.75 is 0, plus 1";
    }
}

TEST_F(AIFixture, PlaceCountsRacersAheadAndALevelRacerIsAhead) {
    SkydiveAI& ai = Racers();
    for (size_t i = 0; i < ai.aiPlayersList.size(); ++i)
        ai.aiPlayersList[i]->currentPosition.z = static_cast<float>(i); // 0 .. 23
    int place = 0;
    // Asks five times and checks the last answer, which leaves room for a place that is brought up
    // to date over several calls.
    for (int call = 0; call < 5; ++call)
        place = ai.GetPlayerPosition({0.0f, 0.0f, 9.0f});
    // 23 .. 10 ahead, 9 level (ahead too), 8 .. 0 behind: 15 racers in front.
    EXPECT_EQ(place, 16);
    for (int call = 0; call < 5; ++call)
        place = ai.GetPlayerPosition({0.0f, 0.0f, 30.0f});
    EXPECT_EQ(place, 1);
    for (int call = 0; call < 5; ++call)
        place = ai.GetPlayerPosition({0.0f, 0.0f, -30.0f});
    // With all 24 racers ahead the player is 25th, the largest place there is.
    EXPECT_EQ(place, 25);
}

// The racers finish at 40, 41, 42 and so on, one second apart, so a place can be read off the
// player's time: 48.5 has the nine racers from 40 to 48 ahead and is tenth.
TEST_F(AIFixture, PodiumForTheFastestPlayerAndForTenth) {
    SkydiveAI& ai = Racers();
    std::vector<float> times;
    for (int i = 0; i < 24; ++i)
        times.push_back(40.0f + static_cast<float>(i));
    Times(ai, times);
    SkydiveAI::Podium fastest = ai.RankFinishers(35.0f);
    EXPECT_EQ(fastest.playerPosition, 1);
    EXPECT_TRUE(fastest.first.isPlayer);
    EXPECT_EQ(fastest.second.userName, "Racer0");
    // With the player ahead, the shown times are moved slightly later, by 0.01 to 0.03 for second
    // and 0.04 to 0.1 for third, so they cannot slip in front of the player.
    EXPECT_GE(fastest.second.finishTime, 40.01f);
    EXPECT_LE(fastest.second.finishTime, 40.03f);
    EXPECT_EQ(fastest.third.userName, "Racer1");
    EXPECT_GE(fastest.third.finishTime, 41.04f);
    EXPECT_LE(fastest.third.finishTime, 41.1f);

    SkydiveAI::Podium tenth = ai.RankFinishers(48.5f);
    EXPECT_EQ(tenth.playerPosition, 10);
    EXPECT_FALSE(tenth.first.isPlayer || tenth.second.isPlayer || tenth.third.isPlayer);
    // With the player behind, the shown times move the other way, at least 0.09 earlier for first
    // and 0.01 for third. The 1e-4 absorbs float rounding.
    EXPECT_LE(tenth.first.finishTime, 40.0f - 0.09f + 1e-4f);
    EXPECT_LE(tenth.third.finishTime, 42.0f - 0.01f + 1e-4f);

    // A tie goes to the player; slower than every racer is last.
    EXPECT_EQ(ai.RankFinishers(41.0f).playerPosition, 2);
    EXPECT_EQ(ai.RankFinishers(500.0f).playerPosition, 25);
}

TEST_F(AIFixture, SetFinishPositionsFillsTheResultScreensPodium) {
    SkydiveAI& ai = Racers();
    Times(ai, {50.0f, 51.0f, 52.0f});
    // Lies between racer 1 at 51 and racer 2 at 52, so the player takes third and racer 2 drops
    // off the podium.
    game.SkydivingFinishTime = 51.5f;
    ai.SetFinishPositions();
    EXPECT_EQ(MenuEventComplete::playerFinishPosition, 3);
    EXPECT_TRUE(MenuEventComplete::thirdPlace.isPlayer);
    EXPECT_EQ(MenuEventComplete::firstPlace.userName, "Racer0");
    EXPECT_EQ(MenuEventComplete::secondPlace.userLevel, roster[1].level);
}

// Leaving moves the racer to z -320 and replaces any finish time with 320. The 40 set beforehand
// would have been a good result, so the check shows that it is overwritten.
TEST_F(AIFixture, DisconnectedRacerFallsBehindEveryQuickerFinisher) {
    SkydiveAI& ai = Racers();
    AIPlayer& racer = *ai.aiPlayersList[3];
    racer.finishTime = 40.0f;
    racer.Disconnect();
    EXPECT_FLOAT_EQ(racer.currentPosition.z, -320.0f);
    EXPECT_FLOAT_EQ(racer.finishTime, 320.0f);
    const float z = racer.currentPosition.z;
    ai.OnUpdate(1.0f);
    EXPECT_FLOAT_EQ(racer.currentPosition.z, z) << "a racer that has left no longer moves";
}

TEST_F(AIFixture, RocketIgnoresFuelAndBlastsAndACrateStopsIt) {
    SkydiveAI& ai = Racers();
    AIPlayer& racer = *ai.aiPlayersList[0];
    racer.currentPosition = {0.0f, 0.5f, 50.0f};
    racer.EnableRocket();
    racer.MinesweeperExploded({0.0f, 0.5f, 50.1f}, 2.0f);
    EXPECT_FALSE(racer.stumbling);
    // Ends the rocket by hand. The same blast, 0.1 away with a radius of 2, now has its effect, so
    // the rocket alone was what held it off before.
    racer.rocketTime = 0;
    racer.MinesweeperExploded({0.0f, 0.5f, 50.1f}, 2.0f);
    EXPECT_TRUE(racer.stumbling);
    const float x = racer.currentPosition.x;
    racer.targetPosition = {0.5f, 0.5f, 1000.0f};
    // Gives the racer a target to the side and permission to steer, so that nothing but the
    // stumble can explain an unchanged x.
    racer.canUpdatePos = true;
    racer.Update(1.0f, 0);
    EXPECT_FLOAT_EQ(racer.currentPosition.x, x) << "a stumbling racer does not steer";
    EXPECT_FLOAT_EQ(racer.speedModifier, 0.6f);
}

// The choice is random, so it is repeated 400 times and judged by its frequency. Between 16 and 69
// scheduled rockets pass, roughly 4 to 17 percent.
TEST_F(AIFixture, NoviceFiresItsRocketAWholeNumberOfSecondsLaterIfAtAll) {
    SkydiveAI& ai = Racers();
    int scheduled = 0;
    for (int i = 0; i < 400; ++i) {
        // A new racer for each trial, so that a wait scheduled earlier cannot be counted again.
        AIPlayer racer(ai);
        racer.AIType = Type::Novice;
        racer.fuelCans = 5;
        racer.CheckUseRocket();
        EXPECT_FLOAT_EQ(racer.rocketTime, 0.0f) << "a Novice never fires at once";
        if (racer.waitUntilClickRocket > 0) {
            ++scheduled;
            // A value equal to its own rounding is a whole number. The bounds that follow then
            // leave 5, 6, 7, 8 or 9 seconds.
            EXPECT_FLOAT_EQ(racer.waitUntilClickRocket, std::round(racer.waitUntilClickRocket));
            EXPECT_GE(racer.waitUntilClickRocket, 5.0f);
            EXPECT_LE(racer.waitUntilClickRocket, 9.0f);
        }
    }
    EXPECT_GT(scheduled, 15);
    EXPECT_LT(scheduled, 70);
}

TEST_F(AIFixture, AtMostFiveRacersAreDrawnAndOnlyAhead) {
    SkydiveAI& ai = Racers();
    Frame();
    int shown = 0;
    for (const auto& racer : ai.aiPlayersList)
        shown += racer->IsMeshActive ? 1 : 0;
    EXPECT_EQ(shown, 5) << "the start shows the racers at places 6 to 10";
    EXPECT_LE(ai.aiToActivate.size(), 5u);
}

TEST_F(AIFixture, DrawnRacersFollowThePlayerDownTheField) {
    SkydiveAI& ai = Racers();
    // Racer i at z = 100 - 3i, already in place order; each phase runs a second of place checks.
    for (size_t i = 0; i < ai.aiPlayersList.size(); ++i)
        ai.aiPlayersList[i]->currentPosition.z = 100.0f - 3.0f * static_cast<float>(i);
    // Runs the place checks for a player at the given z and returns the indices of the drawn
    // racers. An index is recovered from the position: z 85 gives 15, divided by 3 is racer 5.
    // This holds because the place checks leave the racers where they are.
    auto drawn = [&](float playerZ) {
        for (int call = 0; call < 60; ++call)
            ai.GetPlayerPosition({0.0f, 0.0f, playerZ});
        std::vector<int> shown;
        for (const auto& racer : ai.aiPlayersList)
            if (racer->IsMeshActive)
                shown.push_back(static_cast<int>(100.0f - racer->currentPosition.z) / 3);
        return shown;
    };
    // Racers 0 to 9 are ahead of 70.5, the last of them at 73, which makes the player 11th.
    EXPECT_EQ(drawn(70.5f), (std::vector<int>{5, 6, 7, 8, 9})) << "place 11: the five directly ahead";
    // Dropping back to place 16: the racers left far ahead make way for the new five ahead, and
    // racer 14, 1.5 ahead and kept beside the player, is listed once.
    EXPECT_EQ(drawn(56.5f), (std::vector<int>{10, 11, 12, 13, 14}));
    // Asking again from the same spot must change nothing, neither dropping a drawn racer nor
    // adding one twice.
    EXPECT_EQ(drawn(56.5f), (std::vector<int>{10, 11, 12, 13, 14}));
    EXPECT_EQ(ai.aiToActivate.size(), 5u);
}

} // namespace
} // namespace fq::divetest

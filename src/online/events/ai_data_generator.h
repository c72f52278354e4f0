#pragma once
// The opponents of the skydiving event, made up on the device: a roster shared in memory by the
// event lobby (which fills and thins it), the race's AI racers (its first 24 entries) and the
// result podium. The same word tables name the player for the backend.

#include <string>
#include <vector>

namespace eng {
class Random;
}

namespace fq {

class CharacterData;
class ParachuteData;

class AIDataGenerator {
public:
    struct EventPlayerData {
        std::string name; // adjective + noun + three digits
        int level = 0;    // 5 to 100
        int characterId = 0;
        int parachuteId = 0;
    };

    static constexpr int MaxAIAmount = 24;

    // The roster, live: later changes show through.
    static const std::vector<EventPlayerData>& GetPlayerDataList();
    static void ClearDataList();
    static void GenerateNewPlayer();
    static void GenerateNewPlayer(int amountToGenerate);
    static void RemovePlayer(int index);
    static void RemovePlayer(const EventPlayerData& player);
    // Names the player, saves the name and sends it to the backend.
    static void GenerateUserName();
    static std::string GenerateRandomAIName();

    // What the draws come from: the catalogues (without characters every opponent gets character
    // and parachute 0) and the engine's random source (a private one while none is given).
    static void Connect(const CharacterData* characters, const ParachuteData* parachutes,
                        eng::Random* random);

    static const std::vector<std::string>& NameNouns();
    static const std::vector<std::string>& NameAdjectives();
};

} // namespace fq

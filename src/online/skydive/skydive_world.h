#pragma once
// The services of the skydiving scene, as RunWorld is for the run: the program fills one
// SkydiveWorld and the scene's parts reach everything through it. A pointer or action may be
// absent (tests build only what they need); the part then leaves that step out.

#include "online/events/ai_data_generator.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Engine;
class Object;
class Random;
} // namespace eng

namespace fq {

class CharacterData;
class ParachuteData;
class WFFirebaseInterface;
class WFRemoteConfigData;
struct GameData;

struct SkydiveWorld {
    eng::Engine* engine = nullptr;
    eng::Random* random = nullptr; // the process's one random source
    GameData* game = nullptr;
    WFRemoteConfigData* remote = nullptr;
    CharacterData* characters = nullptr; // absent when the main scene is not loaded
    ParachuteData* parachutes = nullptr;
    WFFirebaseInterface* analytics = nullptr;
    std::string assetRoot;

    // The main scene's character and parachute models by id (switched off), to copy.
    std::function<const eng::Object*(int id)> characterModel;
    std::function<const eng::Object*(int id)> parachuteModel;
    int characterCount = 0, parachuteCount = 0;
    // The run's stun stars (absent: the stars' stand-in).
    std::function<const eng::Object*()> stunStarsModel;

    // The device's reachability (absent: always online).
    std::function<bool()> isOnline;
    // The backend: posts a finish time in seconds when it beats this week's best.
    std::function<void(float seconds)> submitScore;
    // The event screens' no-internet popup, with a message.
    std::function<void(const std::string& message)> connectionLost;
    // The opponent roster, and a way to add generated opponents to it.
    std::function<const std::vector<AIDataGenerator::EventPlayerData>&()> roster;
    std::function<void(int amount)> generateOpponents;
    // Whether the selected character is male (the rocket's launch shout).
    std::function<bool()> selectedCharacterIsMale;
};

} // namespace fq

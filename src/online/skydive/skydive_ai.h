#pragma once
// The skydiving event's 24 simulated racers: their movement down the course, the player's place,
// which of them are drawn, and the final ranking handed to the result screen.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "online/events/ai_data_generator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Animator;
class Object;
class Random;
} // namespace eng

namespace fq {

class SkydiveAI;
class SkydiveNodeManager;

class AIPlayer {
public:
    enum class AITypeEnum { Expert = 0, Proficient = 1, Competent = 2, Novice = 3 };

    bool IsMeshActive = false;
    bool canUpdatePos = true;
    bool stumbling = false;
    bool passedFinishLine = false, disconnected = false;
    eng::Vec3 currentPosition{0.0f}, targetPosition{0.0f};
    eng::Ref<eng::Object> playerMesh;
    int characterId = 0;
    AITypeEnum AIType = AITypeEnum::Novice;
    eng::Ref<eng::Object> aiMeshHolder;
    eng::Ref<eng::Animator> anims;
    AIDataGenerator::EventPlayerData AiData;
    float stumbleTime = 0, boostTime = 0, rocketTime = 0, speedModifier = 1, waitUntilClickRocket = 0,
          finishTime = 0;
    int nearestNode = 0;
    int fuelCans = 0;

    AIPlayer(SkydiveAI& owner) : owner_(&owner) {}

    void SetUp(const AIDataGenerator::EventPlayerData& aiData, AITypeEnum aiType, eng::Object* holder);
    void Update(float deltaTime, int indexForSeed);
    void UpdateTarget();
    void ResetTarget() { UpdateTarget(); }
    void CheckNodeCollision();
    void CheckUseRocket();
    void EnableRocket();
    void StartPlaying();
    void ActivateMesh(bool activate);
    void Disconnect();
    void MinesweeperExploded(eng::Vec3 position, float radius);
    // Marks the model shown and puts a small cube named after the skill at the racer (a
    // developer's view; nothing calls it).
    void EnableDebugMesh();

    eng::Vec3 GetCurrentPosition() const { return currentPosition; }
    float GetFinishTime() const { return finishTime; }
    bool GetHasCrossedFinishLine() const { return passedFinishLine; }
    bool GetHasDisconnected() const { return disconnected; }

private:
    void SetTrigger(const char* name);
    void Stumble();
    void Schedule(float seconds);
    float Value();
    float Range(float a, float b);
    SkydiveAI* owner_;
};

class SkydiveAI final : public eng::Behaviour {
public:
    // One finisher of a race, as the result screen shows it. The player's own entry has only
    // `isPlayer` set; the screen fills in the player's name, level, character and time.
    struct PodiumData {
        std::string userName;
        int userLevel = 0;
        int characterId = 0;
        float finishTime = 0;
        bool isPlayer = false;
    };

    // The next race has Novice racers only (the event tutorial); cleared when a race is set up.
    static inline bool isTutorialEvent = false;

    static constexpr int RacerCount = 24;
    static constexpr int MaxShown = 5;

    static SkydiveAI* Instance() { return instance_.Get(); }

    // What the racers need of the scene; set by the scene before Awake.
    struct Services {
        eng::Random* random = nullptr;
        const std::vector<AIDataGenerator::EventPlayerData>* roster = nullptr;
        std::function<void(int)> generate; // adds opponents to the roster
        // A racer's model by character id (none: the racer is drawn as a cube).
        std::function<eng::Object*(int characterId, eng::Object& holder)> makeModel;
        // The player's race time, and the ticks of the local clock for the reseeds.
        std::function<float()> playerTime;
        std::function<uint64_t()> clockTicks;
        std::function<void(const std::string&)> disconnected; // tells the controller
        int targetFrameRate = 60;
    };
    explicit SkydiveAI(Services services) : services_(std::move(services)) {}

    std::vector<std::unique_ptr<AIPlayer>> aiPlayersList; // in place order after each sort
    std::vector<AIPlayer*> aiToActivate;
    eng::Ref<eng::Object> aiMeshHolder;
    int prevPlayerPos = 24;
    int playerPosFrameCount = 0;
    float timeUntilDisconnect = 0;
    bool startedAI = false;

    void Awake() override;

    int GetAICount() const { return static_cast<int>(aiPlayersList.size()); }
    void ActivateAIMeshes(int playerPos, int aiCount, bool force);
    void ResetAITargets();
    void StartAI();
    void OnUpdate(float deltaTime);
    int GetPlayerPosition(eng::Vec3 playerPos);
    void MinesweeperExploded(eng::Vec3 position, float radius);
    bool HasAllAIFinished() const;
    void SetFinishPositions();

    // The podium of a ranking (the player's place P and the three fastest racers), as
    // SetFinishPositions stores it; exposed for the result screen's tests.
    struct Podium {
        PodiumData first, second, third;
        int playerPosition = 25;
    };
    Podium RankFinishers(float playerTime);

    eng::Random& Rng() const { return *services_.random; }
    const Services& GetServices() const { return services_; }

private:
    static inline eng::Ref<SkydiveAI> instance_;
    Services services_;
    eng::Vec3 lastPlayerPos_{0.0f};
};

} // namespace fq

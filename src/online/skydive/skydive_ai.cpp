/*
 * Simulates the rival racers, tells the player's place during the dive and fills the podium after
 * it. Awake() builds the racers from the roster, StartAI() lets them move, and OnUpdate() steps
 * each one: timers set its speed, it moves, and on passing its target it meets the node there and
 * picks the next. GetPlayerPosition() sorts the shared list by distance, and the choice of which
 * models to draw relies on that order. Final ranking goes by finish time instead, on a separate
 * list.
 */
#include "online/skydive/skydive_ai.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "online/events/menu_event_complete.h"
#include "online/skydive/skydive_manager.h"
#include "online/skydive/skydive_node_manager.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {

namespace {

using eng::Object;
using NodeType = SkydiveNodeManager::NodeType;

const std::vector<SkydiveNodeManager::Node>* Nodes() {
    SkydiveNodeManager* nodes = SkydiveNodeManager::Instance();
    return nodes ? &nodes->GetNodes() : nullptr;
}

const char* TypeName(AIPlayer::AITypeEnum type) {
    switch (type) {
    case AIPlayer::AITypeEnum::Expert:
        return "Expert";
    case AIPlayer::AITypeEnum::Proficient:
        return "Proficient";
    case AIPlayer::AITypeEnum::Competent:
        return "Competent";
    case AIPlayer::AITypeEnum::Novice:
        break;
    }
    return "Novice";
}

Object& Cube(Object& holder, AIPlayer::AITypeEnum type) {
    Object& cube = holder.GetScene().CreateObject(TypeName(type), &holder);
    cube.AddComponent<eng::MeshRenderer>(
        eng::MakeMesh(*holder.GetScene().GetEngine().GetRenderer(),
                      eng::MakeBevelBox(eng::Vec3(0.1f), 0.0f, eng::PackRgba(200, 200, 255)), "racer cube"));
    return cube;
}

} // namespace

void AIPlayer::EnableDebugMesh() {
    IsMeshActive = true;
    if (eng::Object* holder = aiMeshHolder.Get())
        Cube(*holder, AIType).SetLocalPosition(currentPosition);
}

// --- one racer ---

float AIPlayer::Value() {
    // Racers draw from the manager's one generator, so the reseeding in Update() also changes the
    // draws that follow for other racers.
    return owner_->Rng().Value();
}

float AIPlayer::Range(float a, float b) {
    return owner_->Rng().Range(a, b);
}

// Triggers are dropped while the model is hidden, which is why ActivateMesh() sends the current
// state again when it shows one.
void AIPlayer::SetTrigger(const char* name) {
    if (IsMeshActive)
        if (eng::Animator* a = anims.Get())
            a->SetTrigger(name);
}

void AIPlayer::SetUp(const AIDataGenerator::EventPlayerData& aiData, AITypeEnum aiType, eng::Object* holder) {
    AiData = aiData;
    characterId = aiData.characterId;
    AIType = aiType;
    aiMeshHolder = holder;
    // Starts behind z 0 at a random x and stays there until StartPlaying() allows movement.
    currentPosition = {Range(-0.5f, 0.5f), 0.5f, -7.5f};
    canUpdatePos = false;
    passedFinishLine = disconnected = false;
    if (Value() < 0.1f)
        fuelCans = 5; // a rocket ready, like a player who spent a stored boost
}

void AIPlayer::StartPlaying() {
    finishTime = 0;
    canUpdatePos = true;
    passedFinishLine = disconnected = false;
    // A racer given five cans in SetUp() can use them right at the start; an Expert that is not
    // stumbling always does.
    CheckUseRocket();
}

void AIPlayer::Update(float deltaTime, int indexForSeed) {
    if (disconnected)
        return;
    // The wait stands still during a stumble, so a planned rocket fires only after the racer has
    // recovered.
    if (waitUntilClickRocket > 0 && !stumbling) {
        waitUntilClickRocket -= deltaTime;
        if (waitUntilClickRocket <= 0)
            EnableRocket();
    }
    // A stumble outranks a rocket and a rocket outranks a boost. The stronger state zeroes the
    // weaker timers, so an interrupted boost does not resume afterwards.
    if (stumbleTime > 0) {
        boostTime = rocketTime = 0;
        stumbleTime -= deltaTime;
        speedModifier = SkydiveManager::StumbleSpeedMod;
        if (stumbleTime <= 0) {
            stumbling = false;
            SetTrigger("Skydive");
        }
    } else if (rocketTime > 0) {
        boostTime = 0;
        rocketTime -= deltaTime;
        speedModifier = SkydiveManager::RocketSpeedMod;
    } else if (boostTime > 0) {
        boostTime -= deltaTime;
        speedModifier = SkydiveManager::BoostSpeedMod;
    } else {
        speedModifier = 1;
    }
    if (canUpdatePos) {
        // A stumble stops the sideways movement only; the racer still moves forward at the
        // stumble's speed.
        if (!stumbling)
            currentPosition.x =
                eng::MoveTowards(currentPosition.x, targetPosition.x, SkydiveManager::SwipeSpeed * deltaTime);
        currentPosition.z += SkydiveManager::BaseMovementSpeed * speedModifier * deltaTime;
    }
    // This also counts before the start, but StartPlaying() sets it back to 0. It freezes once the
    // finish line is passed.
    if (!passedFinishLine)
        finishTime += deltaTime;
    if (currentPosition.z > targetPosition.z) {
        const uint64_t ticks = owner_->GetServices().clockTicks ? owner_->GetServices().clockTicks() : 0;
        // Racers that pass a node on the same tick still get different seeds: at tick 1000, index
        // 3 seeds with 1003 and index 4 with 1004.
        owner_->Rng().Seed(static_cast<uint32_t>(ticks) + static_cast<uint32_t>(indexForSeed));
        // The collision must come first: it tests nearestNode, the node just reached, and
        // UpdateTarget() moves that on to the next one.
        CheckNodeCollision();
        UpdateTarget();
    }
    const auto* nodes = Nodes();
    // The line lies 1 beyond as many spacings as there are nodes. Without a node manager it is at
    // z 1.
    const float end =
        nodes ? static_cast<float>(nodes->size()) * SkydiveNodeManager::DistanceBetweenNodes + 1.0f : 1.0f;
    if (currentPosition.z > end)
        passedFinishLine = true;
    if (IsMeshActive)
        if (eng::Object* mesh = playerMesh.Get())
            mesh->SetLocalPosition({currentPosition.x, 0.0f, currentPosition.z});
}

void AIPlayer::Stumble() {
    stumbleTime = SkydiveManager::StumbleTime;
    stumbling = true;
    SetTrigger("Stumble");
}

// Tests x alone, because Update() calls this just after the racer has passed its target's z. An
// index outside the course, as after the last node, meets nothing.
void AIPlayer::CheckNodeCollision() {
    const auto* nodes = Nodes();
    if (!nodes || nearestNode < 0 || nearestNode >= static_cast<int>(nodes->size()))
        return;
    const SkydiveNodeManager::Node& node = (*nodes)[static_cast<size_t>(nearestNode)];
    if (std::abs(node.position.x - currentPosition.x) > 0.3f)
        return;
    switch (node.type) {
    case NodeType::Boost:
        // A boost ring also ends a stumble at once.
        stumbleTime = 0;
        stumbling = false;
        boostTime = SkydiveManager::BoostTime;
        SetTrigger("Skydive");
        break;
    case NodeType::Fuel:
        // Leaves the switch, so cans met during a rocket are not counted.
        if (rocketTime > 0)
            break;
        ++fuelCans;
        CheckUseRocket();
        break;
    case NodeType::ObstacleCrate:
        Stumble();
        break;
    case NodeType::ObstacleMinesweeper:
        // The racer is not stumbled here; for mines that is decided in MinesweeperExploded(), by
        // its distance from the blast.
        if (SkydiveNodeManager* manager = SkydiveNodeManager::Instance())
            manager->Nodes()[static_cast<size_t>(nearestNode)].ExplodeMinesweeper(*manager, false);
        break;
    case NodeType::EndNode:
        passedFinishLine = true;
        break;
    case NodeType::None:
        break;
    }
}

void AIPlayer::UpdateTarget() {
    // The next node ahead: 2.5 spacings along gives 2 + 1 = 3. Well behind the start the sum turns
    // negative and is held at 0.
    nearestNode =
        std::max(0, static_cast<int>(currentPosition.z / SkydiveNodeManager::DistanceBetweenNodes) + 1);
    const auto* nodes = Nodes();
    if (!nodes || nearestNode >= static_cast<int>(nodes->size())) {
        // Past the last node the racer aims straight ahead, far enough that it does not need a new
        // target soon.
        targetPosition = {currentPosition.x, currentPosition.y, currentPosition.z + 100.0f};
        return;
    }
    const SkydiveNodeManager::Node& node = (*nodes)[static_cast<size_t>(nearestNode)];
    targetPosition.z = node.position.z;
    const bool obstacle = node.type == NodeType::ObstacleCrate || node.type == NodeType::ObstacleMinesweeper;
    auto near = [&] { return node.position.x + Range(-0.05f, 0.05f); };
    // Picks the other side of the centre: a node at x -0.3 gives 0.05 to 0.5. For a node near the
    // centre the dodge can still end within the 0.3 that counts as a hit.
    auto dodge = [&] { return node.position.x < 0 ? Range(0.05f, 0.5f) : Range(-0.5f, -0.05f); };
    auto anywhere = [&] { return Range(-0.5f, 0.5f); };
    // The old target x stays when none of the branches below picks a new one.
    float x = targetPosition.x;
    switch (AIType) {
    case AITypeEnum::Expert:
        x = obstacle ? dodge() : near();
        break;
    case AITypeEnum::Proficient:
        x = Value() <= 0.25f ? anywhere() : (obstacle ? dodge() : near());
        break;
    case AITypeEnum::Competent:
        // Each Value() is a new draw, so the last test can still pass after the one before it
        // failed. Without an obstacle the racer goes near the node about half the time, anywhere a
        // quarter of the time, and keeps its x for the rest.
        if (obstacle && Value() > 0.9f)
            x = node.position.x;
        else if (Value() >= 0.5f)
            x = near();
        else if (Value() > 0.5f)
            x = anywhere();
        break;
    case AITypeEnum::Novice:
        // Two separate draws again: about 20% near the node, obstacle or not, 40% anywhere and 40%
        // unchanged.
        if (Value() < 0.2f)
            x = near();
        else if (Value() < 0.5f)
            x = anywhere();
        break;
    }
    // near() can overshoot the edge: a node at 0.5 may give 0.55, which is brought back to 0.5.
    targetPosition.x = std::clamp(x, -0.5f, 0.5f);
}

void AIPlayer::Schedule(float seconds) {
    if (waitUntilClickRocket <= 0 || seconds < waitUntilClickRocket)
        waitUntilClickRocket = seconds;
}

// Runs at the start and on each can collected, not on every step. A Novice whose draw fails
// therefore keeps its cans and gets its next chance with the next can.
void AIPlayer::CheckUseRocket() {
    if (fuelCans < 5)
        return;
    switch (AIType) {
    case AITypeEnum::Expert:
        if (!stumbling)
            EnableRocket();
        else
            waitUntilClickRocket = 0.1f;
        break;
    case AITypeEnum::Proficient:
        if (!stumbling && Value() < 0.5f)
            EnableRocket();
        else
            Schedule(Range(0.5f, 2.0f));
        break;
    case AITypeEnum::Competent:
        if (!stumbling && Value() < 0.1f)
            EnableRocket();
        else
            Schedule(Range(1.5f, 5.0f));
        break;
    case AITypeEnum::Novice:
        if (Value() < 0.1f)
            Schedule(static_cast<float>(owner_->Rng().Range(5, 10)));
        break;
    }
}

// Spends all the cans, however many there are, and ends any stumble. Clearing the wait keeps an
// earlier schedule from firing a second rocket.
void AIPlayer::EnableRocket() {
    rocketTime = SkydiveManager::RocketTime;
    stumbleTime = 0;
    stumbling = false;
    fuelCans = 0;
    waitUntilClickRocket = 0;
    SetTrigger("Skydive");
}

void AIPlayer::MinesweeperExploded(eng::Vec3 position, float radius) {
    if (rocketTime > 0)
        return;
    // The zone reaches from half the radius before the mine to 0.2 past it: for a mine at z 10
    // with radius 1, from 9.5 to 10.2.
    if (currentPosition.z < position.z + 0.2f && currentPosition.z > position.z - radius * 0.5f &&
        std::abs(currentPosition.x - position.x) < 0.22f)
        Stumble();
}

// Moves the racer behind the field and gives it a time that ranks early leavers last. Leaving at
// 10 seconds gives z -350 and time 350, leaving at 40 gives -320 and 320, so the later leaver
// places ahead in both orders. Update() skips the racer from then on, so the values stay.
void AIPlayer::Disconnect() {
    disconnected = true;
    ActivateMesh(false);
    const float t = finishTime;
    currentPosition = {0.0f, 0.0f, t - 360.0f};
    finishTime = 360.0f - t;
}

void AIPlayer::ActivateMesh(bool activate) {
    if (IsMeshActive == activate)
        return;
    IsMeshActive = activate;
    if (!activate) {
        eng::SetActive(playerMesh, false);
        return;
    }
    // The model is made the first time it is shown and afterwards only hidden, so racers that are
    // never drawn cost no model.
    if (!playerMesh.Get()) {
        eng::Object* holder = aiMeshHolder.Get();
        if (!holder)
            return;
        eng::Object* model =
            owner_->GetServices().makeModel ? owner_->GetServices().makeModel(characterId, *holder) : nullptr;
        if (!model)
            model = &Cube(*holder, AIType); // a racer whose model could not be made
        playerMesh = model;
        anims = model->GetComponentInChildren<eng::Animator>(true);
        model->SetLocalPosition({currentPosition.x, 0.0f, currentPosition.z});
    }
    if (eng::Object* mesh = playerMesh.Get())
        mesh->SetActive(true);
    SetTrigger(stumbling ? "Stumble" : "Skydive");
}

// --- the racer manager ---

void SkydiveAI::Awake() {
    instance_ = this;
    const std::vector<AIDataGenerator::EventPlayerData>* roster = services_.roster;
    // A roster of 20 asks for RacerCount - 20 more; one with over 23 entries is used as it is.
    if (roster && roster->size() <= 23 && services_.generate)
        services_.generate(RacerCount - static_cast<int>(roster->size()));
    aiPlayersList.clear();
    aiPlayersList.reserve(RacerCount);
    for (int i = 0; i < RacerCount; ++i) {
        auto racer = std::make_unique<AIPlayer>(*this);
        // Types repeat in the enum's order, so racers 0, 4 and 8 share one. In the tutorial all
        // are Novice; the flag is cleared below, so it holds for this set-up alone.
        const auto type =
            isTutorialEvent ? AIPlayer::AITypeEnum::Novice : static_cast<AIPlayer::AITypeEnum>(i % 4);
        AIDataGenerator::EventPlayerData data;
        // Racers beyond the end of the roster keep default data.
        if (roster && static_cast<size_t>(i) < roster->size())
            data = (*roster)[static_cast<size_t>(i)];
        racer->SetUp(data, type, aiMeshHolder.Get());
        aiPlayersList.push_back(std::move(racer));
    }
    isTutorialEvent = false;
    startedAI = false;
    prevPlayerPos = 24;
}

void SkydiveAI::ResetAITargets() {
    for (auto& racer : aiPlayersList)
        racer->UpdateTarget();
}

void SkydiveAI::StartAI() {
    for (auto& racer : aiPlayersList)
        racer->StartPlaying();
    timeUntilDisconnect = 0.2f;
    startedAI = true;
}

// Racers are stepped even before StartAI(), held in place by canUpdatePos; only the departures
// wait for startedAI.
void SkydiveAI::OnUpdate(float deltaTime) {
    for (size_t i = 0; i < aiPlayersList.size(); ++i)
        aiPlayersList[i]->Update(deltaTime, static_cast<int>(i));
    if (!startedAI)
        return;
    timeUntilDisconnect -= deltaTime;
    if (timeUntilDisconnect > 0)
        return;
    // Each time the timer runs out there is a one in five chance that somebody leaves, and a new
    // wait is drawn either way.
    if (Rng().Value() < 0.2f) {
        // Picking from the connected racers alone means a draw cannot fall on one that has already
        // left.
        std::vector<AIPlayer*> connected;
        for (auto& racer : aiPlayersList)
            if (!racer->disconnected)
                connected.push_back(racer.get());
        if (!connected.empty()) {
            AIPlayer* leaving =
                connected[static_cast<size_t>(Rng().Range(0, static_cast<int>(connected.size())))];
            leaving->Disconnect();
            if (services_.disconnected)
                services_.disconnected(leaving->AiData.name);
        }
    }
    timeUntilDisconnect = Rng().Range(0.5f, 3.0f);
}

int SkydiveAI::GetPlayerPosition(eng::Vec3 playerPos) {
    ++playerPosFrameCount;
    lastPlayerPos_ = playerPos;
    // Runs before the sort, so the place passed in and the order of the list both come from the
    // same earlier sort.
    ActivateAIMeshes(prevPlayerPos, GetAICount(), false);
    // The place is worked out on every fifth call; the calls between return the last one.
    if (playerPosFrameCount % 5 != 0)
        return prevPlayerPos;
    // Only the owning pointers change places, so the plain pointers in aiToActivate stay valid.
    // Being stable, the sort does not swap racers that are level.
    std::stable_sort(aiPlayersList.begin(), aiPlayersList.end(), [](const auto& a, const auto& b) {
        return a->currentPosition.z > b->currentPosition.z;
    });
    // The player takes the place of the first racer behind: with racers at 30, 20 and 10 and the
    // player at 15, that is index 2, so third. A level racer counts as ahead, and with nobody
    // behind the player is last.
    int place = GetAICount() + 1;
    for (size_t i = 0; i < aiPlayersList.size(); ++i)
        if (aiPlayersList[i]->currentPosition.z < playerPos.z) {
            place = static_cast<int>(i) + 1;
            break;
        }
    prevPlayerPos = place;
    return place;
}

// Chooses which racers have their models shown, around once a second: at 30 frames per second,
// every 30th call. With force it runs at once and also takes racers less than 1 ahead, which
// otherwise are not newly listed.
void SkydiveAI::ActivateAIMeshes(int playerPos, int aiCount, bool force) {
    const int rate = std::min(services_.targetFrameRate > 0 ? services_.targetFrameRate : 60, 60);
    if (!force && playerPosFrameCount % rate != 0)
        return;
    const float z = lastPlayerPos_.z;
    // A listed racer stays only while it is beside the player (from 0.1 behind to 2 ahead): one the
    // player has passed, one that has pulled away or one that has left gives its place to the racers
    // now directly ahead, so the five drawn are always the nearest.
    for (size_t i = aiToActivate.size(); i-- > 0;) {
        // Going from the back, an erase does not shift the entries still to be visited.
        const float rz = aiToActivate[i]->currentPosition.z;
        if (rz < z - 0.1f || rz > z + 2.0f || aiToActivate[i]->disconnected)
            aiToActivate.erase(aiToActivate.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Places count from 1 and indices from 0, so the racer directly ahead of place p is at p - 2.
    // Place 10 gives indices 4 to 8; place 4 gives 0 to 2.
    std::vector<int> candidates;
    if (playerPos >= 6)
        for (int k = playerPos - 6; k <= playerPos - 2; ++k)
            candidates.push_back(k);
    else
        for (int k = 0; k < playerPos - 1; ++k)
            candidates.push_back(k);
    for (int index : candidates) {
        if (index < 0 || index >= static_cast<int>(aiPlayersList.size()))
            continue;
        AIPlayer* racer = aiPlayersList[static_cast<size_t>(index)].get();
        if (racer->disconnected)
            continue;
        // Listed once: a racer already beside the player must not take a second of the five places.
        if ((force || racer->currentPosition.z >= z + 1.0f) &&
            std::find(aiToActivate.begin(), aiToActivate.end(), racer) == aiToActivate.end())
            aiToActivate.push_back(racer);
    }
    // New racers are appended, so the cut drops them first and keeps those already beside the
    // player.
    if (aiToActivate.size() > MaxShown)
        aiToActivate.resize(MaxShown);
    for (int i = 0; i < aiCount && i < static_cast<int>(aiPlayersList.size()); ++i) {
        AIPlayer* racer = aiPlayersList[static_cast<size_t>(i)].get();
        const bool shown = std::find(aiToActivate.begin(), aiToActivate.end(), racer) != aiToActivate.end();
        racer->ActivateMesh(shown);
    }
}

void SkydiveAI::MinesweeperExploded(eng::Vec3 position, float radius) {
    for (auto& racer : aiPlayersList)
        racer->MinesweeperExploded(position, radius);
}

// Racers that left count as finished, or the race would wait for them forever. An empty list also
// gives true.
bool SkydiveAI::HasAllAIFinished() const {
    return std::all_of(aiPlayersList.begin(), aiPlayersList.end(),
                       [](const auto& r) { return r->passedFinishLine || r->disconnected; });
}

SkydiveAI::Podium SkydiveAI::RankFinishers(float playerTime) {
    std::vector<const AIPlayer*> order;
    for (const auto& racer : aiPlayersList)
        order.push_back(racer.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const AIPlayer* a, const AIPlayer* b) { return a->finishTime < b->finishTime; });
    Podium podium;
    int faster = 0;
    // With racer times 60, 62 and 65 and a player time of 63, two are faster and the player is
    // third. On an equal time the player goes ahead.
    while (faster < static_cast<int>(order.size()) &&
           order[static_cast<size_t>(faster)]->finishTime < playerTime)
        ++faster;
    podium.playerPosition = std::min(faster + 1, RacerCount + 1);
    // Makes the entry for one racer, its time shifted away from the player's place. The ranges
    // used below do not overlap, so even equal times come out distinct and in order: with the
    // player third, two racers at 60 show 59.90 to 59.96 and 59.97 to 59.99.
    auto racer = [&](int index, float lo, float hi, bool slower) {
        PodiumData entry;
        // With too few racers the step stays an empty entry.
        if (index >= static_cast<int>(order.size()))
            return entry;
        const AIPlayer& r = *order[static_cast<size_t>(index)];
        entry.userName = r.AiData.name;
        entry.userLevel = r.AiData.level;
        entry.characterId = r.AiData.characterId;
        const float shift = Rng().Range(lo, hi);
        entry.finishTime = r.finishTime + (slower ? shift : -shift);
        return entry;
    };
    // Carries only the flag; name and time are not filled in here.
    PodiumData player;
    player.isPlayer = true;
    switch (podium.playerPosition) {
    case 1:
        podium.first = player;
        podium.second = racer(0, 0.01f, 0.03f, true);
        podium.third = racer(1, 0.04f, 0.1f, true);
        break;
    case 2:
        podium.first = racer(0, 0.01f, 0.03f, false);
        podium.second = player;
        podium.third = racer(1, 0.01f, 0.03f, true);
        break;
    case 3:
        podium.first = racer(0, 0.04f, 0.1f, false);
        podium.second = racer(1, 0.01f, 0.03f, false);
        podium.third = player;
        break;
    // From fourth place down the podium holds racers only, and the player appears just in
    // playerPosition.
    default:
        podium.first = racer(0, 0.09f, 0.1f, false);
        podium.second = racer(1, 0.04f, 0.08f, false);
        podium.third = racer(2, 0.01f, 0.03f, false);
        break;
    }
    eng::Log::Info(fmt::format(
        "Finishing Times:\nPlayer = {}\nAI[0] = {:.5f}\nAI[1] = {:.5f}\nAI[2] = {:.5f}", playerTime,
        !order.empty() ? order[0]->finishTime : 0.0f, order.size() > 1 ? order[1]->finishTime : 0.0f,
        order.size() > 2 ? order[2]->finishTime : 0.0f));
    return podium;
}

// Leaves the result in static fields of MenuEventComplete. Without a playerTime service the time
// is 0, which no positive racer time can beat.
void SkydiveAI::SetFinishPositions() {
    const float playerTime = services_.playerTime ? services_.playerTime() : 0.0f;
    const Podium podium = RankFinishers(playerTime);
    MenuEventComplete::firstPlace = podium.first;
    MenuEventComplete::secondPlace = podium.second;
    MenuEventComplete::thirdPlace = podium.third;
    MenuEventComplete::playerFinishPosition = podium.playerPosition;
}

} // namespace fq

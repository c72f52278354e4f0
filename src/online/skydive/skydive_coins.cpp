/*
 * Each frame this first collects or recycles the coins and tokens the diver has met or passed,
 * then places at most one new coin once the cooldown has run out. A coin grabbed from the pool
 * moves from the inactive to the active list and goes back when it is collected or left behind,
 * while XP tokens are created and destroyed one by one. Two static flags of the manager gate
 * collecting and spawning separately, so either can stop without the other. Start must fill the
 * pool and set the stream length before the first step.
 */
#include "online/skydive/skydive_coins.h"

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "online/skydive/skydive_manager.h"
#include "online/skydive/skydive_presentation.h"
#include "online/skydive/skydive_sweep.h"
#include "online/skydive/skydive_world.h"
#include "state/game_data.h"

#include <algorithm>

namespace fq {

namespace {

eng::Random& Rng(SkydiveCoins& self) {
    return self.GetEngine().random;
}

GameData* Game() {
    SkydiveManager* controller = SkydiveManager::Instance();
    return controller ? controller->World().game : nullptr;
}

bool EventRace() {
    SkydiveManager* controller = SkydiveManager::Instance();
    return controller && controller->IsEventRace();
}

} // namespace

void SkydiveCoins::Awake() {
    instance_ = this;
}

void SkydiveCoins::OnDestroy() {
    // Only the current instance clears the pointer, so one that has since taken over in Awake
    // keeps its place.
    if (instance_.Get() == this)
        instance_.Reset();
}

void SkydiveCoins::Start() {
    PopulatePool(20);
    directionSpawnIsRight = Rng(*this).Range(0, 10) < 5;
    coinsStreamLength = 5;
}

void SkydiveCoins::PopulatePool(int amount) {
    for (int i = 0; i < amount; ++i) {
        eng::Object& coin = coinPrefab.Get() ? GetScene().Instantiate(*coinPrefab, &GetObject())
                                             : GetScene().CreateObject("Coin", &GetObject());
        coin.SetActive(false);
        inactiveCoinsList.emplace_back(&coin);
    }
}

// The pool never runs dry: an empty one grows by four first. Coins leave at the front and return
// at the back, so the longest idle is reused first.
eng::Object& SkydiveCoins::GrabFromPool() {
    if (inactiveCoinsList.empty())
        PopulatePool(4);
    // The handle is copied out because the erase below would invalidate a reference into the list.
    eng::Ref<eng::Object> coin = inactiveCoinsList.front();
    inactiveCoinsList.erase(inactiveCoinsList.begin());
    activeCoinsList.push_back(coin);
    coin->SetActive(true);
    return *coin;
}

// A coin that is not in the active list is only hidden, so returning one twice cannot enter it in
// the pool twice.
void SkydiveCoins::ReturnToPool(eng::Object& coin) {
    coin.SetActive(false);
    auto it = std::find_if(activeCoinsList.begin(), activeCoinsList.end(),
                           [&coin](const eng::Ref<eng::Object>& c) { return c.Get() == &coin; });
    if (it != activeCoinsList.end()) {
        eng::Ref<eng::Object> kept = *it;
        activeCoinsList.erase(it);
        inactiveCoinsList.push_back(kept);
    }
}

void SkydiveCoins::NukeAllActiveCoins() {
    for (const eng::Ref<eng::Object>& coin : std::vector<eng::Ref<eng::Object>>(activeCoinsList))
        if (eng::Object* c = coin.Get())
            ReturnToPool(*c);
}

float SkydiveCoins::NewStreamX() {
    return Rng(*this).Range(0, 3) == 1 ? 0.0f : 0.5f;
}

void SkydiveCoins::OnUpdate(eng::Vec3 from, eng::Vec3 to, float deltaTime) {
    spawnCooldown -= deltaTime;
    // Collection and recycling, over a copy: a coin goes back to the pool as it is met.
    const std::vector<eng::Ref<eng::Object>> active = activeCoinsList;
    for (const eng::Ref<eng::Object>& ref : active) {
        eng::Object* coin = ref.Get();
        if (!coin)
            continue;
        const eng::Vec3 c = coin->LocalPosition();
        if (SkydiveManager::CanCollectCoins && SweptHit(from, to, c, CollectHalfDepth, CollectHalfWidth)) {
            SkydiveAudio::PlayCoin();
            if (GameData* game = Game())
                game->AddCoinsToRun(1);
            ReturnToPool(*coin);
        } else if (c.z < to.z - 5.0f) {
            ReturnToPool(*coin);
        }
    }
    // Walking backwards by index keeps the entries still to visit in place when one is erased.
    for (size_t i = activeXpList.size(); i-- > 0;) {
        eng::Object* token = activeXpList[i].Get();
        if (!token) {
            activeXpList.erase(activeXpList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const eng::Vec3 c = token->LocalPosition();
        const bool collected =
            SkydiveManager::CanCollectCoins && SweptHit(from, to, c, CollectHalfDepth, CollectHalfWidth);
        if (collected) {
            SkydiveAudio::PlayXPCollect();
            if (GameData* game = Game())
                game->AddXPFromSkydive();
        }
        if (collected || c.z < to.z - 5.0f) {
            GetScene().Destroy(*token);
            activeXpList.erase(activeXpList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    // This return comes after the collecting, so coins already out are still picked up and
    // recycled when spawning is off.
    if (spawnCooldown > 0 || !SkydiveManager::CanSpawnCoins)
        return;
    const bool race = EventRace();
    ++coinsSpawnedThisStream;
    spawnCooldown = race ? 0.1f : 0.2f;
    // The coin that fills the stream is still placed below. With a length of 5 the counter runs 1,
    // 2, 3, 4, then 0, and the following coin counts as 1 and opens a new stream.
    if (coinsSpawnedThisStream >= coinsStreamLength) {
        if (!race)
            spawnCooldown = 1.0f;
        coinsSpawnedThisStream = 0;
        coinsStreamLength = Rng(*this).Range(5, 15);
        if (Rng(*this).Range(0, 10) <= 2)
            StartRoutine(ISpawnXPToken(this));
    }
    const eng::Object* last = prevSpawnedCoin.Get();
    const float lastX = last ? last->LocalPosition().x : 0.0f;
    // At half a unit off centre the countdown is zeroed, so the decrement below makes it -1 and
    // forces a turn. Heading right from 0.45, a coin lands at 0.60 and the next one is back at
    // 0.45.
    if (last && (lastX >= 0.5f || lastX <= -0.5f))
        coinsUntilDirectionSwitch = 0;
    if (--coinsUntilDirectionSwitch <= 0) {
        directionSpawnIsRight = !directionSpawnIsRight;
        coinsUntilDirectionSwitch = Rng(*this).Range(3, 15);
    }
    if (race) {
        // The race line is used up once, front to back. After its last position no more coins are
        // placed.
        if (coinPosListIndex >= coinPosList.size())
            return;
        eng::Object& coin = GrabFromPool();
        coin.SetLocalPosition(coinPosList[coinPosListIndex++]);
        prevSpawnedCoin = &coin;
        ++coinsPlaced;
        return;
    }
    float x = 0.0f;
    if (!last)
        x = 0.0f;
    else if (coinsSpawnedThisStream == 1)
        x = NewStreamX();
    else
        x = lastX + (directionSpawnIsRight ? 0.15f : -0.15f);
    eng::Object& coin = GrabFromPool();
    coin.SetLocalPosition({x, 0.5f, to.z + 20.0f});
    prevSpawnedCoin = &coin;
    ++coinsPlaced;
}

eng::Routine SkydiveCoins::ISpawnXPToken(SkydiveCoins* self) {
    co_await eng::WaitSeconds{0.5f};
    SkydiveManager* controller = SkydiveManager::Instance();
    // The position is read after the wait, so the token appears 20 units ahead of where the diver
    // is by then.
    const float z = controller ? controller->CurrentPlayerPos().z : 0.0f;
    eng::Object& token = self->xpTokenPrefab.Get()
                             ? self->GetScene().Instantiate(*self->xpTokenPrefab, &self->GetObject())
                             : self->GetScene().CreateObject("XPToken", &self->GetObject());
    token.SetActive(true);
    token.SetLocalPosition({self->NewStreamX(), 0.5f, z + 20.0f});
    self->activeXpList.emplace_back(&token);
}

} // namespace fq

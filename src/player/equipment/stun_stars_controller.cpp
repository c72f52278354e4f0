#include "player/equipment/stun_stars_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace fq {

namespace {

constexpr eng::Quat kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

void SetShown(const eng::Ref<eng::Object>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

void StunStarsController::SetUpStars(const eng::Object* stunStarsPrefab) {
    eng::Object* head = characterHead.Get();
    if (!head) {
        head = GetObject().FindDeep(HeadBoneName);
        characterHead = head;
    }
    eng::Scene& scene = GetScene();
    eng::Object& holder = scene.CreateObject("StunStarsHolder", head ? head : &GetObject());
    holder.SetLocalPosition(eng::Vec3{0.0f});
    holder.SetRotation(kNoTurn);
    holder.SetLocalScale(eng::Vec3{1.0f});
    stunStarsHolder = &holder;
    if (!stunStarsPrefab)
        return;
    eng::Object& stars = scene.Instantiate(*stunStarsPrefab, &holder);
    stars.SetLocalPosition(stunStarsOffset);
    stars.SetLocalRotation(kNoTurn);
    stars.SetLocalScale(eng::Vec3{1.0f});
    stars.SetActive(false);
    stunStars = &stars;
}

void StunStarsController::ShowStars(float length) {
    activeLength = length;
    IsActive = true;
    SetShown(stunStars, true);
}

void StunStarsController::UpdateStars(float deltaTime) {
    if (!IsActive)
        return;
    if (stunStarsHolder)
        stunStarsHolder->SetRotation(kNoTurn); // level, whatever the head does
    activeLength -= deltaTime;
    if (activeLength <= 0.0f)
        HideStars();
}

void StunStarsController::HideStars() {
    IsActive = false;
    activeLength = 0.0f;
    SetShown(stunStars, false);
}

} // namespace fq

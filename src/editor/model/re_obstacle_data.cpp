/*
 * Reads one obstacle record from JSON, copies it, edits it and writes it back. The reading
 * constructor fills the fields directly; afterwards the value setters compare, store and then
 * notify, so views are told the new state and an unchanged value stays silent. The enable and
 * disable flags are the exception: their setters only store, and OnEnableDistanceChanged announces
 * the enable flag. Coin sets are held as shared records and announced when added or removed, while
 * changes inside a set go to the set's own views.
 */
#include "editor/model/re_obstacle_data.h"

#include "editor/model/re_coin_locations.h"
#include "editor/model/re_json_parsing.h"
#include "run/levels/level_fields.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

namespace fq {
namespace {

// Lowers both sides, so a type that differs from the known name only in letter case is still
// found. No match gives an empty result, which the caller replaces.
std::optional<ZRObstacleType> ParseObstacleTypeAnyCase(std::string_view text) {
    const auto lower = [](std::string_view s) {
        std::string out(s);
        // tolower is defined only for unsigned char values and EOF, hence the unsigned char
        // parameter: a plain char from UTF-8 text can be negative.
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    const std::string wanted = lower(text);
    for (const auto& entry : eng::NamesOf<ZRObstacleType>().Entries())
        if (lower(entry.name) == wanted)
            return entry.value;
    return std::nullopt;
}

// Start, middle and end from an array of node vectors: two give an end equal to the middle,
// one gives all three.
void ReadNodes(const nlohmann::json& object, std::string_view key, LevelFieldReader& fields, eng::Vec3& start,
               eng::Vec3& mid, eng::Vec3& end) {
    const std::vector<eng::Vec3> nodes = fields.Vectors(object, key);
    // With no nodes the three vectors stay as they were, which for the reading constructor means
    // the member defaults.
    if (nodes.empty())
        return;
    start = nodes[0];
    mid = nodes.size() > 1 ? nodes[1] : nodes[0];
    end = nodes.size() > 2 ? nodes[2] : mid;
}

} // namespace

// The coin sets are left out: CoinSetData holds shared pointers, so copying the list would make
// both obstacles edit the same sets. Subscribers and scale are not carried over either.
REObstacleData::REObstacleData(const REObstacleData& source)
    : WrapMode(source.WrapMode), m_Type(source.m_Type), m_HitSound(source.m_HitSound),
      m_IdleSound(source.m_IdleSound), m_Speed(source.m_Speed), m_RotationSpeed(source.m_RotationSpeed),
      m_ActivationDistance(source.m_ActivationDistance),
      m_RotationActivationDistance(source.m_RotationActivationDistance),
      m_EnableAnimateActivationDistance(source.m_EnableAnimateActivationDistance),
      m_StartPosition(source.m_StartPosition), m_MidPosition(source.m_MidPosition),
      m_EndPosition(source.m_EndPosition), m_StartRotation(source.m_StartRotation),
      m_MidRotation(source.m_MidRotation), m_EndRotation(source.m_EndRotation),
      m_AnimationOverride(source.m_AnimationOverride),
      _enableOnActivationDistance(source._enableOnActivationDistance),
      _disableOnActivationDistance(source._disableOnActivationDistance),
      _animateOnActivationDistance(source._animateOnActivationDistance) {}

REObstacleData::REObstacleData(const nlohmann::json& object, std::string_view tileName,
                               LevelFieldReader& fields) {
    const std::string typeText = fields.Text(object, "type");
    if (auto type = ParseObstacleTypeAnyCase(typeText)) {
        m_Type = *type;
    } else {
        // An unknown type does not lose the obstacle: it loads as BLOCK_GENERIC, and the problem
        // names the text found and the tile. Saving then writes the replacement.
        m_Type = ZRObstacleType::BLOCK_GENERIC;
        fields.FieldError("type", "Cannot find Obstacle Type \"" + typeText + "\" on tile \"" +
                                      std::string(tileName) + "\"");
    }
    // Each name on its own: a bad hit sound leaves the idle sound as written.
    m_HitSound = fields.Enum(object, "hitSound", ObstacleHitSound::DEFAULT, "hit sound");
    m_IdleSound = fields.Enum(object, "idleSound", ObstacleIdleSound::DEFAULT, "idle sound");
    m_AnimationOverride = fields.Enum(object, "animation", ObstacleAnimation::DEFAULT, "animation");

    // A missing number gives 0; one that is not finite is reported and also becomes 0, so infinity
    // and NaN never reach these fields from a file.
    m_Speed = REJSONParsing::SafeParse(object, "speed", 0.0f, fields);
    m_RotationSpeed = REJSONParsing::SafeParse(object, "rotationSpeed", 0.0f, fields);
    m_ActivationDistance = REJSONParsing::SafeParse(object, "activationDistance", 0.0f, fields);
    m_RotationActivationDistance =
        REJSONParsing::SafeParse(object, "rotationActivationDistance", 0.0f, fields);
    m_EnableAnimateActivationDistance =
        REJSONParsing::SafeParse(object, "enableAnimateActivationDistance", 0.0f, fields);

    // Stored as written: both of the exclusive pair may come back set.
    _linkedObstacle = REJSONParsing::SafeParse(object, "linkedObstacle", false, fields);
    _enableOnActivationDistance = REJSONParsing::SafeParse(object, "enableOnDistance", false, fields);
    _disableOnActivationDistance = REJSONParsing::SafeParse(object, "disableOnDistance", false, fields);
    _animateOnActivationDistance = REJSONParsing::SafeParse(object, "animateOnDistance", false, fields);

    ReadNodes(object, "locationNodes", fields, m_StartPosition, m_MidPosition, m_EndPosition);
    ReadNodes(object, "rotationNodes", fields, m_StartRotation, m_MidRotation, m_EndRotation);

    if (const nlohmann::json* sets = fields.Array(object, "CoinSetData"))
        for (const nlohmann::json& set : *sets)
            CoinSetData.push_back(std::make_shared<RECoinSetData>(set, fields));
    WrapMode = fields.Text(object, "wrapMode");
    // Has to follow the loop above because it is given the sets already read.
    FreeCoinLocations = ReadFreeCoinLocations(object, CoinSetData, fields);
    // "scale" is written but not read back: an obstacle opens at scale 1.
}

// Storing before notifying matters when a view sets the same value again from its handler: that
// second call finds no difference and stops, so an edit cannot bounce between view and record.
void REObstacleData::SetObsType(ZRObstacleType type) {
    if (type == m_Type)
        return;
    m_Type = type;
    SubscribedObstacles.Notify([&](IREObstacleView& v) { v.OnTypeChanged(m_Type); });
}

void REObstacleData::SetHitSound(ObstacleHitSound sound) {
    if (sound == m_HitSound)
        return;
    m_HitSound = sound;
    SubscribedObstacles.Notify([&](IREObstacleView& v) { v.OnHitSoundChanged(m_HitSound); });
}

void REObstacleData::SetIdleSound(ObstacleIdleSound sound) {
    if (sound == m_IdleSound)
        return;
    m_IdleSound = sound;
    SubscribedObstacles.Notify([&](IREObstacleView& v) { v.OnIdleSoundChanged(m_IdleSound); });
}

// Scalars are compared exactly, so even the smallest difference is stored and announced; only
// vectors have a tolerance.
void REObstacleData::SetScale(float scale) {
    if (scale == m_Scale)
        return;
    m_Scale = scale;
    SubscribedObstacles.Notify([&](IREObstacleView& v) { v.OnScaleChanged(m_Scale); });
}

void REObstacleData::SetSpeed(float speed) {
    if (speed == m_Speed)
        return;
    m_Speed = speed;
    SubscribedObstacles.Notify([&](IREObstacleView& v) { v.OnSpeedChanged(m_Speed); });
}

void REObstacleData::SetRotationSpeed(float speed) {
    if (speed == m_RotationSpeed)
        return;
    m_RotationSpeed = speed;
    SubscribedObstacles.Notify([&](IREObstacleView& v) { v.OnRotationSpeedChanged(m_RotationSpeed); });
}

void REObstacleData::SetActivationDistance(float distance) {
    if (distance == m_ActivationDistance)
        return;
    m_ActivationDistance = distance;
    SubscribedObstacles.Notify(
        [&](IREObstacleView& v) { v.OnActivationDistanceChanged(m_ActivationDistance); });
}

void REObstacleData::SetRotationActivationDistance(float distance) {
    if (distance == m_RotationActivationDistance)
        return;
    m_RotationActivationDistance = distance;
    SubscribedObstacles.Notify(
        [&](IREObstacleView& v) { v.OnRotationActivationDistanceChanged(m_RotationActivationDistance); });
}

void REObstacleData::SetEnableAnimateActivationDistance(float distance) {
    if (distance == m_EnableAnimateActivationDistance)
        return;
    m_EnableAnimateActivationDistance = distance;
    SubscribedObstacles.Notify([&](IREObstacleView& v) {
        v.OnEnableAnimateActivationDistanceChanged(m_EnableAnimateActivationDistance);
    });
}

// All three points go out whichever one changed, so a view can update from one call without asking
// the record for the others.
void REObstacleData::NotifyPositions() {
    SubscribedObstacles.Notify(
        [&](IREObstacleView& v) { v.OnPositionsChanged(m_StartPosition, m_MidPosition, m_EndPosition); });
}

void REObstacleData::NotifyRotations() {
    SubscribedObstacles.Notify(
        [&](IREObstacleView& v) { v.OnRotationsChanged(m_StartRotation, m_MidRotation, m_EndRotation); });
}

// The tolerance is measured against the stored vector, not the last one passed in. With 0 stored
// on an axis, 0.000005 is dropped (squared 2.5e-11, below 1e-10) and 0.00002 is kept (4e-10). A
// slow drag is therefore stored once its total distance passes 1e-5.
void REObstacleData::SetStartPosition(eng::Vec3 position) {
    if (REVectorsEqual(position, m_StartPosition))
        return;
    m_StartPosition = position;
    NotifyPositions();
}

void REObstacleData::SetMidPosition(eng::Vec3 position) {
    if (REVectorsEqual(position, m_MidPosition))
        return;
    m_MidPosition = position;
    NotifyPositions();
}

void REObstacleData::SetEndPosition(eng::Vec3 position) {
    if (REVectorsEqual(position, m_EndPosition))
        return;
    m_EndPosition = position;
    NotifyPositions();
}

void REObstacleData::SetStartRotation(eng::Vec3 rotation) {
    if (REVectorsEqual(rotation, m_StartRotation))
        return;
    m_StartRotation = rotation;
    NotifyRotations();
}

void REObstacleData::SetMidRotation(eng::Vec3 rotation) {
    if (REVectorsEqual(rotation, m_MidRotation))
        return;
    m_MidRotation = rotation;
    NotifyRotations();
}

void REObstacleData::SetEndRotation(eng::Vec3 rotation) {
    if (REVectorsEqual(rotation, m_EndRotation))
        return;
    m_EndRotation = rotation;
    NotifyRotations();
}

void REObstacleData::SetAnimationOverride(ObstacleAnimation animation) {
    if (animation == m_AnimationOverride)
        return;
    m_AnimationOverride = animation;
    SubscribedObstacles.Notify(
        [&](IREObstacleView& v) { v.OnAnimationOverrideChanged(m_AnimationOverride); });
}

// Enable and disable exclude each other: switching one on clears the other, while switching one
// off leaves the other alone, so both may be off. No view is notified here; the caller follows up
// with OnEnableDistanceChanged.
void REObstacleData::SetEnableOnActivationDistance(bool enable) {
    if (enable == _enableOnActivationDistance)
        return;
    if (enable)
        _disableOnActivationDistance = false;
    _enableOnActivationDistance = enable;
}

// Switching disable on also clears enable, and views that show the enable flag learn of it only
// through OnEnableDistanceChanged.
void REObstacleData::SetDisableOnActivationDistance(bool disable) {
    if (disable == _disableOnActivationDistance)
        return;
    if (disable)
        _enableOnActivationDistance = false;
    _disableOnActivationDistance = disable;
}

// The returned reference stays good when the list grows, since the vector moves pointers and not
// the sets. It ends with the set's last shared owner.
RECoinSetData& REObstacleData::CreateNewCoinSet() {
    CoinSetData.push_back(std::make_shared<RECoinSetData>());
    RECoinSetData& set = *CoinSetData.back();
    SubscribedObstacles.Notify([&](IREObstacleView& v) { v.OnCoinSetCreated(set); });
    return set;
}

RECoinSetData& REObstacleData::DuplicateCoinSet(const RECoinSetData& source) {
    CoinSetData.push_back(std::make_shared<RECoinSetData>(source));
    RECoinSetData& set = *CoinSetData.back();
    SubscribedObstacles.Notify([&](IREObstacleView& v) { v.OnCoinSetCreated(set); });
    return set;
}

// Matches by address, not by value, so of two sets with equal numbers only the one passed in goes.
// An unknown set changes nothing and notifies nobody. The caller's reference dangles on return if
// the list held the last owner.
void REObstacleData::RemoveCoinSet(const RECoinSetData& coinSet) {
    const auto it = std::find_if(CoinSetData.begin(), CoinSetData.end(),
                                 [&](const auto& held) { return held.get() == &coinSet; });
    if (it == CoinSetData.end())
        return;
    const std::shared_ptr<RECoinSetData> removed = *it; // alive while the views hear of it
    // Erased before the notification, so a view that counts or walks CoinSetData no longer finds
    // the set.
    CoinSetData.erase(it);
    SubscribedObstacles.Notify([&](IREObstacleView& v) { v.OnCoinSetRemoved(*removed); });
}

// This and the two methods below store nothing: they announce a flag that was set beforehand, so
// set first, then call.
void REObstacleData::OnLinkedBoolChanged() {
    SubscribedObstacles.Notify([&](IREObstacleView& v) { v.OnLinkedBoolChanged(_linkedObstacle); });
}

void REObstacleData::OnEnableDistanceChanged() {
    SubscribedObstacles.Notify(
        [&](IREObstacleView& v) { v.OnEnableBoolChanged(_enableOnActivationDistance); });
}

void REObstacleData::OnAnimateDistanceChanged() {
    SubscribedObstacles.Notify(
        [&](IREObstacleView& v) { v.OnAnimateBoolChanged(_animateOnActivationDistance); });
}

// Commas are written by hand between the pairs. A missing or doubled one breaks the text for
// IndentDocument, which then returns an empty document, so a new key needs its own separator.
std::string REObstacleData::ConstructJSONString() const {
    using J = REJSONParsing;
    std::string out = "{";
    J::AppendKeyValueJSONPair("type", eng::EnumName(m_Type), out);
    // All three nodes are written even when equal, so the shorter forms that ReadNodes accepts
    // come back as three. Vectors carry two decimals: 1.234 is saved as "1.23".
    out += ",\"locationNodes\":[" + J::Vec3ToJSON(m_StartPosition) + "," + J::Vec3ToJSON(m_MidPosition) +
           "," + J::Vec3ToJSON(m_EndPosition) + "]";
    out += ",\"rotationNodes\":[" + J::Vec3ToJSON(m_StartRotation) + "," + J::Vec3ToJSON(m_MidRotation) +
           "," + J::Vec3ToJSON(m_EndRotation) + "]";
    // Built from the sets and the free coins together; on reading, ReadFreeCoinLocations is given
    // the sets along with the object to recover the free ones.
    out += ",\"CoinLocations\":[" + ConstructCoinLocations(CoinSetData, FreeCoinLocations) + "]";
    out += ",\"CoinSetData\":[";
    for (size_t i = 0; i < CoinSetData.size(); ++i) {
        if (i > 0)
            out += ',';
        out += CoinSetData[i]->ConstructEditorJSONString();
    }
    out += "],";
    J::AppendKeyValueJSONPair("scale", m_Scale, out);
    out += ',';
    J::AppendKeyValueJSONPair("enableOnDistance", _enableOnActivationDistance, out);
    out += ',';
    J::AppendKeyValueJSONPair("disableOnDistance", _disableOnActivationDistance, out);
    out += ',';
    J::AppendKeyValueJSONPair("animateOnDistance", _animateOnActivationDistance, out);
    out += ',';
    J::AppendKeyValueJSONPair("linkedObstacle", _linkedObstacle, out);
    out += ',';
    J::AppendKeyValueJSONPair("activationDistance", m_ActivationDistance, out);
    out += ',';
    J::AppendKeyValueJSONPair("rotationActivationDistance", m_RotationActivationDistance, out);
    out += ',';
    J::AppendKeyValueJSONPair("enableAnimateActivationDistance", m_EnableAnimateActivationDistance, out);
    out += ',';
    // WrapMode is free text, kept as it was read; quoting escapes it, so a quote inside cannot end
    // the string.
    J::AppendKeyValueJSONPair("wrapMode", std::string_view(WrapMode), out);
    out += ',';
    J::AppendKeyValueJSONPair("speed", m_Speed, out);
    out += ',';
    J::AppendKeyValueJSONPair("rotationSpeed", m_RotationSpeed, out);
    out += ',';
    J::AppendKeyValueJSONPair("animation", eng::EnumName(m_AnimationOverride), out);
    out += ',';
    J::AppendKeyValueJSONPair("hitSound", eng::EnumName(m_HitSound), out);
    out += ',';
    J::AppendKeyValueJSONPair("idleSound", eng::EnumName(m_IdleSound), out);
    out += '}';
    return out;
}

} // namespace fq

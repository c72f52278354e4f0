#pragma once
// A player action asked for before the runner can carry it out: a jump asked for while falling
// waits for the landing, but not for long.

namespace fq {

struct QueueableAction {
    enum class QueueableActionType { JUMP = 0 };

    // Seconds after its arrival at which a waiting action is dropped.
    static constexpr float kLifetime = 0.4f;

    QueueableActionType Type = QueueableActionType::JUMP;
    float TimeOfArrival = 0.0f; // seconds of game time when it was asked for

    bool Expired(float now) const { return now - TimeOfArrival > kLifetime; }
};

} // namespace fq

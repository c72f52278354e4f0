#pragma once
// A play-test plays on a copy of the player's saved values, kept in memory: runs, coins, free
// boosts, revives and unlocks of a test go to the copy and are gone when the test ends, so the
// player's real save is neither read back changed nor written. Begin switches every save
// wrapper over to the copy (they read it afresh); End switches them back to the real store.

namespace eng {
class KeyValueStore;
}

namespace fq::playtest {

class PlaytestSave {
public:
    // From now on the saved values are a copy of `real`'s; nothing when a copy is already in
    // use (a second play-test scene built before the first one ended).
    static void Begin(eng::KeyValueStore& real);
    // Back to the real store, the copy dropped; nothing when no copy is in use.
    static void End();
    static bool Active();
    // The copy in use, or null.
    static eng::KeyValueStore* Copy();
};

} // namespace fq::playtest

#pragma once
// What an item reaches above the state layer. Every pointer may be null (not connected yet).
// The catalogues keep a reference to this struct: it outlives them, and the app may fill its
// pointers after they are made.

namespace fq {

class AnalyticsSink;
class ProgressHooks;
class UnlockScreens;

struct ItemHooks {
    UnlockScreens* screens = nullptr;
    ProgressHooks* progress = nullptr;
    AnalyticsSink* analytics = nullptr;
};

} // namespace fq

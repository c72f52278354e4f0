#pragma once
// How the game creates its advert layer, once consent allows it and again whenever a consent form
// closes: a device under 2500 MB of memory shows no banners. Each call starts the creation anew.
// (The run controller will own this rule once it exists; until then the app keeps it.)

namespace fq {

class WFAdMobInterface;

inline constexpr int kBannerMemoryMb = 2500;

// Whether a device of `memoryMb` shows banners.
bool BannersAllowed(int memoryMb);
void CreateAdMob(WFAdMobInterface& adverts, int memoryMb);

} // namespace fq

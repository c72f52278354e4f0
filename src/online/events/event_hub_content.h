#pragma once
// What the event hub shows: the events of its carousel and the prize of each finishing place.

#include "online/events/menu_event_hub.h"

#include <vector>

namespace fq {

// The carousel's events, skydiving second (the carousel opens there).
std::vector<MenuEventHub::EventDataBase> EventHubEvents();
// One prize per finishing place of a race of 25, place 1 first.
std::vector<MenuEventHub::Rewards> EventHubRewards();

} // namespace fq

/*
 * Supplies the hub's fixed tables; each call builds a fresh vector, so a caller can change its
 * result without affecting later calls.
 */
#include "online/events/event_hub_content.h"

namespace fq {

std::vector<MenuEventHub::EventDataBase> EventHubEvents() {
    using Type = GameData::EventTypeEnum;
    // Sets three fields; the others keep their defaults.
    auto event = [](Type type, const char* name, const char* picture) {
        MenuEventHub::EventDataBase e;
        e.eventType = type;
        e.eventName = name;
        e.eventBackground = picture;
        return e;
    };
    // List order is carousel order, so moving an entry also moves skydiving away from index 1.
    return {
        event(Type::Shootout, "Shootout", "event_card_shootout.svg"),
        event(Type::SkyDiving, "Sky Diving", "event_card_skydiving.svg"),
        event(Type::Hoverboarding, "Hoverboarding", "event_card_hoverboarding.svg"),
        event(Type::TimeAttack, "Time Attack", "event_card_time_attack.svg"),
        event(Type::None, "More Events Soon", "event_card_coming_soon.svg"),
    };
}

// Entry i is the prize of place i + 1: index 0 holds 60, 5000, 500 and index 24 holds 1, 100, 15.
// The numbers fill the struct by position.
std::vector<MenuEventHub::Rewards> EventHubRewards() {
    // Tokens buy the event shop's crates; the podium earns a clear lead, and every finisher
    // takes something home.
    return {
        {60, 5000, 500}, {40, 3000, 350}, {30, 2000, 250}, {20, 1500, 200}, {18, 1250, 180},
        {16, 1000, 160}, {14, 900, 140},  {12, 800, 120},  {10, 700, 110},  {9, 600, 100},
        {8, 500, 90},    {7, 450, 80},    {6, 400, 75},    {6, 350, 70},    {5, 300, 65},
        {5, 275, 60},    {4, 250, 55},    {4, 225, 50},    {3, 200, 45},    {3, 175, 40},
        {2, 150, 35},    {2, 125, 30},    {1, 100, 25},    {1, 100, 20},    {1, 100, 15},
    };
}

} // namespace fq

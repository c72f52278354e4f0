/*
 * Keeps one roster of invented opponents in a function-local static, beside the catalogues and
 * random source that Connect hands over. A new opponent gets a name from the word tables, with the
 * number redrawn until the name is free, then a level, then a character that level permits and a
 * parachute. The level has to come before the character because it filters the choice. Connect
 * belongs before the first opponent is made, since it does not redraw entries already in the
 * roster. Nothing here locks the shared state, so calls have to come from one thread.
 */
#include "online/events/ai_data_generator.h"

#include "engine/core/random.h"
#include "online/backend/velmont_manager.h"
#include "state/items/character_data.h"
#include "state/items/parachute_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace fq {

namespace {

struct Generator {
    std::vector<AIDataGenerator::EventPlayerData> playerDataList;
    // Borrowed, not owned: the catalogues and the random source have to outlive their use here or
    // be replaced through another Connect.
    const CharacterData* characters = nullptr;
    const ParachuteData* parachutes = nullptr;
    eng::Random* random = nullptr;
    // Starts from a fixed seed and serves while random is null, so names and levels can be drawn
    // before Connect.
    eng::Random fallbackRandom{0x5eed};

    // Chosen anew at each draw, so a later Connect takes effect with the next number.
    eng::Random& Rng() { return random != nullptr ? *random : fallbackRandom; }
    // Uniform in [low, high], both included.
    int Between(int low, int high) { return Rng().Range(low, high + 1); }
};

Generator& Roster() {
    // Built on the first call, then shared by the functions below.
    static Generator generator;
    return generator;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The size test has to come first: std::equal with three iterators would read past the end of
    // a shorter b. The casts keep negative char values out of std::tolower, where they are
    // undefined behaviour.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string BuildName(const std::string& adjective, const std::string& noun, int number) {
    return fmt::format("{}{}{}", adjective, noun, number);
}

// Draws adjective, noun and number in that order; brave, Falcon and 417 give "braveFalcon417". The
// result is not checked against the roster or the saved name.
std::string DrawName() {
    Generator& g = Roster();
    const auto& adjectives = AIDataGenerator::NameAdjectives();
    const auto& nouns = AIDataGenerator::NameNouns();
    const std::string& adjective =
        adjectives[static_cast<size_t>(g.Between(0, static_cast<int>(adjectives.size()) - 1))];
    const std::string& noun = nouns[static_cast<size_t>(g.Between(0, static_cast<int>(nouns.size()) - 1))];
    return BuildName(adjective, noun, g.Between(100, 999));
}

// Takes two draws: a band from 0 to 9, then a level inside it. Levels 5 to 10 and 11 to 20 own
// three bands each, so 30 percent each; 21 to 40 and 41 to 100 own two each, so 20 percent. Band 6
// followed by a draw of 33 gives level 33.
int DrawLevel() {
    Generator& g = Roster();
    const int band = g.Between(0, 9);
    if (band <= 2)
        return g.Between(5, 10);
    if (band <= 5)
        return g.Between(11, 20);
    if (band <= 7)
        return g.Between(21, 40);
    return g.Between(41, 100);
}

} // namespace

// Names are picked by index, so adding, removing or moving a word changes what a given random
// sequence yields. The table must not become empty, as the index runs from 0 to size - 1.
const std::vector<std::string>& AIDataGenerator::NameNouns() {
    static const std::vector<std::string> nameNouns = {
        "Gunner",    "General",    "Lieutenant", "Major",     "Admiral",   "Colonel",    "Captian",
        "Recruit",   "Corporal",   "Seal",       "Commander", "Airman",    "Sergeant",   "Professor",
        "Cavalry",   "Infantry",   "Specialist", "Sniper",    "Chariman",  "Advisor",    "Officer",
        "Engineer",  "Support",    "Guard",      "Marshal",   "Commodore", "Cadet",      "Brigadier",
        "Pilot",     "Sailor",     "Technician", "Fighter",   "Boxer",     "Athlete",    "Astronaut",
        "Archer",    "Builder",    "Butcher",    "Clerk",     "Coach",     "Doctor",     "Planner",
        "Detective", "Hunter",     "Inventor",   "Judge",     "Navigator", "Negotiator", "Operator",
        "Ranger",    "Researcher", "Samurai",    "Soldier",   "Spy",       "Scholar",    "Trainer",
        "Tutor",     "Tester",     "Wardden",    "Alpaca",    "Axolotl",   "Alligator",  "Ant",
        "Badget",    "Bear",       "Bee",        "Cheetah",   "Coyote",    "Cricket",    "Crab",
        "Crow",      "Eagle",      "Emu",        "Eel",       "Elk",       "Elephant",   "Falcon",
        "Fox",       "Fangtooth",  "Fish",       "Gazelle",   "Firaffe",   "Goose",      "Goat",
        "Gorilla",   "Horse",      "Human",      "Heron",     "Jackal",    "Jaguar",     "Koala",
        "Lion",      "Leopard",    "Lizard",     "Lynx",      "Meerkat",   "Mouse",      "Narwhal",
        "Octopus",   "Ocelot",     "Otter",      "Ox",        "Panther",   "Parrot",     "Puffin",
        "Raccoon",   "Rabbit",     "Reindeer",   "Salmon",    "Shark",     "Snake",      "Swan",
        "Tiger",     "Turkey",     "Wasp",       "Wolf",      "Zebra",     "Hatchet",    "Elf",
        "Caddy",     "Bingo",      "Pebbles",    "Ghost",     "Giggles"};
    return nameNouns;
}

// Apart from the last three, these are lower case while the nouns are capitalised, which keeps the
// two words readable when joined without a space.
const std::vector<std::string>& AIDataGenerator::NameAdjectives() {
    static const std::vector<std::string> nameAdjectives = {
        "adorable",    "agreeable",   "amused",      "annoying",     "better",      "blushing",
        "brave",       "busy",        "cautious",    "clean",        "cloudy",      "combative",
        "condemned",   "courageous",  "crowded",     "cute",         "delightful",  "distinct",
        "doubtful",    "adventurous", "alert",       "angry",        "attractive",  "bewildered",
        "blue",        "bored",       "breakable",   "calm",         "charming",    "clear",
        "comfortable", "dangerous",   "difficult",   "aggressive",   "alive",       "arrogant",
        "average",     "beautiful",   "brainy",      "bright",       "careful",     "cheerful",
        "clever",      "colorful",    "concerned",   "cooperative",  "curious",     "defiant",
        "determined",  "dizzy",       "eager",       "elegant",      "encouraging", "envious",
        "expensive",   "faithful",    "fantastic",   "fine",         "gifted",      "glorious",
        "graceful",    "healthy",     "hilarious",   "jolly",        "easy",        "energetic",
        "exuberant",   "famous",      "fierce",      "foolish",      "frantic",     "funny",
        "glamorous",   "good",        "handsome",    "helpful",      "important",   "innocent",
        "joyous",      "elated",      "enchanting",  "enthusiastic", "excited",     "fair",
        "fancy",       "friendly",    "gentle",      "gleaming",     "gorgeous",    "happy",
        "hurt",        "impossible",  "inquisitive", "kind",         "lucky",       "modern",
        "naughty",     "outrageous",  "perfect",     "poised",       "precious",    "real",
        "rich",        "shiny",       "sleepy",      "spotless",     "magnificent", "motionless",
        "mysterious",  "nervous",     "outstanding", "puzzled",      "relieved",    "shy",
        "smiling",     "sparkling",   "stormy",      "successful",   "lovely",      "misty",
        "nice",        "pleasant",    "powerful",    "proud",        "quaint",      "splendid",
        "super",       "talented",    "tender",      "thankful",     "tired",       "witty",
        "tame",        "tense",       "thoughtful",  "tough",        "wandering",   "zany",
        "tasty",       "victorious",  "weary",       "wild",         "zealous",     "Rear",
        "Vice",        "Armored"};
    return nameAdjectives;
}

// Replaces all three pointers at once: a null argument overwrites an earlier pointer instead of
// keeping it. The roster stays as it is.
void AIDataGenerator::Connect(const CharacterData* characters, const ParachuteData* parachutes,
                              eng::Random* random) {
    Generator& g = Roster();
    g.characters = characters;
    g.parachutes = parachutes;
    g.random = random;
}

// Adding or removing opponents can move the entries in memory, so a reference to one entry must
// not be kept across those calls; the reference to the list itself stays good.
const std::vector<AIDataGenerator::EventPlayerData>& AIDataGenerator::GetPlayerDataList() {
    return Roster().playerDataList;
}

void AIDataGenerator::ClearDataList() {
    Roster().playerDataList.clear();
}

// Adds to what the roster already holds and does not enforce MaxAIAmount: with 10 entries present,
// 14 more make 24. Zero or a negative amount adds nobody.
void AIDataGenerator::GenerateNewPlayer(int amountToGenerate) {
    for (int i = 0; i < amountToGenerate; ++i)
        GenerateNewPlayer();
}

void AIDataGenerator::GenerateNewPlayer() {
    Generator& g = Roster();
    const auto& adjectives = NameAdjectives();
    const auto& nouns = NameNouns();
    const std::string& adjective =
        adjectives[static_cast<size_t>(g.Between(0, static_cast<int>(adjectives.size()) - 1))];
    const std::string& noun = nouns[static_cast<size_t>(g.Between(0, static_cast<int>(nouns.size()) - 1))];
    EventPlayerData player;
    player.name = BuildName(adjective, noun, g.Between(100, 999));
    // A name is taken if it equals the saved player name exactly, or a roster name in any letter
    // case.
    const auto taken = [&g](const std::string& name) {
        if (name == SaveData::VelmontUserName())
            return true;
        return std::any_of(
            g.playerDataList.begin(), g.playerDataList.end(),
            [&name](const EventPlayerData& other) { return SameIgnoringCase(other.name, name); });
    };
    // Only the number changes; 900 numbers per pair leave room far beyond the roster's size.
    while (taken(player.name))
        player.name = BuildName(adjective, noun, g.Between(100, 999));

    player.level = DrawLevel();
    if (g.characters != nullptr && g.characters->Count() > 0) {
        // A character qualifies when its levelToEnableSupplyDrop is at most the opponent's level:
        // at level 12, one with 10 is a candidate and one with 15 is not. If none qualifies,
        // characterId stays 0 and no number is drawn for it.
        std::vector<int> allowed;
        for (const auto& character : g.characters->Records())
            if (character->Def().levelToEnableSupplyDrop <= player.level)
                allowed.push_back(character->ItemId());
        if (!allowed.empty())
            player.characterId =
                allowed[static_cast<size_t>(g.Between(0, static_cast<int>(allowed.size()) - 1))];
        // Parachutes have no level test, so the whole catalogue is open to a level 5 opponent.
        if (g.parachutes != nullptr && g.parachutes->Count() > 0) {
            const auto& all = g.parachutes->Records();
            player.parachuteId =
                all[static_cast<size_t>(g.Between(0, static_cast<int>(all.size()) - 1))]->ItemId();
        }
    }
    g.playerDataList.push_back(std::move(player));
}

void AIDataGenerator::RemovePlayer(int index) {
    auto& list = Roster().playerDataList;
    // An index outside the list is ignored. Entries behind the removed one move down by one, so
    // several removals by index should go from the highest down.
    if (index < 0 || index >= static_cast<int>(list.size()))
        return;
    list.erase(list.begin() + index);
}

void AIDataGenerator::RemovePlayer(const EventPlayerData& player) {
    auto& list = Roster().playerDataList;
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Compares addresses, so the argument has to be an element of the live list; an equal copy
        // matches nothing and the roster stays unchanged. The return must follow the erase, which
        // invalidates the iterator and the caller's reference.
        if (&*it == &player) {
            list.erase(it);
            return;
        }
    }
}

void AIDataGenerator::GenerateUserName() {
    // Saved first, so the new name is already in the save data when UpdateUserData runs. Without a
    // manager the name is still saved.
    SaveData::SetVelmontUserName(DrawName());
    if (VelmontManager* manager = VelmontManager::Instance())
        manager->UpdateUserData();
}

std::string AIDataGenerator::GenerateRandomAIName() {
    return DrawName();
}

} // namespace fq

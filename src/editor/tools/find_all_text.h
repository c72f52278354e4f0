#pragma once
// Dumps every distinct text of the loaded interface, once at its first frame, to
// "<persistent data folder>/AllTheText.txt" for translators: one numbered line per text. The
// file is appended to, so every run adds its own list starting at "Text 0: ".

#include "engine/scene/behaviour.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng::ui {
class Text;
}

namespace fq {

class FindAllText final : public eng::Behaviour {
public:
    static constexpr const char* kFileName = "/AllTheText.txt";

    std::filesystem::path persistentDataFolder; // set with the scene; unset: nothing is written
    std::vector<eng::ui::Text*> allTextComponents;
    std::vector<std::string> actualTexts;

    void Start() override { FindText(); }
    void FindText();
    bool IsDuplicates(std::string_view text) const;
};

} // namespace fq

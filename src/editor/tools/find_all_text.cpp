/*
 * Collects the text widgets of every loaded scene, keeps each distinct text that has a letter in
 * it, and appends the numbered list to a file. The folder and the file are checked before any text
 * is kept, so a failure leaves actualTexts as it was.
 */
#include "editor/tools/find_all_text.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/text.h"

#include <algorithm>
#include <fstream>

namespace fq {

namespace {

// Letters of any script: ASCII letters, and any byte of a multi-byte UTF-8 character.
bool HasLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Plain char may be signed, in which case bytes from 0x80 up would be negative and fail
        // the first test.
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
    });
}

} // namespace

bool FindAllText::IsDuplicates(std::string_view text) const {
    return std::find(actualTexts.begin(), actualTexts.end(), text) != actualTexts.end();
}

void FindAllText::FindText() {
    allTextComponents.clear();
    for (eng::Scene* scene : GetEngine().Scenes().All())
        scene->FindComponents(allTextComponents, true);

    if (persistentDataFolder.empty()) {
        eng::Log::Warning("FindAllText:: No data folder is set");
        return;
    }
    // Joined as strings because kFileName starts with a slash: the path operator would take it as
    // absolute and drop the folder.
    const std::string path = persistentDataFolder.string() + kFileName;
    std::ofstream file(path, std::ios::app);
    if (!file) {
        eng::Log::Warning("FindAllText:: Cannot open {}", path);
        return;
    }
    // Texts without letters, such as "12:30", are left out. The list is never cleared here, so a
    // second call would keep the earlier texts and their numbers.
    for (const eng::ui::Text* text : allTextComponents)
        if (HasLetter(text->Value()) && !IsDuplicates(text->Value()))
            actualTexts.push_back(text->Value());
    for (size_t i = 0; i < actualTexts.size(); ++i)
        file << "Text " << i << ": " << actualTexts[i] << '\n';
}

} // namespace fq

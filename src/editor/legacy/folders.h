#pragma once
// Tries out an XML query: the names of the innermost folders of a folder tree that start with a
// given letter.

#include "engine/scene/behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace fq {

class Folders final : public eng::Behaviour {
public:
    static constexpr const char* kTestXml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><folder name=\"c\"><folder name=\"program files\">"
        "<folder name=\"uninstall information\" /></folder><folder name=\"users\" /></folder>";

    void Start() override { Test(); }

    // In document order, every "folder" element without child nodes whose "name" starts with
    // `letter` (either case). Text that is no XML gives an empty list (and a warning).
    static std::vector<std::string> FolderNames(std::string_view xml, char letter);
    static void Test();
};

} // namespace fq

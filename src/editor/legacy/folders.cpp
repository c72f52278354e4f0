/*
 * Parses text with libxml2 and walks the tree depth first, gathering folder names by their first
 * letter. FolderNames owns the document during the walk, and Collect copies each name into a
 * string, so the result outlives the tree.
 */
#include "editor/legacy/folders.h"

#include "engine/core/log.h"

#include <cctype>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>

namespace fq {

namespace {

char Upper(char c) {
    // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool IsNamed(const xmlNode& node, const char* name) {
    return node.type == XML_ELEMENT_NODE && xmlStrcmp(node.name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

void Collect(const xmlNode* node, char letter, std::vector<std::string>& out) {
    for (; node; node = node->next) {
        // Whitespace between the tags is a child node too, so a folder holding only a line break
        // does not count as innermost.
        if (IsNamed(*node, "folder") && !node->children) {
            eng::Log::Info("HAS NODE");
            std::string name;
            if (xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>("name"))) {
                name = reinterpret_cast<const char*>(value);
                // xmlGetProp returns a copy that the caller must free. A missing attribute leaves
                // the name empty, and it is not collected.
                xmlFree(value);
            }
            eng::Log::Info("NODE NAME " + name);
            if (!name.empty() && Upper(name.front()) == Upper(letter))
                out.push_back(name);
        }
        Collect(node->children, letter, out);
    }
}

} // namespace

std::vector<std::string> Folders::FolderNames(std::string_view xml, char letter) {
    std::vector<std::string> result;
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!doc) {
        eng::Log::Warning("Folders:: The text is no XML document");
        return result;
    }
    Collect(xmlDocGetRootElement(doc.get()), letter, result);
    return result;
}

void Folders::Test() {
    eng::Log::Info("Parse Test");
    // Gives "uninstall information", then "users"; "program files" and "c" have children.
    for (const std::string& name : FolderNames(kTestXml, 'u'))
        eng::Log::Info(name);
}

} // namespace fq

#pragma once
// Builds the message box's panel with the theme's widgets under a canvas's root (or any full-screen
// object of a canvas) and returns the box with every part set: a dimmed backdrop that takes the
// touches beneath (a tap on it dismisses yes/no and OK boxes), a title in white over ink above
// the card, a paper card with the text and big rounded buttons (green yesButton and okButton, red
// noButton), and the reward card with its starburst, icon, amount and a green getButton.

#include <string>

namespace eng {
class Object;
}

namespace fq {

class WFMsgBox;

struct MsgBoxLayoutSettings {
    float cardWidth = 468.0f; // reference pixels
    std::string yesLabel = "YES";
    std::string noLabel = "NO";
    std::string okLabel = "OK";
    std::string getLabel = "GET";
};

WFMsgBox& BuildMsgBox(eng::Object& canvasRoot, const MsgBoxLayoutSettings& settings = {});

} // namespace fq

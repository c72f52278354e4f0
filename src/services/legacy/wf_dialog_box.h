#pragma once
// An older wrapper over the message box.

#include "engine/scene/behaviour.h"

#include <functional>
#include <string_view>

namespace fq {

using YesNoDialogFunction = std::function<void(bool yes)>;

class WFDialogBox final : public eng::Behaviour {
public:
    YesNoDialogFunction m_YesNoFunction;

    // An OK box through the message box, without a handler.
    static void showConfirmBox(std::string_view title, std::string_view message);
    // Does nothing.
    void CreateYesNoBox(std::string_view /*title*/, std::string_view /*message*/,
                        const YesNoDialogFunction& /*f*/) {}
    // Calls the function (when set) with whether the text is "true", then destroys this object.
    void YesNoCallback(std::string_view text);
};

} // namespace fq

#pragma once

#include "Json.h"

/// What there is to see, as data and as text for a person.
namespace StandIn {

struct Shown {
    Json data = nullptr;
    std::string text = {};
};

Shown showCommands();
Shown showInput(const std::string& key);
Shown showDialog();
/// "components", "rules" and "features", each feature with its "parameters", "expressions", "userNames" and
/// "settings", the first three by the parameters' system names.
Shown showDesign();
/// Each node with its "name", its attributes and its "children". Faces that look as usual are left out.
Shown showScene();
Shown showMessages();

} // namespace StandIn

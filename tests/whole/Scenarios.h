#pragma once

#include <string>
#include <vector>

using Script = std::vector<std::string>;

/// How to get a dialog going on the sample design, in console lines.
struct Scenario {
    std::string name;
    Script open;
    /// Up to where OK is available, or the analysis under way.
    Script fill;
    /// Something that the dialog then holds and that can be deleted, an input that takes an expression, and the feature
    /// that OK stores. Each is empty where there is none.
    std::string entity = {};
    std::string valueKey = {};
    std::string feature = {};

    friend std::ostream& operator<<(std::ostream& out, const Scenario& scenario) { return out << scenario.name; }
};

/// One for each command that has a dialog or a panel.
const std::vector<Scenario>& scenarios();

/// Fails the test at a line that fails.
void play(const Script& script);

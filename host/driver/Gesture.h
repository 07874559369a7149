#pragma once

#include "Show.h"
#include "User.h"
#include "base/Bounds.h"

#include <Zs/TextCommand.h>

#include <limits>

namespace StandIn {

/// The arguments of a console line, in UTF-8.
class Words {
public:
    /// The highest bound of a count or an index.
    static constexpr int anyCount = std::numeric_limits<int>::max();

    explicit Words(const Zs::TextCommandParameters& parameters) : parameters(parameters) {}

    std::size_t size() const { return parameters.size(); }
    std::string operator[](std::size_t index) const { return Zs::ToHString(parameters.parameter(index)); }
    /// Refuses one outside [lowest, highest], so that what a gesture computes from it cannot overflow.
    int integer(std::size_t index, int lowest, int highest) const;
    /// At most `largestNumber` either way, as in a design file.
    double number(std::size_t index) const;
    std::vector<std::string> from(std::size_t first) const;

private:
    const Zs::TextCommandParameters& parameters;
};

/// "Category.Name ARGUMENTS", without a trailing blank when it takes none.
std::string usageOf(const std::wstring& name, const std::wstring& arguments);

/// A text command of the host's own: a thin wrapper over the driver. The number of arguments is checked against the
/// usage, in which "[X]" may be left out and "X..." repeated.
class Gesture : public Zs::TextCommand {
public:
    using Action = std::function<void(const User&, const Words&)>;
    using Query = std::function<Shown(const Words&)>;

    Gesture(const wchar_t* category, const wchar_t* name, const wchar_t* usage, const wchar_t* help, Action action);
    Gesture(const wchar_t* category, const wchar_t* name, const wchar_t* usage, const wchar_t* help, Query query);

    Zs::TextCommandResult onExecute(const Zs::TextCommandParameters& parameters) override;

private:
    Query run;
};

} // namespace StandIn

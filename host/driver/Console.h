#pragma once

#include <Zs/TextCommand.h>

#include <iosfwd>
#include <optional>

namespace StandIn {

/// Runs one line, `Category.Name arguments`, and settles. A blank line or a comment gives nothing.
std::optional<Zs::TextCommandResult> runLine(const std::string& line);

/// A line that begins with "-", after any blanks, does not end its script by failing.
bool mayFail(const std::string& line);

/// The word, quoted if a line needs it so.
std::string asWord(const std::string& word);

enum class OutputFormat { Text, Json };

/// Stops at the first line that fails, writes "NAME:LINE: reason" to `errors` and answers false. So does an answer that
/// no prompt took by the end, at its own line.
bool runScript(std::istream& script, const std::string& name, OutputFormat format, std::ostream& output,
               std::ostream& errors);

/// The place of the line that `runScript` runs, "NAME:LINE"; empty outside a script.
const std::string& lineBeingRun();

/// Every text command, with its arguments and its help.
std::string consoleHelp();

} // namespace StandIn

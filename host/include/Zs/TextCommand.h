#pragma once

#include <Zs/Property.h>
#include <Zs/Scoped.h>

#include <string>
#include <vector>

namespace Zs {

/// The arguments of a console line. Asking for one that is absent or malformed fails the line.
class TextCommandParameters {
public:
    explicit TextCommandParameters(std::vector<std::wstring> words) : words(std::move(words)) {}

    std::size_t size() const { return words.size(); }
    const std::wstring& parameter(std::size_t index) const;
    int parameterAsInt(std::size_t index) const;
    double parameterAsDouble(std::size_t index) const;

private:
    std::vector<std::wstring> words;
};

struct TextCommandResult {
    enum Code { Succeeded = 0, Failed = 1 };

    Code code = Succeeded;
    std::wstring message = {};
    /// JSON text for the console's "data" field.
    std::string data = {};
};

/// A line of the console, `Category.Name arguments`; known to it for as long as the object lives.
class TextCommand {
public:
    TextCommand(const std::wstring& category, const std::wstring& name, std::wstring help, std::wstring format);
    TextCommand(const TextCommand&) = delete;
    TextCommand& operator=(const TextCommand&) = delete;
    virtual ~TextCommand();

    virtual TextCommandResult onExecute(const TextCommandParameters& parameters) = 0;

    const std::wstring fullName;
    const std::wstring help;
    const std::wstring parameterFormat;

    /// In alphabetical order.
    static std::vector<TextCommand*> all();
    static TextCommand* find(const std::wstring& fullName);
};

/// Records what the user does as console lines.
struct TranscriptMgr {
    static TranscriptMgr* get();

    Property<bool> recording;
    Property<bool> replaying;
    std::vector<std::wstring> lines;
};

/// Writes one transcript line for an action.
class TranscriptTrigger {
public:
    /// With `ignoreNested`, triggers made while this one lives write nothing: replaying this line repeats them.
    explicit TranscriptTrigger(bool ignoreNested);
    virtual ~TranscriptTrigger() = default;

    void writeTranscriptEntry() const;

protected:
    virtual std::wstring transcriptEntry() const = 0;

private:
    bool silenced;
    Cleanup silence;
};

/// Triggers made while this lives write nothing.
class DisableNestedTranscriptTrigger {
public:
    DisableNestedTranscriptTrigger();

private:
    Cleanup silence;
};

} // namespace Zs

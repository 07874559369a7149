#pragma once

#include <string>
#include <vector>

namespace Zs {

/// The outcome of an operation: its errors and warnings so far.
class Status {
public:
    enum class Severity { Warning, Error };

    struct Entry {
        Severity severity;
        std::string id;
        std::wstring text;
    };

    void addError(std::string id, std::wstring text);
    void addWarning(std::string id, std::wstring text);
    void append(const Status& other);
    void clear() { list.clear(); }

    bool isError() const;
    /// Warnings are no failure.
    bool isOK() const { return !isError(); }
    const std::vector<Entry>& entries() const { return list; }

private:
    std::vector<Entry> list;
};

} // namespace Zs

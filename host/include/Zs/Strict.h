#pragma once

#include <map>
#include <string>

/// The host's defences against misuse. Each fails at the place of the mistake, with a name.
namespace Zs {

/// Prints the reason and ends the process.
[[noreturn]] void fail(const std::string& reason);

/// Fails unless called on the thread that started the host.
void requireUiThread(const char* operation);

/// Counts its owner among the live things of one kind ("request", "task", ...), so that a leak shows.
class Tally {
public:
    explicit Tally(std::string kind);
    Tally(const Tally& other) : Tally(other.kind) {}
    Tally& operator=(const Tally&) = delete;
    ~Tally();

    using Census = std::map<std::string, int>;
    static Census census();

private:
    std::string kind;
};

} // namespace Zs

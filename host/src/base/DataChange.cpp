/*
 * Hands out one bit for each custom change type, by name, for the life of the process.
 */
#include <Zs/DataChange.h>
#include <Zs/Strict.h>

#include <map>
#include <mutex>
#include <string>

namespace Zs {

DataChange::EChangeType DataChange::makeChangeType(std::string_view name)
{
    static std::mutex guard;
    static std::map<std::string, EChangeType, std::less<>> made;
    const std::scoped_lock lock(guard);
    if (const auto known = made.find(name); known != made.end())
        return known->second;
    // The third name gets eFirstCustom shifted by 2. After 16 names a new one is fatal, but known
    // ones are still found above.
    const std::uint32_t bit = made.size() < 16 ? std::uint32_t(eFirstCustom) << made.size() : 0;
    if (!bit)
        fail("no custom change type is left for " + std::string(name));
    return made.emplace(name, EChangeType(bit)).first->second;
}

} // namespace Zs

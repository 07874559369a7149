#pragma once

#include <Zs/Resources.h>

#include <nlohmann/json.hpp>

/// The driver's documents: what it shows, and the files that it reads.
namespace StandIn {

/// Keeps the members of an object in the order of their reading.
using Json = nlohmann::ordered_json;

/// The address of a member: "components[1].rule", or with its key quoted where a reader would misread it.
std::string memberAddress(const std::string& address, const std::string& key);

/// A file of strict JSON, within bounds that keep it from exhausting the host: at most 16 MB, nested at most 100 levels
/// deep, and no key given twice in one object, where the last would silently win. Refuses what is no regular file
/// before it opens it, since a pipe or a device might never end.
Json readJsonFile(const Zs::Path& file);

} // namespace StandIn

#pragma once

#include <Za/Design.h>

#include <span>
#include <unordered_map>

/// Paths as a script writes them: "Base/Body/Rim", "Mounts/P1", "Cover/Rule", "Rest1". Every face, edge and vertex
/// also answers to its number: "Base/Body/Face2", "Edge7", "Vertex3". The root component is "/".
namespace StandIn {

/// Refuses a path that leads nowhere. Each step into a component or a sketch costs a hash look-up, however many
/// members it has.
Zs::ObjectPath resolvePath(const Za::QuorvinAssetAdapter& design, const std::wstring& text);

std::wstring pathName(const Zs::ObjectPath& path);
/// Of its target; "(lost)" when that has gone.
std::wstring pathName(const Za::ET::ModelDataRef& reference);
/// Joined by commas.
std::wstring pathNames(const std::vector<Za::ET::ModelDataRef>& references);
/// Of the selection, or of each of a group's members.
std::vector<std::wstring> pathNames(const Zs::Selection& selection);

/// Gives a face, edge or vertex of the body a name beside its number.
void nameElement(const Zs::BREP::Body& body, const std::wstring& numbered, std::wstring name);
/// Whether a face, edge or vertex of the body answers to the name as its number: "Face2".
bool isElementNumber(const Zs::BREP::Body& body, std::wstring_view name);

/// Whether a line of a script can hold the name: it has no control character, C0 or C1.
bool isWritable(std::wstring_view name);

std::wstring join(const std::vector<std::wstring>& texts, std::wstring_view separator = L", ");

/// The name of a stored code, by its number; "unknown (7)" for a code outside the names, as a damaged file may hold.
std::wstring codeName(std::span<const wchar_t* const> names, long long code);

} // namespace StandIn

/*
 * Wraps a JSON object whose members keep their order of insertion, and hides the JSON library from
 * users of the header.
 */
#include <Zs/JSONNode.h>

#include <Zs/Strings.h>

#include <nlohmann/json.hpp>

namespace Zs {

struct JSONNode::Value {
    nlohmann::ordered_json json;
};

JSONNode::JSONNode(const std::string& text) : value(std::make_unique<Value>())
{
    value->json = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Text that doesn't parse gives a discarded value, which is no object either. Like an array or
    // a bare number it becomes an empty object, so the other methods can rely on having one.
    if (!value->json.is_object())
        value->json = nlohmann::ordered_json::object();
}

JSONNode::JSONNode(const JSONNode& other) : value(std::make_unique<Value>(*other.value)) {}

JSONNode& JSONNode::operator=(const JSONNode& other)
{
    value = std::make_unique<Value>(*other.value);
    return *this;
}

// Defined here because the unique_ptr needs the complete Value to delete it.
JSONNode::~JSONNode() = default;

bool JSONNode::exists(const std::string& key) const
{
    return value->json.contains(key);
}

std::wstring JSONNode::text(const std::string& key) const
{
    if (!exists(key))
        return {};
    const auto& member = value->json.at(key);
    // A string comes without quotes, anything else as its JSON text: the number 5 gives "5", true
    // gives "true".
    return ToIString(member.is_string() ? member.get<std::string>() : member.dump());
}

void JSONNode::setText(const std::string& key, const std::wstring& text)
{
    value->json[key] = ToHString(text);
}

void JSONNode::setFlag(const std::string& key, bool flag)
{
    value->json[key] = flag;
}

std::string JSONNode::toString() const
{
    return value->json.dump();
}

} // namespace Zs

#include "Json.h"

#include "base/Run.h"
#include "model/Names.h"

#include <Zs/Strings.h>

#include <filesystem>
#include <fstream>
#include <unordered_map>

namespace StandIn {

namespace {

// Bounds that no sensible design comes near; docs/host.md states them.
constexpr std::size_t largestFile = std::size_t(16) << 20;
/// Leaves room for components nested about 45 deep.
constexpr std::size_t deepestNesting = 100;

/// Builds the document as the parser reads it, and refuses what a plain parse would let through: nesting too deep for
/// what reads it, and a key given twice, of which the last would silently win. An object's members are looked up in a
/// hash rather than in the order that they keep, so that a sketch of many thousand points reads in time linear in its
/// size.
class JsonBuilder : public nlohmann::json_sax<Json> {
public:
    Json document;

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t& value) override { return add(Json::binary(std::move(value))); }
    bool start_object(std::size_t /*size*/) override { return push(Json::object()); }
    bool start_array(std::size_t /*size*/) override { return push(Json::array()); }
    bool end_object() override { return pop(); }
    bool end_array() override { return pop(); }

    bool key(string_t& name) override
    {
        Open& open = stack.back();
        auto& members = open.value->get_ref<Json::object_t&>();
        open.key = name;
        if (!open.positions.try_emplace(name, members.size()).second)
            throw Refusal(address() + ": is given twice");
        members.emplace_back(std::move(name), nullptr);
        next = &members.back().second;
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) override
    {
        throw Refusal(std::string("is not JSON: ") + error.what());
    }

private:
    struct Open {
        Json* value;
        std::unordered_map<std::string, std::size_t> positions = {};
        /// Of an object, the member being read.
        std::string key = {};
    };

    /// Where the next value goes: the document, a member whose key was read, or the end of an array.
    Json* place()
    {
        if (stack.empty())
            return &document;
        if (stack.back().value->is_array())
            return &stack.back().value->emplace_back();
        return std::exchange(next, nullptr);
    }

    bool add(Json value)
    {
        *place() = std::move(value);
        return true;
    }

    bool push(Json value)
    {
        Json* slot = place();
        if (stack.size() == deepestNesting)
            throw Refusal(address() + ": nests deeper than " + std::to_string(deepestNesting) + " levels");
        *slot = std::move(value);
        stack.push_back({slot});
        return true;
    }

    bool pop()
    {
        stack.pop_back();
        return true;
    }

    /// Of the value being read.
    std::string address() const
    {
        std::string address;
        for (const Open& open : stack)
            address = open.value->is_array() ? address + "[" + std::to_string(open.value->size() - 1) + "]"
                                             : memberAddress(address, open.key);
        return address;
    }

    // Only the innermost open value grows, so the places of those around it stay put.
    std::vector<Open> stack;
    Json* next = nullptr;
};

} // namespace

std::string memberAddress(const std::string& address, const std::string& key)
{
    const bool misleads = key.empty() || key.find('"') != std::string::npos || !isWritable(Zs::ToIString(key));
    const std::string step = misleads ? Json(key).dump(-1, ' ', false, Json::error_handler_t::replace) : key;
    return address.empty() ? step : address + "." + step;
}

Json readJsonFile(const Zs::Path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file.string(), error))
        throw Refusal("cannot be read");
    std::ifstream stream(file.string(), std::ios::binary);
    if (!stream)
        throw Refusal("cannot be read");
    std::string text;
    for (std::array<char, 1 << 16> chunk; stream.read(chunk.data(), chunk.size()) || stream.gcount() > 0;) {
        text.append(chunk.data(), std::size_t(stream.gcount()));
        if (text.size() > largestFile)
            throw Refusal("is larger than " + std::to_string(largestFile >> 20) + " MB");
    }
    JsonBuilder builder;
    Json::sax_parse(text, &builder);
    return std::move(builder.document);
}

} // namespace StandIn

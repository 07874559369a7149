#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Zs {

/// A JSON object whose members keep their order. Copies are independent.
class JSONNode {
public:
    /// Text that is not a JSON object gives the empty object.
    explicit JSONNode(const std::string& text = "{}");
    JSONNode(const JSONNode& other);
    JSONNode& operator=(const JSONNode& other);
    ~JSONNode();

    bool exists(const std::string& key) const;
    /// A string member as it is, any other as JSON text; empty when absent.
    std::wstring text(const std::string& key) const;
    void setText(const std::string& key, const std::wstring& value);
    void setFlag(const std::string& key, bool value);

    std::string toString() const;

private:
    struct Value;
    std::unique_ptr<Value> value;
};

} // namespace Zs

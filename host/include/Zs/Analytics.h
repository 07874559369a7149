#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Zs::Analytics {

/// A usage report: a name and its attributes, in order.
struct ReportV2 {
    void addAttribute(std::string key, std::string value) { attributes.emplace_back(std::move(key), std::move(value)); }

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes = {};
};

} // namespace Zs::Analytics

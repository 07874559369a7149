/*
 * Collects errors and warnings in the order they were added; a single error makes the whole status
 * an error, while warnings alone don't.
 */
#include <Zs/Status.h>

#include <algorithm>

namespace Zs {

void Status::addError(std::string id, std::wstring text)
{
    list.push_back({Severity::Error, std::move(id), std::move(text)});
}

void Status::addWarning(std::string id, std::wstring text)
{
    list.push_back({Severity::Warning, std::move(id), std::move(text)});
}

void Status::append(const Status& other)
{
    list.insert(list.end(), other.list.begin(), other.list.end());
}

bool Status::isError() const
{
    return std::ranges::count(list, Severity::Error, &Entry::severity) > 0;
}

} // namespace Zs

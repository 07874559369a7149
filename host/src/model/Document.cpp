/*
 * Keeps a process-wide set of the documents that hold at least one lock, so that heldLocks can
 * report them without being handed any document.
 */
#include <Zs/Asset.h>

#include <Zs/Strict.h>

#include <algorithm>
#include <set>

namespace Zs {

namespace {

/// Those that someone keeps open. Documents come and go on the UI thread alone.
std::set<const Document*>& lockedDocuments()
{
    static std::set<const Document*> documents;
    return documents;
}

} // namespace

Document::~Document()
{
    // The set holds raw pointers, so a document has to leave it before its memory goes.
    lockedDocuments().erase(this);
}

std::vector<Document::Lock> Document::heldLocks()
{
    std::vector<Lock> held;
    for (const Document* document : lockedDocuments()) {
        for (const std::string& source : document->locks)
            held.push_back({source, document->name()});
    }
    // The set is ordered by address, which says nothing to a reader, hence the sort.
    std::ranges::sort(held);
    return held;
}

void Document::addLock(const std::string& source)
{
    requireUiThread("Document::addLock");
    locks.insert(source);
    lockedDocuments().insert(this);
}

void Document::releaseLock(const std::string& source)
{
    requireUiThread("Document::releaseLock");
    // Erasing through the iterator takes one entry, and a source that holds no lock is ignored.
    if (const auto lock = locks.find(source); lock != locks.end())
        locks.erase(lock);
    if (locks.empty())
        lockedDocuments().erase(this);
}

} // namespace Zs

/*
 * Grades the edited design by where it is stored, then by whether the library can go on, and last
 * by whether the folder is found.
 */
#include "FastenerAvailability.h"

#include <Za/FastenerLibrary.h>
#include <Zu/Session.h>

namespace Za {

namespace {

const Zs::Document* editingDocument()
{
    Zs::Asset* asset = Zu::ActiveAssetUtils::editingAsset();
    return asset ? asset->document() : nullptr;
}

} // namespace

FastenerAvailability fastenerAvailability()
{
    const Zs::Document* document = editingDocument();
    // The disk is asked about only outside the cloud; no document at all counts as Unsaved.
    if (!document || !document->isCloud())
        return document && document->isOnDisk() ? FastenerAvailability::Local : FastenerAvailability::Unsaved;
    if (LibraryUtils::canContinue())
        return FastenerAvailability::Online;
    // Reached only when the library cannot continue, so an existing folder still allows a
    // fastener.
    return boltFolderAvailable(document) ? FastenerAvailability::FolderFound : FastenerAvailability::Offline;
}

bool boltFolderAvailable(const Zs::Document* document)
{
    if (!document)
        document = editingDocument();
    return document && LibraryUtils::getFolderInActiveProject(*document);
}

} // namespace Za

#pragma once

#include "Field.h"

#include <Zs/Asset.h>

/// Design files; docs/host.md describes the format. A faulty one is refused with the field at fault.
namespace StandIn {

struct LoadedDesign {
    std::unique_ptr<Zs::Asset> asset;
    bool online;
};

LoadedDesign loadDesign(const Json& description);

/// A body's "shape".
std::shared_ptr<const Hxl::Body> loadShape(const Field& shape);

} // namespace StandIn

#pragma once

#include <Za/SnapFitRequest.h>

/// What each type of snap-fit joint is made of.
namespace StandIn {

struct SnapFitParameter {
    const wchar_t* systemName;
    Za::DesignCapture::SnapFitData::Field field;
    Zs::Units::Dimension dimension = Zs::Units::Dimension::Length;
};

/// Those of both sides. A name is unique within one type only.
std::vector<SnapFitParameter> snapFitParameters(Za::DesignCapture::SnapFitTypeCode type);

/// A tool, in the frame of its snap fit: the beam rises along Z from the origin, and the hook faces along Y.
struct SnapFitBlock {
    Za::DesignCapture::SnapFitSide side;
    Za::SnapFitRequest::PreviewBody::Operation operation;
    Zs::BBox box;
};

std::vector<SnapFitBlock> snapFitBlocks(const Za::DesignCapture::SnapFitData& data);

} // namespace StandIn

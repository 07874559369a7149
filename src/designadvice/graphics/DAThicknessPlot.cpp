/*
 * Shows the thickness of a voxel mesh with two geometry nodes, the surface and its capping, whose
 * triangles are made one after the other in the same buffers. The surface is extracted when the
 * geometry is realized, the capping whenever the threshold flag is set, with the limits that the
 * result type has at that moment. A change of the observed result type only raises flags; the work
 * is done when the scene realizes them. Plots should come from make, which rejects null arguments
 * and connects the finished object.
 */
#include "DAThicknessPlot.h"

#include "Extraction.h"

namespace Za {

using Zs::DataChange;
using Zs::Scene::NodeChange;

namespace {

const Zs::InterfaceRegister registration("Za::DAThicknessPlot", DAThicknessPlot::queryInterfaceOrGetInterfaces);

// A change type of its own lets a moved threshold redo the capping without asking for the
// surface's geometry again.
const auto eThicknessPlotThresholdChange = DataChange::makeChangeType("ThicknessPlotThresholdChange");

} // namespace

Zs::StrongRef<DAThicknessPlot> DAThicknessPlot::make(std::shared_ptr<const Trelium::VoxelMesh> voxelMesh, double lower,
                                                     double upper, const WbGeMatrix3d& transform,
                                                     Zs::StrongRef<SceneResultType> resultType, NodePaths bodies)
{
    if (!voxelMesh || !resultType)
        return {};
    auto plot = Zs::makeRef<DAThicknessPlot>(std::move(voxelMesh), lower, upper, transform, std::move(resultType),
                                             std::move(bodies));
    plot->followResultType();
    plot->connectScene();
    return plot;
}

DAThicknessPlot::DAThicknessPlot(std::shared_ptr<const Trelium::VoxelMesh> voxelMesh, double lower, double upper,
                                 const WbGeMatrix3d& transform, Zs::StrongRef<SceneResultType> resultType,
                                 NodePaths bodies)
    : ResultGraphic(transform, std::move(resultType), std::move(bodies)), voxelMesh(std::move(voxelMesh)),
      lowerSignificantValue(lower), upperSignificantValue(upper)
{}

DAThicknessPlot::~DAThicknessPlot()
{
    // Relies on make having refused a null result type, which the base class would accept.
    resultType->deactivate();
}

DataChange::EChangeType DAThicknessPlot::getChangeTypesThatAffectScene() const
{
    // The same two types that onObservedEntityPostChange raises.
    return DataChange::eAppearance | eThicknessPlotThresholdChange;
}

void DAThicknessPlot::onCreateScene(NodeChange& change)
{
    ResultGraphic::onCreateScene(change);
    NodeChange(groupNode()).selectability(false);
}

void DAThicknessPlot::realizeAppearance(NodeChange& change)
{
    change.resultAttribute(resultType->getResultAttributeData());
}

void DAThicknessPlot::realizeGeometry(NodeChange&)
{
    extractSurfaceGfxData(*voxelMesh, buffers);
    // The provider keeps its own copy of the range and no pointer to the plot, so it does not
    // depend on the plot's lifetime.
    resultType->extremesProvider(
        [range = voxelMesh->thicknessAttributes()] { return std::pair(range.minimum, range.maximum); });
    resultType->significantValues(float(lowerSignificantValue), float(upperSignificantValue));
    setMesh(surfaceNode, buffers);
}

void DAThicknessPlot::realizeExtra(NodeChange&, DataChange::EChangeType& changes)
{
    if (!DataChange::test(changes, eThicknessPlotThresholdChange))
        return;
    const Band band{resultType->lowerThresholdValue(), resultType->upperThresholdValue()};
    // cappingCells is filled by the first call and reused by later ones, which is right only as
    // long as voxelMesh stays the same mesh.
    extractCappingSurfaceGfxData(*voxelMesh, band, cappingCells, buffers);
    setMesh(cappingNode, buffers);
    // changes belongs to the caller, and taking the flag out marks this part as done.
    DataChange::clear(changes, eThicknessPlotThresholdChange);
}

void DAThicknessPlot::onObservedEntityPostChange(Zs::Entity*, Zs::TransactKind, DataChange::EChangeType,
                                                 const DataChange*)
{
    invalidate(DataChange::eAppearance);
    invalidate(eThicknessPlotThresholdChange);
}

} // namespace Za

#pragma once

#include <Zs/Asset.h>
#include <Zs/HxlInterface.h>
#include <Zs/JSONNode.h>
#include <Zs/Resources.h>

/// The library of standard parts. A category holds templates; a template is a family of sizes.
namespace Za {

/// The table of one template: a row for each size. Numbers are in internal units.
class FamilyData {
public:
    struct Cell {
        std::wstring text;
        std::optional<double> number = {};
    };
    using Row = std::map<std::string, Cell>;

    /// The column holds that quantity.
    struct ConstraintData {
        ConstraintData(std::string column, const std::wstring& quantity)
            : column(std::move(column)), number(getValueInDbUnits(quantity))
        {}
        ConstraintData(std::string column, double number) : column(std::move(column)), number(number) {}

        std::string column;
        std::optional<double> number;
    };

    struct QueryResult {
        std::size_t resultsCount() const { return rows.size(); }

        std::vector<const Row*> rows;
    };

    struct Entry {
        std::wstring key;
        std::wstring name;
        double number;
    };

    /// "2.5 mm" as a number; nothing for any other text.
    static std::optional<double> getValueInDbUnits(const std::wstring& quantity);

    /// Empty for an unknown template, and for one that lacks any of the columns.
    FamilyData(const std::wstring& category, const std::wstring& templateId, const std::vector<std::string>& columns);

    bool isEmpty() const { return !family; }
    /// Empty when the template has no such property.
    std::wstring getProperty(const std::string& name) const;

    QueryResult queryData(const std::vector<ConstraintData>& constraints) const;
    /// The distinct values of a column, in the family's order, each named by another column.
    std::vector<Entry> getList(const QueryResult& result, const std::string& column,
                               const std::string& nameColumn) const;

    // These read the result's first row; for a null result, the family's.
    std::optional<double> getTableDbValue(const QueryResult* result, const std::string& column) const;
    std::optional<std::wstring> getTableUIValue(const QueryResult* result, const std::string& column) const;

    std::optional<std::wstring> getColumnUIName(const std::string& column) const;
    /// Adds every column of the result's first row to the record.
    bool getFullMemberData(const QueryResult& result, Zs::JSONNode& record) const;

    struct Family;

private:
    const Cell* firstCell(const QueryResult* result, const std::string& column) const;

    const Family* family = nullptr;
    const std::map<std::string, std::wstring>* columnNames;
};

/// The size that a template is to take.
struct TemplateData {
    /// Without it, the thread is left unmodelled.
    void setSubType(bool modelled) { threadModelled = modelled; }

    Zs::JSONNode record;
    bool threadModelled = true;
};

namespace BoltConnUtils {

/// Empty when the library lacks the category.
std::vector<std::wstring> getCategoryTemplateIds(const std::wstring& category);
/// Empty when the record names no template of the library.
Zs::Path getTemplateFilePath(const Zs::JSONNode& record);
TemplateData jsonToData(const Zs::JSONNode& record);

} // namespace BoltConnUtils

/// Opens a template and sizes it. A screw points along -Z from its seat: the underside of its head, or the apex of a
/// countersunk one.
class LibraryTemplateHydrator {
public:
    bool hydrate(const Zs::Path& file, const TemplateData& data, Zs::Status& status);

    /// Of the last hydration; none if that failed.
    std::vector<const Hxl::Body*> getPreviewBodies() const;
    const std::shared_ptr<Zs::Document>& getOpenedDocument() const { return document; }

private:
    Zs::Path openedFile;
    std::shared_ptr<Zs::Document> document;
    std::shared_ptr<const Hxl::Body> body;
};

namespace LibraryUtils {

/// The library can reach the cloud.
bool canContinue();
/// Whether the document's project has a folder for fasteners. It gets one with its first screw.
bool getFolderInActiveProject(const Zs::Document& document);
/// Moves the origin to `point`, and turns `axisReference` to `direction`.
WbGeMatrix3d makeBoltTransform(const WbGePoint3d& point, const WbGeVector3d& direction,
                               const WbGeVector3d& axisReference);

} // namespace LibraryUtils

} // namespace Za

/*
 * Turns a category's JSON file into tables of fastener sizes and answers queries on them. A
 * Category reads its file when its name is first asked for, and readFamily expands each template
 * into one row for every pairing of a size with one of its lengths. A FamilyData points into those
 * tables, narrows the rows with queryData and reads cells from the result. Measured cells hold
 * display text beside a number in internal units. Records receive the text alone, which
 * getValueInDbUnits can parse back into a number.
 */
#include <Za/FastenerLibrary.h>

#include "base/Run.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Za {

using Json = nlohmann::ordered_json;
using Zs::ToIString;

// One template with all its rows. The rows of a family share the same set of columns, which is why
// the FamilyData constructor need test only the first.
struct FamilyData::Family {
    std::wstring id;
    std::map<std::string, std::wstring> properties = {};
    std::vector<Row> rows = {};
};

namespace {

FamilyData::Cell quantity(double value, const Zs::Units::Unit& unit)
{
    // Dimensions that are worked out from proportions are rounded as a catalogue would print them.
    const double internal = unit.toInternal(std::round(value * 1e4) / 1e4);
    return {unit.format(internal), internal};
}

/// The file gives the sizes of each thread form and the proportions of each head; a template has every size of its
/// form.
FamilyData::Family readFamily(const Json& file, const Json& entry)
{
    FamilyData::Family family{ToIString(entry.at("id").get<std::string>())};
    const Json& thread = file.at("threadForms").at(entry.at("threadSubType").get<std::string>());
    const Json& head = file.at("heads").at(entry.at("headType").get<std::string>());
    // Each value of a template must be a JSON string; another type throws, and Category's handler
    // reports it.
    for (const auto& [name, value] : entry.items())
        family.properties[name] = ToIString(value.get<std::string>());
    // try_emplace keeps what the template itself gave, so the file's part type and the form's
    // thread type are only defaults.
    family.properties.try_emplace("partType", ToIString(file.at("partType").get<std::string>()));
    family.properties.try_emplace("threadType", ToIString(thread.at("threadType").get<std::string>()));

    const auto* unit = Zs::Units::Unit::find(ToIString(thread.at("unit").get<std::string>()));
    if (!unit)
        throw std::invalid_argument("a thread form has an unknown unit");
    for (const Json& size : thread.at("sizes")) {
        const double diameter = size.at("diameter");
        // Cells made from text alone carry no number, so a constraint on such a column is never
        // met in queryData.
        FamilyData::Row row{{"NND", quantity(diameter, *unit)},
                            {"DDES", {ToIString(size.at("name").get<std::string>())}},
                            {"PTC", quantity(size.at("pitch"), *unit)},
                            {"FNAME", {family.id}}};
        // The file names these columns itself, so a new head dimension needs no change here.
        for (const auto& [column, factor] : head.at("perDiameter").items())
            row[column] = quantity(factor.get<double>() * diameter, *unit);
        // hydrate takes a part as countersunk when KOA yields a number, so this column must stay
        // absent for other heads.
        if (head.value("countersunk", false))
            row["KOA"] = quantity(thread.at("countersinkDegrees"), *Zs::Units::Unit::find(L"deg"));
        // The drive size is looked up only when there is a drive; a size used solely with NoSlot
        // templates may leave it out.
        if (entry.at("driveType") != "NoSlot")
            row["SSZ"] = {ToIString(size.at("drive").get<std::string>())};

        // The row is reused for the lengths of a size: each pass overwrites the columns that
        // depend on length, and push_back stores a copy.
        for (const double length : size.at("lengths")) {
            row["LDES"] = row["NLG"] = quantity(length, *unit);
            row["DESC"] = {row["DDES"].text + L" x " + row["NLG"].text + L" " + family.properties["headType"]};
            // Numbering runs through the whole family: if the first size has three lengths, the
            // second size starts at 4.
            row["PNUMBER"] = {family.id + L"-" + std::to_wstring(family.rows.size() + 1)};
            family.rows.push_back(row);
        }
    }
    return family;
}

/// One file of the installation. A category without a file is empty; a faulty file is fatal.
struct Category {
    explicit Category(const std::wstring& name)
        : file(Zs::PathInfo::localizationDirectoryApplication(L"Quorvin") / "Quorvin" / "UI" / "Host" / "Library" /
               (Zs::ToHString(name) + ".json"))
    {
        std::ifstream stream(file.string());
        if (!stream)
            return;
        // Bad syntax, absent keys, wrong types and unknown units all arrive as exceptions, and the
        // message gains the file's path here.
        try {
            const Json contents = Json::parse(stream);
            for (const auto& [column, title] : contents.at("columns").items())
                columnNames[column] = ToIString(title.get<std::string>());
            for (const Json& entry : contents.at("templates"))
                families.push_back(readFamily(contents, entry));
        } catch (const std::exception& error) {
            Zs::fail(file.string() + ": " + error.what());
        }
    }

    const FamilyData::Family* find(const std::wstring& id) const
    {
        const auto family = std::ranges::find(families, id, &FamilyData::Family::id);
        return family == families.end() ? nullptr : &*family;
    }

    Zs::Path file;
    std::map<std::string, std::wstring> columnNames;
    std::vector<FamilyData::Family> families;
};

// The Category is built, and its file read, only if the name is not yet in the map. Map nodes do
// not move when others are added, so the pointers that FamilyData keeps stay good as long as the
// run state holds the map.
const Category& categoryNamed(const std::wstring& name)
{
    return StandIn::runState<std::map<std::wstring, Category>>().try_emplace(name, name).first->second;
}

} // namespace

// Expects a number, a unit symbol and nothing more; a bare number or an unknown symbol gives no
// value. The classic locale fixes the decimal point, whatever the global locale is.
std::optional<double> FamilyData::getValueInDbUnits(const std::wstring& text)
{
    std::wistringstream stream(text);
    stream.imbue(std::locale::classic());
    double number = 0;
    std::wstring symbol;
    // Reading the symbol reaches the end of the text only if nothing follows it, so eof() rejects
    // further words.
    const auto* unit = stream >> number >> symbol && stream.eof() ? Zs::Units::Unit::find(symbol) : nullptr;
    return unit ? std::optional(unit->toInternal(number)) : std::nullopt;
}

// An unknown template, or one without a requested column, leaves the family null, and rows and
// properties then come back empty. Column names belong to the category and still work.
FamilyData::FamilyData(const std::wstring& category, const std::wstring& templateId,
                       const std::vector<std::string>& columns)
    : family(categoryNamed(category).find(templateId)), columnNames(&categoryNamed(category).columnNames)
{
    if (!std::ranges::all_of(columns, [this](const auto& column) { return firstCell(nullptr, column); }))
        family = nullptr;
}

std::wstring FamilyData::getProperty(const std::string& name) const
{
    return family && family->properties.contains(name) ? family->properties.at(name) : std::wstring();
}

// A row must meet all constraints, so an empty list selects every row. The result points to the
// family's rows and keeps their order.
FamilyData::QueryResult FamilyData::queryData(const std::vector<ConstraintData>& constraints) const
{
    QueryResult result;
    if (!family)
        return result;
    for (const Row& row : family->rows) {
        // A missing column, or a missing number on either side, counts as not met. The tolerance
        // absorbs small differences left by unit conversion.
        const auto isMet = [&](const ConstraintData& constraint) {
            const auto cell = row.find(constraint.column);
            return cell != row.end() && cell->second.number && constraint.number &&
                   std::abs(*cell->second.number - *constraint.number) < Zs::HxlInterface::getResabs();
        };
        if (std::ranges::all_of(constraints, isMet))
            result.rows.push_back(&row);
    }
    return result;
}

// Gives one entry for each distinct text in the column, in row order. The first row with that text
// supplies the name and number, so a diameter that comes in ten lengths is listed once. A cell
// without a number is listed with 0.
std::vector<FamilyData::Entry> FamilyData::getList(const QueryResult& result, const std::string& column,
                                                   const std::string& nameColumn) const
{
    std::vector<Entry> entries;
    for (const Row* row : result.rows) {
        if (!row->contains(column) || !row->contains(nameColumn))
            continue;
        const Cell& cell = row->at(column);
        if (std::ranges::count(entries, cell.text, &Entry::key) == 0)
            entries.push_back({cell.text, row->at(nameColumn).text, cell.number.value_or(0)});
    }
    return entries;
}

// A null result means the whole family, whereas a result without rows has no first cell. The
// returned pointer leads into the family's own row.
const FamilyData::Cell* FamilyData::firstCell(const QueryResult* result, const std::string& column) const
{
    if (!family || family->rows.empty() || (result && result->rows.empty()))
        return nullptr;
    const Row& row = result ? *result->rows.front() : family->rows.front();
    return row.contains(column) ? &row.at(column) : nullptr;
}

std::optional<double> FamilyData::getTableDbValue(const QueryResult* result, const std::string& column) const
{
    const Cell* cell = firstCell(result, column);
    return cell ? cell->number : std::nullopt;
}

std::optional<std::wstring> FamilyData::getTableUIValue(const QueryResult* result, const std::string& column) const
{
    const Cell* cell = firstCell(result, column);
    return cell ? std::optional(cell->text) : std::nullopt;
}

std::optional<std::wstring> FamilyData::getColumnUIName(const std::string& column) const
{
    return columnNames->contains(column) ? std::optional(columnNames->at(column)) : std::nullopt;
}

// Only the first row is written, so the caller should have narrowed the result to the wanted part.
// Without rows the record stays untouched.
bool FamilyData::getFullMemberData(const QueryResult& result, Zs::JSONNode& record) const
{
    if (result.rows.empty())
        return false;
    for (const auto& [column, cell] : *result.rows.front())
        record.setText(column, cell.text);
    return true;
}

std::vector<std::wstring> BoltConnUtils::getCategoryTemplateIds(const std::wstring& category)
{
    std::vector<std::wstring> ids;
    std::ranges::transform(categoryNamed(category).families, std::back_inserter(ids), &FamilyData::Family::id);
    return ids;
}

// The template's id is appended to the category file's path. The hydrator uses the path only to
// tell templates apart and to name the document, and an empty one makes it report that there is no
// such part.
Zs::Path BoltConnUtils::getTemplateFilePath(const Zs::JSONNode& record)
{
    const Category& category = categoryNamed(record.text("category"));
    const FamilyData::Family* family = category.find(record.text("template"));
    return family ? category.file / Zs::ToHString(family->id) : Zs::Path();
}

} // namespace Za

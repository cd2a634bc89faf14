/*
 * Lists the import settings' fields for the asset system and answers two questions for an
 * importer: whether a file belongs to an entry, and which asset a cell's text refers to. The
 * second is passed on to a strategy chosen by property type.
 */
#include "services/import/import_settings.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/fields.h"

namespace Corvane::Common {

void CsvImporterSettings::Entry::Fields(FieldList& fields) {
    fields.Add("xlsFileName", xlsFileName)
        .Add("sheetName", sheetName)
        .Add("propertyType", propertyType)
        .Add("propertyName", propertyName)
        .Add("propertyRelative", propertyRelative)
        .Add("ignoreMissingProperties", ignoreMissingProperties)
        .Add("ignoreEmptyValues", ignoreEmptyValues);
}

// Only the file name counts, not its folder or the entry's sheet: "waves" matches
// "data/export_waves.csv".
bool CsvImporterSettings::Entry::IsMatch(const std::string& filePath) const {
    return std::filesystem::path(filePath).filename() == "export_" + xlsFileName + ".csv";
}

void CsvImporterSettings::Fields(FieldList& fields) {
    fields.Add("targetType", targetType)
        .Add("target", target)
        .Add("targetsPath", targetsPath)
        .Add("idColumnName", idColumnName)
        .Add("assetType", assetType)
        .Add("createdAssetsName", createdAssetsName)
        .Add("entries", entries);
}

namespace CSV {

void ReferenceDeserializer::TypeStrategyPair::Fields(FieldList& fields) {
    fields.Add("typeName", typeName).Require("strategy", strategy);
}

void ReferenceDeserializer::Fields(FieldList& fields) {
    fields.Require("defaultStrategy", defaultStrategy).Add("typeStrategies", typeStrategies);
}

Asset* ReferenceDeserializer::GetReference(const std::string& propertyType, const std::string& serialized) const {
    // The first pair with exactly this type name wins; without one the default strategy answers.
    // Neither pointer is checked here, which is why both are declared with Require.
    const auto pair = std::ranges::find(typeStrategies, propertyType, &TypeStrategyPair::typeName);
    return (pair == typeStrategies.end() ? defaultStrategy : pair->strategy)->GetReference(propertyType, serialized);
}

}  // namespace CSV
}  // namespace Corvane::Common

/*
 * Describes, as editable assets, how exported tables are to be read into configuration assets.
 * CsvImporterSettings holds the target and a list of entries, each tied to one export file name.
 * ReferenceDeserializer is separate: it maps type names to strategy assets, which turn a cell's
 * text into an asset.
 */
#pragma once

#include <string>
#include <vector>

#include "common/names.h"
#include "engine/assets/reflected.h"
#include "engine/core/enum_names.h"

namespace Corvane::Common {

/// How exported spreadsheets map onto configuration assets, for an import tool outside the game.
class CsvImporterSettings : public Asset {
public:
    enum class TargetType { One, Many, CreateAssets };
    // The names stand in the enumerators' order, so a change to one list needs the same change in
    // the other.
    friend constexpr auto EnumNames(TargetType) { return std::array{"One", "Many", "CreateAssets"}; }

    enum class ConfigPropertyType {
        VerticalList,
        HorizontalList,
        VerticalProperty,
        HorizontalProperty,
        HorizontalPropertyToAsset,
        CreateObjectsListFromHorizontalList,
        CreateObjectsListFromMatrix,
        CreateAssetsFromHorizontalList
    };
    // Eight names for the eight enumerators above, again matched by position.
    friend constexpr auto EnumNames(ConfigPropertyType) {
        return std::array{"VerticalList",
                          "HorizontalList",
                          "VerticalProperty",
                          "HorizontalProperty",
                          "HorizontalPropertyToAsset",
                          "CreateObjectsListFromHorizontalList",
                          "CreateObjectsListFromMatrix",
                          "CreateAssetsFromHorizontalList"};
    }

    // Stored by value in the settings' list. It is no asset itself, so its Fields is a plain
    // method and not an override.
    struct Entry {
        // Holds the bare name, because IsMatch adds "export_" in front and ".csv" behind.
        std::string xlsFileName;
        std::string sheetName;
        ConfigPropertyType propertyType = ConfigPropertyType::VerticalList;
        std::string propertyName;
        std::string propertyRelative;
        bool ignoreMissingProperties = false;
        bool ignoreEmptyValues = false;

        void Fields(FieldList& fields);
        /// Whether the file is this entry's export.
        bool IsMatch(const std::string& filePath) const;
    };

    TargetType targetType = TargetType::One;
    Asset* target = nullptr;
    std::string targetsPath;
    std::string idColumnName;
    std::string assetType;
    std::string createdAssetsName;
    std::vector<Entry> entries;

    void Fields(FieldList& fields) override;
};

/// Finds the asset that a spreadsheet's cell names.
class ReferenceDeserializationStrategy : public Asset {
public:
    // Receives the type as well as the text, since one strategy can serve several types, as the
    // default one does.
    virtual Asset* GetReference(const std::string& type, const std::string& serialized) const = 0;
};

namespace CSV {

/// Picks the strategy for a property's type.
class ReferenceDeserializer : public Asset {
public:
    struct TypeStrategyPair {
        std::string typeName;
        ReferenceDeserializationStrategy* strategy = nullptr;

        void Fields(FieldList& fields);
    };

    // Answers for every type that has no pair of its own.
    ReferenceDeserializationStrategy* defaultStrategy = nullptr;
    // Searched from the front, so a second pair with the same type name is never reached.
    std::vector<TypeStrategyPair> typeStrategies;

    void Fields(FieldList& fields) override;
    Asset* GetReference(const std::string& propertyType, const std::string& serialized) const;
};

}  // namespace CSV
}  // namespace Corvane::Common

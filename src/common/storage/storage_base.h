/*
 * Keeps the values and the records of their kinds in one StoreContents, which a derived class
 * shares. That class supplies the saving and loading; it has to fill both the values and the key
 * sets before it calls RestoreKinds. The setters all pass through the private Set, which keeps the
 * records in step with the values.
 */
#pragma once

#include "common/storage/stored_value.h"

namespace Corvane::Common {

/// The store's values in memory, with the typed reads. A derived class keeps them on disk.
class StorageBase : public IStorageService {
public:
    BetterEvent<>& saving() override { return _savingEvent; }
    BetterEvent<>& loaded() override { return _loadedEvent; }

    void SetDontSync(const std::string& key) override { _contents.dontSyncKeys.insert(key); }
    bool HasKey(const std::string& key) const override { return _contents.values.contains(key); }

    bool GetBool(const std::string& key, bool defaultValue) const override;
    void SetBool(const std::string& key, bool value) override { Set(key, value); }
    int GetInt(const std::string& key, int defaultValue) const override;
    void SetInt(const std::string& key, int value) override { Set(key, value, &_contents.ints); }
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const override;
    void SetLong(const std::string& key, std::int64_t value) override { Set(key, value); }
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetFloat(const std::string& key, float value) override { Set(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, std::string value) override { Set(key, std::move(value)); }
    void SetStringList(const std::string& key, StringList value) override;
    const StringList* GetStringList(const std::string& key) const override;
    void SetDate(const std::string& key, DateTime date) override;
    DateTime GetDate(const std::string& key, DateTime defaultValue) const override;
    void SetObjectEntry(const std::string& key, ObjectEntry entry) override;
    void ReadObjectEntry(const std::string& key, const std::string& type,
                         const std::function<void(const std::string&)>& read) const override;

    void DeleteKey(const std::string& key) override;
    // Drops the key sets and the SetDontSync marks along with the values.
    void Clear() override { _contents = {}; }

    void SaveImmiediate() override { Save(true); }
    void Save() override { Save(false); }

protected:
    // An override of this hides the Save without arguments for calls made through the derived
    // type, since C++ looks up the name before it compares parameters.
    virtual void Save(bool immiediate) = 0;

    /// Gives the values that were just read the kinds that the key sets record.
    void RestoreKinds();

    StoreContents _contents;

private:
    // A null kind takes the key out of all three sets. Bool, long and text survive JSON as they
    // are, and a float comes back as a double that ToFloat narrows, so only the other kinds need a
    // record.
    void Set(const std::string& key, StoredValue value, KeySet* kind = nullptr);
    template <class T>
    T Get(const std::string& key, T defaultValue, std::optional<T> (*convert)(const StoredValue&)) const;
    void RestoreStringLists();
    void UnboxObjects();

    BetterEvent<> _savingEvent;
    BetterEvent<> _loadedEvent;
};

}  // namespace Corvane::Common

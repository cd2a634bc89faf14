#pragma once

#include <filesystem>
#include <optional>

#include "common/injection/config_installer.h"
#include "common/storage/encrypted_save_worker.h"
#include "common/storage/storage_base.h"
#include "engine/scene/routine.h"

namespace Corvane::Common {

class UpdateManager;

/// The store that lives in two scrambled files in the data folder. It loads them when it is injected.
/// A file that cannot be read is set aside as NAME.damaged, so that the next save does not overwrite it.
class EncryptedFileStorage : public StorageBase, public Object, public Injectable {
public:
    static constexpr const char* localFileName = "localData.dat";
    static constexpr const char* cloudFileName = "cloudData.dat";

    static std::filesystem::path localFilePath();
    static std::filesystem::path cloudFilePath();

    void Inject(Container& container) override;
    void Load(bool isCloudSync) override;
    void Clear() override;

    using StorageBase::Save;

protected:
    void Save(bool immiediate) override;

private:
    void LoadFile(const std::filesystem::path& path);
    bool HandleLoad(const std::string& text);
    void FinishLoadProcess();

    std::optional<SaveCodec> _codec;
    std::optional<EncryptedSaveWorker> _saveWorker;
    Ref<UpdateManager> _updateManager;
};

/// Saves at once when the application pauses or quits.
class AutoSaveSystem : public Object, public Injectable {
public:
    void Inject(Container& container) override;

private:
    IStorageService* _storageService = nullptr;
};

/// Binds the store and AutoSaveSystem, so that the files are loaded before any system reads a key.
class StorageInstaller : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

class SaveCodecInstaller : public ConfigInstaller<SaveCodecConfig> {};

}  // namespace Corvane::Common

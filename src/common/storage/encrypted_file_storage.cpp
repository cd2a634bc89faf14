#include "common/storage/encrypted_file_storage.h"

#include <nlohmann/json.hpp>

#include "common/events/application_events.h"
#include "common/logging/cvn_logger.h"
#include "common/timing/update_manager.h"
#include "engine/core/files.h"
#include "engine/host/device.h"

namespace Corvane::Common {
namespace fs = std::filesystem;

namespace {

// An earlier damaged file may be the one that holds the progress, so it moves on to a numbered name.
void SetAside(const fs::path& path) {
    const std::string damaged = path.string() + ".damaged";
    if (fs::exists(damaged)) {
        int number = 1;
        while (fs::exists(FormatText("{0}.{1}", damaged, number))) ++number;
        fs::rename(damaged, FormatText("{0}.{1}", damaged, number));
    }
    fs::rename(path, damaged);
}

void ReadKeySet(const Json& file, const char* entry, KeySet& keys) {
    if (!file.contains(entry) || !file[entry].is_array()) return;
    keys.clear();
    for (const Json& key : file[entry]) keys.insert(key.is_string() ? key.get<std::string>() : key.dump());
}

Routine ReportWhenDone(Ref<EncryptedFileStorage> storage, EncryptedSaveWorker* worker) {
    while (storage && worker->isRunning()) co_await NextFrame();
    if (storage) worker->Wait();
}

}  // namespace

fs::path EncryptedFileStorage::localFilePath() { return Device::dataFolder() / localFileName; }

fs::path EncryptedFileStorage::cloudFilePath() { return Device::dataFolder() / cloudFileName; }

void EncryptedFileStorage::Inject(Container& container) {
    container.Fill(_updateManager);
    _codec.emplace(container.Resolve<SaveCodecConfig>());
    _saveWorker.emplace(*_codec, localFilePath(), cloudFilePath());
    Load(false);
}

void EncryptedFileStorage::Load(bool isCloudSync) {
    if (isCloudSync) return;
    _saveWorker->Wait();
    CvnLogger::Log(FormatText("!Instance._isCloudSync = {0}", true));
    LoadFile(localFilePath());
    LoadFile(cloudFilePath());
    FinishLoadProcess();
}

void EncryptedFileStorage::Clear() {
    // A save that is still running would bring the files back.
    _saveWorker->Wait();
    StorageBase::Clear();
    try {
        fs::remove(localFilePath());
        fs::remove(cloudFilePath());
    } catch (const fs::filesystem_error& error) {
        CvnLogger::LogException(error);
    }
}

void EncryptedFileStorage::Save(bool immiediate) {
    saving().Invoke();
    if (immiediate) return _saveWorker->RunBlocking(_contents);
    _saveWorker->RunThreaded(_contents);
    if (_updateManager) Routines::Start(*_updateManager, ReportWhenDone(this, &*_saveWorker));
}

void EncryptedFileStorage::LoadFile(const fs::path& path) {
    if (std::error_code error; !fs::exists(path, error)) return;
    CvnLogger::Log("Load Local file: " + path.string());
    std::string text;
    try {
        text = Files::Read(path);
    } catch (const std::system_error& error) {
        CvnLogger::LogException(error);
    }
    if (HandleLoad(text)) return;

    CvnLogger::LogError("Error deserializing file, probably empty");
    try {
        SetAside(path);
    } catch (const fs::filesystem_error& error) {
        CvnLogger::LogException(error);
    }
}

bool EncryptedFileStorage::HandleLoad(const std::string& text) {
    using namespace SaveFileEntries;
    const Json file = _codec->DeserializeAndDecrypt(text);
    if (!file.is_object()) return false;

    for (const auto& [key, value] : file.items()) _contents.values[key] = StoredValues::FromJson(value);
    if (file.contains(StorageKey) && file[StorageKey].is_object()) {
        for (const auto& [key, value] : file[StorageKey].items()) _contents.values[key] = StoredValues::FromJson(value);
    }
    ReadKeySet(file, StringListsKey, _contents.stringLists);
    ReadKeySet(file, ObjectsKey, _contents.objects);
    ReadKeySet(file, IntsKey, _contents.ints);
    CvnLogger::Log("Succefully loaded data");
    return true;
}

void EncryptedFileStorage::FinishLoadProcess() {
    CvnLogger::Log("Finishing Load Process");
    RestoreKinds();
    loaded().Invoke();
}

void AutoSaveSystem::Inject(Container& container) {
    container.Fill(_storageService);
    auto& events = container.Resolve<IApplicationEventService>();
    events.applicationQuit().Add(this, [this] { _storageService->SaveImmiediate(); });
    events.applicationPause().Add(this, [this](bool isPaused) {
        if (isPaused) _storageService->SaveImmiediate();
    });
}

void StorageInstaller::InstallBindings(Container& container) {
    container.Bind<IStorageService>().ToSingle<EncryptedFileStorage>().AtOnce();
    container.Bind<AutoSaveSystem>().ToSingle().AtOnce();
}

}  // namespace Corvane::Common

#include "common/storage/encrypted_save_worker.h"

#include <nlohmann/json.hpp>

#include "common/logging/cvn_logger.h"
#include "engine/core/files.h"
#include "engine/core/stack_trace.h"

namespace Corvane::Common {
namespace {

Json DictionaryForSave(const StoreContents& contents, bool isLocal) {
    Json values = Json::object();
    for (const auto& [key, value] : contents.values) {
        if (contents.dontSyncKeys.contains(key) == isLocal) values[key] = StoredValues::ToJson(value);
    }
    Json file;
    file[SaveFileEntries::StorageKey] = std::move(values);
    file[SaveFileEntries::StringListsKey] = contents.stringLists;
    file[SaveFileEntries::ObjectsKey] = contents.objects;
    file[SaveFileEntries::IntsKey] = contents.ints;
    return file;
}

}  // namespace

EncryptedSaveWorker::EncryptedSaveWorker(SaveCodec codec, std::filesystem::path localPath,
                                         std::filesystem::path cloudPath)
    : _codec(std::move(codec)), _localPath(std::move(localPath)), _cloudPath(std::move(cloudPath)) {}

void EncryptedSaveWorker::RunThreaded(const StoreContents& contents) {
    Wait();
    _isRunning = true;
    try {
        _thread = std::thread([this, contents] { Write(contents); });
    } catch (const std::exception& error) {
        RecordFailure(error);
        _isRunning = false;
        Wait();
    }
}

void EncryptedSaveWorker::RunBlocking(const StoreContents& contents) {
    Wait();
    _isRunning = true;
    Write(contents);
    Wait();
    if (_isSuccess) {
        CvnLogger::Log("Succefully saved data to file: " + _localPath.string() + " and to: " + _cloudPath.string());
    }
}

void EncryptedSaveWorker::Wait() {
    if (_thread.joinable()) _thread.join();
    if (!_failure.empty()) CvnLogger::LogError(std::exchange(_failure, {}));
}

void EncryptedSaveWorker::Write(const StoreContents& contents) {
    try {
        Files::Replace(_localPath, _codec.SerializeAndEncrypt(DictionaryForSave(contents, true)));
        Files::Replace(_cloudPath, _codec.SerializeAndEncrypt(DictionaryForSave(contents, false)));
        _isSuccess = true;
    } catch (const std::exception& error) {
        RecordFailure(error);
    }
    _isRunning = false;
}

void EncryptedSaveWorker::RecordFailure(const std::exception& error) {
    _isSuccess = false;
    _failure = FormatText("Exception caught: {0}, stack trace: {1}", error.what(), StackTrace());
}

}  // namespace Corvane::Common

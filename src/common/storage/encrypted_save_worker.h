#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

#include "common/storage/save_codec.h"
#include "common/storage/stored_value.h"

namespace Corvane::Common {

/// The entries of a save file, in order.
namespace SaveFileEntries {
constexpr const char* StorageKey = "__storage";
constexpr const char* StringListsKey = "__meta_string_lists";
constexpr const char* ObjectsKey = "__objects";
constexpr const char* IntsKey = "__ints";
}  // namespace SaveFileEntries

/// Writes the two save files, one save at a time. Its thread works on a copy of the store and never logs: a failure
/// is reported on the main thread, by Wait.
class EncryptedSaveWorker {
public:
    EncryptedSaveWorker(SaveCodec codec, std::filesystem::path localPath, std::filesystem::path cloudPath);
    ~EncryptedSaveWorker() { Wait(); }

    bool isRunning() const { return _isRunning; }
    bool isSuccess() const { return _isSuccess; }

    void RunThreaded(const StoreContents& contents);
    void RunBlocking(const StoreContents& contents);
    /// Returns when no save is running.
    void Wait();

private:
    void Write(const StoreContents& contents);
    void RecordFailure(const std::exception& error);

    SaveCodec _codec;
    std::filesystem::path _localPath;
    std::filesystem::path _cloudPath;
    std::thread _thread;
    std::atomic<bool> _isRunning = false;
    std::atomic<bool> _isSuccess = false;
    std::string _failure;
};

}  // namespace Corvane::Common

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/host/default_folders.h"

namespace Corvane::Engine {

class Host;
class TypeRegistry;

struct ApplicationOptions {
    /// A file of a later folder replaces its namesake in an earlier one.
    std::vector<std::filesystem::path> contentFolders{DefaultContentFolder()};
    std::filesystem::path bakedFolder = DefaultBakedFolder();
    /// Adds the game's asset and behaviour classes to the engine's.
    std::function<void(TypeRegistry&)> registerTypes;
};

/// One run of the engine on a host: it owns the services and steps them in the order of a frame.
class Application {
public:
    /// Reads all content and queues the first scene. Throws ContentError for bad content.
    Application(Host& host, const ApplicationOptions& options);
    /// Tells the behaviours that the application quits, then tears everything down.
    ~Application();

    void RunFrame();
    bool isQuitting() const;

private:
    struct Services;

    void HandleHostEvents();

    Host& _host;
    std::unique_ptr<Services> _services;
    double _startTime = 0;
};

}  // namespace Corvane::Engine

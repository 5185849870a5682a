#pragma once

#include <string>

class Engine;

// What a plugin holds of the engine: it reaches the engine only through this.
class PluginRegistrar {
public:
    PluginRegistrar(Engine& engine, std::string pluginName)
        : engine_(engine)
        , pluginName_(std::move(pluginName))
    {
    }

    Engine& engine() const { return engine_; }
    const std::string& pluginName() const { return pluginName_; }

private:
    Engine& engine_;
    std::string pluginName_;
};

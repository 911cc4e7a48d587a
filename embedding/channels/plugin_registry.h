#pragma once

#include "method_channel_registry.h"

#include <QString>

namespace embedding {

// Handed to a native plug-in when it registers: the channels on which it answers.
class PluginRegistrar {
public:
    PluginRegistrar(MethodChannelRegistry &channels, QString pluginName)
        : m_channels(channels), m_pluginName(std::move(pluginName))
    {
    }
    MethodChannelRegistry &channels() const { return m_channels; }
    const QString &pluginName() const { return m_pluginName; }

private:
    MethodChannelRegistry &m_channels;
    QString m_pluginName;
};

// Anything native plug-ins can register with (the embedding's view controller, or a test).
class PluginRegistry {
public:
    virtual ~PluginRegistry() = default;
    virtual PluginRegistrar registrarForPlugin(const QString &pluginName) = 0;
};

} // namespace embedding

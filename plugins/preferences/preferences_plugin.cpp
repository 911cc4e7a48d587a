/*
 * Answers the preferences channel with a single PreferencesPlugin held by a shared_ptr that the
 * registered lambda copies. Because invoke copies the handler before awaiting, the plug-in and its
 * stores outlive any call still in flight. Each call needs a non-empty "key". "get", "set" and
 * "remove" then go to the secret store for secret keys and to the settings file otherwise. Any
 * other method fails with ChannelError.
 */
#include "preferences_plugin.h"

#include "secret_store.h"
#include "settings_store.h"

#include <channels/platform_channels.h>
#include <channels/plugin_registry.h>

#include <memory>

namespace plugins {

namespace {

// Keys whose values are secrets: they go to the secret store, never to the settings file.
bool isSecret(const QString &key)
{
    return key == QLatin1String("token");
}

class PreferencesPlugin {
public:
    // The parameters are by value so they stay valid in the coroutine frame after a keychain job
    // suspends it.
    QCoro::Task<QVariant> handle(QString method, QVariant arguments)
    {
        const QVariantMap map = arguments.toMap();
        const QString key = map.value(QStringLiteral("key")).toString();
        // The key is checked before the method, so an unknown method sent without a key reports
        // the missing key instead.
        if (key.isEmpty())
            throw embedding::ChannelError("preferences: a key is required");

        if (method == QLatin1String("get")) {
            if (isSecret(key)) {
                const auto secret = co_await m_secrets.read(key);
                co_return secret ? QVariant(*secret) : QVariant();
            }
            co_return m_settings.value(key);
        }
        if (method == QLatin1String("set")) {
            const QVariant value = map.value(QStringLiteral("value"));
            // A secret is kept as text, so a token given as the number 7 reads back as the string
            // "7".
            if (isSecret(key))
                co_await m_secrets.write(key, value.toString());
            else
                m_settings.setValue(key, value);
            // "set" answers true whether the secret store or only SecretStore's in-memory fallback
            // took the secret.
            co_return true;
        }
        if (method == QLatin1String("remove")) {
            if (isSecret(key))
                co_await m_secrets.remove(key);
            else
                m_settings.remove(key);
            co_return true;
        }
        throw embedding::ChannelError("preferences: unknown method " + method.toStdString());
    }

private:
    SettingsStore m_settings;
    SecretStore m_secrets{QStringLiteral("corvantes")};
};

} // namespace

void registerPreferencesPlugin(embedding::PluginRegistrar &registrar)
{
    auto plugin = std::make_shared<PreferencesPlugin>();
    registrar.channels().setHandler(embedding::channels::preferences, [plugin](const QString &method, const QVariant &arguments) {
        return plugin->handle(method, arguments);
    });
}

} // namespace plugins

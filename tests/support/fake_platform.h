#pragma once

#include <channels/method_channel_registry.h>

#include "framework/platform/platform_services.h"
#include "framework/state/provider_container.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <optional>

// Native halves for tests: an in-memory preferences store and a picker that answers what the test
// says (a path, or a cancel). The channel registry answers on a later event-loop turn, as the
// real platform does.
class FakePlatform {
public:
    FakePlatform();

    embedding::MethodChannelRegistry channels;
    framework::PlatformServices services;

    QHash<QString, QVariant> preferences;
    QStringList preferenceLog; // "set token", "remove role", … in the order they happened
    std::optional<QString> nextPickedFile;   // absent: the file dialog is cancelled
    std::optional<QString> nextPickedFolder; // absent: the folder dialog is cancelled
    QList<QStringList> fileDialogExtensions; // the filters of every file dialog opened
    int folderDialogsOpened = 0;

    // Makes `container` use these services.
    void install(framework::ProviderContainer &container);
};

/*
 * Answers the file picker channel by opening a QFileDialog through chooseWithFileDialog.
 * "pickFile" limits it to one existing file with a name filter built from the requested
 * extensions, and "pickFolder" limits it to one directory. Each answers the chosen path, or an
 * invalid QVariant when the dialog yields nothing. Any other method fails with ChannelError.
 */
#include "file_picker_plugin.h"

#include "file_dialog_choice.h"

#include <channels/platform_channels.h>
#include <channels/plugin_registry.h>

#include <QFileDialog>

namespace plugins {

namespace {

// "zip", "rar" -> "Archivos (*.zip *.rar)"; no extensions: every file.
QString nameFilterFor(const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    return patterns.isEmpty() ? QString() : QStringLiteral("Archivos (%1)").arg(patterns.join(u' '));
}

// The list is taken by value so it lives in the coroutine frame. The lambda's reference to it is
// used only while the dialog is configured, before the first suspension.
QCoro::Task<QVariant> pickFile(const QStringList extensions)
{
    const auto path = co_await chooseWithFileDialog([&extensions](QFileDialog &dialog) {
        dialog.setObjectName(QStringLiteral("pickFileDialog"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(nameFilterFor(extensions));
    });
    co_return path ? QVariant(*path) : QVariant();
}

QCoro::Task<QVariant> pickFolder()
{
    const auto path = co_await chooseWithFileDialog([](QFileDialog &dialog) {
        dialog.setObjectName(QStringLiteral("pickFolderDialog"));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    });
    co_return path ? QVariant(*path) : QVariant();
}

} // namespace

void registerFilePickerPlugin(embedding::PluginRegistrar &registrar)
{
    registrar.channels().setHandler(
        embedding::channels::filePicker, [](const QString &method, const QVariant &arguments) -> QCoro::Task<QVariant> {
            // A missing or non-list "extensions" entry gives an empty list, and so no name filter.
            if (method == QLatin1String("pickFile"))
                co_return co_await pickFile(arguments.toMap().value(QStringLiteral("extensions")).toStringList());
            if (method == QLatin1String("pickFolder"))
                co_return co_await pickFolder();
            throw embedding::ChannelError("Unknown method " + method.toStdString() + " on channel "
                                          + embedding::channels::filePicker.toStdString());
        });
}

} // namespace plugins

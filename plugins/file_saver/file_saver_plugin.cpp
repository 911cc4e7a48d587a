/*
 * Answers "saveFile" on the file saver channel. It asks for a destination with a save-mode file
 * dialog preset to the suggested file name, then writes the bytes through QSaveFile, which
 * replaces the target only when commit succeeds. The answer is the saved path, an invalid QVariant
 * when no path is chosen, or a ChannelError when opening, writing or committing fails.
 */
#include "file_saver_plugin.h"

#include <channels/platform_channels.h>
#include <channels/plugin_registry.h>
#include <file_picker/file_dialog_choice.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

namespace plugins {

namespace {

// Both arguments are taken by value so they stay valid in the coroutine frame while the dialog is
// open.
QCoro::Task<QVariant> saveFile(const QString suggestedName, const QByteArray bytes)
{
    const auto path = co_await chooseWithFileDialog([&suggestedName](QFileDialog &dialog) {
        dialog.setObjectName(QStringLiteral("saveFileDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Only a name is suggested; a path in it must not move the dialog to another folder.
        dialog.selectFile(QFileInfo(suggestedName).fileName());
    });
    if (!path)
        co_return QVariant();

    QSaveFile file(*path);
    // A short write also fails, for example 10 of 12 bytes. commit is then never reached, and the
    // uncommitted QSaveFile discards its temporary file when destroyed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw embedding::ChannelError("Cannot save " + path->toStdString() + ": " + file.errorString().toStdString());
    co_return *path;
}

} // namespace

void registerFileSaverPlugin(embedding::PluginRegistrar &registrar)
{
    registrar.channels().setHandler(
        embedding::channels::fileSaver, [](const QString &method, const QVariant &arguments) -> QCoro::Task<QVariant> {
            if (method != QLatin1String("saveFile"))
                throw embedding::ChannelError("Unknown method " + method.toStdString() + " on channel "
                                              + embedding::channels::fileSaver.toStdString());
            const QVariantMap values = arguments.toMap();
            co_return co_await saveFile(values.value(QStringLiteral("name")).toString(),
                                        values.value(QStringLiteral("bytes")).toByteArray());
        });
}

} // namespace plugins

/*
 * Asks the platform side, over the file picker channel, to choose a file or a folder, and turns
 * its answer into a path or nothing. Both methods suspend until the answer comes back, and both
 * pass through the same cancellation rule.
 */
#include "file_picker_channel.h"

#include <channels/method_channel_registry.h>
#include <channels/platform_channels.h>

namespace framework {

namespace {
// An invalid QVariant converts to an empty string, so a missing answer counts as cancelled just
// like an empty one.
std::optional<QString> pathOrCancelled(const QVariant &answer)
{
    const QString path = answer.toString();
    return path.isEmpty() ? std::nullopt : std::optional(path);
}
} // namespace

QCoro::Task<std::optional<QString>> FilePickerChannel::pickFile(QStringList extensions) const
{
    // The extensions go over as one list under the "extensions" key.
    const QVariantMap arguments{{QStringLiteral("extensions"), extensions}};
    const QVariant answer = co_await m_channels.invoke(embedding::channels::filePicker, QStringLiteral("pickFile"), arguments);
    co_return pathOrCancelled(answer);
}

QCoro::Task<std::optional<QString>> FilePickerChannel::pickFolder() const
{
    const QVariant answer = co_await m_channels.invoke(embedding::channels::filePicker, QStringLiteral("pickFolder"));
    co_return pathOrCancelled(answer);
}

} // namespace framework

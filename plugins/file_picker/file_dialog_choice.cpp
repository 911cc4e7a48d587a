#include "file_dialog_choice.h"

#include <QApplication>
#include <QCoroSignal>
#include <QFileDialog>
#include <QPointer>

namespace plugins {

QCoro::Task<std::optional<QString>> chooseWithFileDialog(std::function<void(QFileDialog &)> configure)
{
    // The active window owns the dialog, so it may be gone by the time the dialog finishes.
    const QPointer<QFileDialog> dialog = new QFileDialog(QApplication::activeWindow());
    configure(*dialog);
    dialog->open();
    const int result = co_await qCoro(dialog.get(), &QDialog::finished);
    if (!dialog)
        co_return std::nullopt;
    dialog->deleteLater();
    if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        co_return std::nullopt;
    co_return dialog->selectedFiles().constFirst();
}

} // namespace plugins

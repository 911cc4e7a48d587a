#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace portal_testing {

struct BundleEntry {
    QString name;
    QByteArray content;
    // Stored as a symbolic link whose target is `content`.
    bool symbolicLink = false;
};

// A ZIP archive of the entries, in memory, names exactly as given.
QByteArray buildBundle(const QList<BundleEntry> &entries);
// A one-page PDF showing the text.
QByteArray makePdf(const QString &text);
// A small PNG picture.
QByteArray makePng(int width = 64, int height = 48);

} // namespace portal_testing

#pragma once

#include <QWidget>

namespace framework {
class CircularProgressIndicator;
}

// Stands in for a screen's content while it loads: all the space it is given, a spinning
// indicator (stroke 4) in the centre.
class FullScreenLoader : public QWidget {
    Q_OBJECT

public:
    explicit FullScreenLoader(QWidget *parent = nullptr);

    framework::CircularProgressIndicator *indicator() const { return m_indicator; }

private:
    framework::CircularProgressIndicator *m_indicator;
};

#pragma once

#include <QWidget>

namespace framework {

class Scaffold;

// A transparent strip along the left edge of a scaffold's body: a drag that starts on it pulls
// the drawer out under the pointer, and letting go past half way opens it, otherwise closes it.
// Touch drags reach it as the mouse events Qt synthesises from them.
class DrawerEdgeStrip : public QWidget {
    Q_OBJECT

public:
    explicit DrawerEdgeStrip(Scaffold *scaffold);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    double positionUnder(QMouseEvent *event) const;

    Scaffold *m_scaffold;
    bool m_dragging = false;
};

} // namespace framework

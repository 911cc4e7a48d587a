#pragma once

#include <QPointer>
#include <QWidget>

class QPropertyAnimation;
class QVBoxLayout;

namespace framework {

class AppBar;

// A page frame: app bar, body and an optional drawer that slides in from the left over a scrim.
// The app bar's leading place is filled automatically: a given leading widget, else the back
// arrow when the page can go back, else the menu button when there is a drawer. The drawer also
// opens by dragging from the left edge of the body. The scaffold knows nothing of navigation: the
// owner says whether the page can go back and reacts to backRequested().
class Scaffold : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double drawerPosition READ drawerPosition WRITE setDrawerPosition)

public:
    static constexpr int kEdgeDragWidth = 20;

    explicit Scaffold(QWidget *parent = nullptr);

    AppBar *appBar() const { return m_appBar; }
    void setAppBarVisible(bool visible);
    void setTitle(const QString &title);
    void setLeading(QWidget *leading);
    void addAppBarAction(QWidget *action);
    void setCanPop(bool canPop);
    bool canPop() const { return m_canPop; }

    void setBody(QWidget *body);
    QWidget *body() const { return m_body; }

    void setDrawer(QWidget *drawer);
    QWidget *drawer() const { return m_drawer; }
    void openDrawer();
    void closeDrawer();
    bool isDrawerOpen() const { return m_drawerOpen; }

    // 0 closed .. 1 fully open; follows the animation and the edge drag.
    double drawerPosition() const { return m_drawerPosition; }
    void setDrawerPosition(double position);

Q_SIGNALS:
    void backRequested();
    void drawerOpenChanged(bool open);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class DrawerEdgeStrip;

    void updateLeading();
    void layOutOverlays();
    void animateDrawerTo(bool open);
    int drawerWidth() const;

    QVBoxLayout *m_layout;
    AppBar *m_appBar;
    QPointer<QWidget> m_body;
    QPointer<QWidget> m_drawer;
    QPointer<QWidget> m_customLeading;
    QWidget *m_scrim;
    QWidget *m_drawerPanel;
    QWidget *m_edgeStrip;
    QPropertyAnimation *m_drawerAnimation;
    bool m_canPop = false;
    bool m_drawerOpen = false;
    double m_drawerPosition = 0.0;
};

} // namespace framework

#pragma once

#include <QPixmap>
#include <QWidget>

class QHBoxLayout;

namespace framework {
class ProviderContainer;
}

namespace login_screen {

// The body of the login screen: the background picture covering all of it, side margins of a
// tenth of its width, and the logo and the form on either side of a black rule.
class LoginView : public QWidget {
    Q_OBJECT

public:
    explicit LoginView(framework::ProviderContainer &container, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap m_background;
    QPixmap m_coveringBackground; // m_background scaled to the current size
    QHBoxLayout *m_row;
};

} // namespace login_screen

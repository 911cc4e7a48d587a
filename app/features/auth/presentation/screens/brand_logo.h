#pragma once

#include <QPixmap>
#include <QWidget>

namespace login_screen {

// A picture drawn at a preferred width (never wider than the widget), keeping its proportions,
// centred in whatever space it is given.
class BrandLogo : public QWidget {
    Q_OBJECT

public:
    BrandLogo(QPixmap picture, int preferredWidth, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // The rectangle the picture is drawn in.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QPixmap m_scaled; // m_picture at the width last drawn
    int m_preferredWidth;
};

} // namespace login_screen

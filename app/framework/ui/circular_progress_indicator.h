#pragma once

#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace framework {

// Material's circular progress indicator: a primary-coloured arc that spins while no value is
// set, or fills clockwise from the top for a value between 0 and 1.
class CircularProgressIndicator : public QWidget {
    Q_OBJECT

public:
    explicit CircularProgressIndicator(QWidget *parent = nullptr);

    void setValue(std::optional<double> value);
    std::optional<double> value() const { return m_value; }
    void setStrokeWidth(double strokeWidth);
    double strokeWidth() const { return m_strokeWidth; }
    bool isSpinning() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateSpinning();

    std::optional<double> m_value;
    double m_strokeWidth = 4.0;
    double m_phase = 0.0; // 0..1 through one cycle of the spinning animation
    QVariantAnimation *m_spin;
};

} // namespace framework

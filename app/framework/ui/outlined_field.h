#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QHBoxLayout;
class QVariantAnimation;

namespace framework {

// The frame the form fields share: a rounded outline (radius 10) around an editor, a label that
// sits inside while the field is empty and unfocused and floats into the top edge otherwise, an
// optional trailing widget, and an error line under the frame. The outline is the theme's outline
// colour, the primary colour while focused and dark red while an error text is given.
class OutlinedField : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor outlineColor READ outlineColor)

public:
    static constexpr QRgb kErrorColor = 0xFFC62828;

    explicit OutlinedField(QWidget *parent = nullptr);

    void setEditor(QWidget *editor);
    void setTrailing(QWidget *trailing);
    void setLabel(const QString &label);
    QString label() const { return m_label; }
    // An empty text clears the error. Changes only the decoration, never the editor.
    void setErrorText(const QString &errorText);
    QString errorText() const { return m_errorText; }
    void setFilled(bool filled);
    // Whether the editor shows something, so the label must float above it.
    void setHasContent(bool hasContent);
    bool isLabelFloating() const;

    // The colour the outline is drawn with right now, and where it is drawn.
    QColor outlineColor() const;
    QRect frameRect() const;

Q_SIGNALS:
    void labelFloatingChanged(bool floating);
    // A press on the frame outside the editor.
    void framePressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool editorHasFocus() const;
    void updateFloating();
    void paintLabel(class QPainter &painter, const QRectF &frame) const;

    QString m_label;
    QString m_errorText;
    bool m_filled = false;
    bool m_hasContent = false;
    bool m_floating = false;
    double m_floatProgress = 0.0;
    QWidget *m_row;
    QHBoxLayout *m_rowLayout;
    QLabel *m_errorLabel;
    QPointer<QWidget> m_editor;
    QVariantAnimation *m_floatAnimation;
};

} // namespace framework

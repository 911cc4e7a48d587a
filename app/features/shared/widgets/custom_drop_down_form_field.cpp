#include "custom_drop_down_form_field.h"

#include "framework/ui/apply_theme.h"
#include "framework/ui/icon.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainterPath>
#include <QRegion>

namespace {
constexpr int kMenuRadius = 10;

// The open menu gets the fields' corner radius; a mask cuts the window's square corners.
class RoundedComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        QComboBox::showPopup();
        QWidget *popup = view()->window();
        QPainterPath outline;
        outline.addRoundedRect(QRectF(popup->rect()), kMenuRadius, kMenuRadius);
        popup->setMask(QRegion(outline.toFillPolygon().toPolygon()));
    }
};
} // namespace

CustomDropDownFormField::CustomDropDownFormField(const Settings &settings, QWidget *parent)
    : OutlinedField(parent)
    , m_hint(settings.hint)
    , m_comboBox(new RoundedComboBox)
{
    setLabel(settings.label);
    setErrorText(settings.errorText);
    setAccessibleName(settings.label);
    m_comboBox->setObjectName(QStringLiteral("editor"));
    m_comboBox->setAccessibleName(settings.label);
    m_comboBox->setPlaceholderText(settings.hint);
    for (const Item &item : settings.items)
        m_comboBox->addItem(item.text, item.value);
    setEditor(m_comboBox);
    auto *arrow = new framework::Icon(QStringLiteral("arrow_drop_down"), 24);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    setTrailing(arrow);
    setValue(settings.value);
    connect(m_comboBox, &QComboBox::activated, this, [this](int index) {
        updateHasContent();
        Q_EMIT changed(m_comboBox->itemData(index).toString());
    });
    connect(this, &OutlinedField::framePressed, m_comboBox, &QComboBox::showPopup);
}

void CustomDropDownFormField::setValue(const QString &value)
{
    m_comboBox->setCurrentIndex(value.isEmpty() ? -1 : m_comboBox->findData(value));
    updateHasContent();
}

QString CustomDropDownFormField::value() const
{
    return m_comboBox->currentData().toString();
}

// The label floats above a chosen item, and above the hint while nothing is chosen. The hint is
// drawn in the placeholder colour; the style sheet style would otherwise draw it as the item text.
void CustomDropDownFormField::updateHasContent()
{
    const bool chosen = m_comboBox->currentIndex() >= 0;
    setHasContent(chosen || !m_hint.isEmpty());
    const framework::ColorScheme &scheme = framework::currentTheme().colorScheme;
    const QColor text = framework::toQColor(chosen ? scheme.onSurface : scheme.onSurfaceVariant);
    QPalette palette = m_comboBox->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, text);
    m_comboBox->setPalette(palette);
}

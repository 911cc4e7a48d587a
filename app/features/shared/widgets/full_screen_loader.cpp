/*
 * Takes all the space it is given and centres a progress indicator drawn with a stroke width of 4.
 */
#include "full_screen_loader.h"

#include "framework/ui/circular_progress_indicator.h"

#include <QGridLayout>

FullScreenLoader::FullScreenLoader(QWidget *parent)
    : QWidget(parent)
    , m_indicator(new framework::CircularProgressIndicator)
{
    setObjectName(QStringLiteral("fullScreenLoader"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_indicator->setStrokeWidth(4);
    // Fixing the indicator's size to its hint keeps the grid cell from stretching it.
    m_indicator->setFixedSize(m_indicator->sizeHint());
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_indicator, 0, 0, Qt::AlignCenter);
}

#include "placeholder_screen.h"

#include "features/auth/presentation/providers/auth_provider.h"
#include "features/shared/widgets/side_menu.h"
#include "framework/async/spawn.h"
#include "framework/routing/scaffold_navigation.h"
#include "framework/state/provider_container.h"
#include "framework/ui/apply_theme.h"
#include "framework/ui/icon.h"
#include "framework/ui/icon_button.h"
#include "framework/ui/scaffold.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Opaque ARGB colour. Only its RGB part reaches the style sheets, because QColor::name() yields
// #RRGGBB.
constexpr QRgb kBrandAmber = 0xFFFFB71B;
// Logo height in device-independent pixels, before the screen's pixel ratio is applied.
constexpr int kLogoHeight = 44;

// A band whose picture covers it, cropped around the centre, whatever its size.
class CoverPicture : public QWidget {
public:
    CoverPicture(const QString &resource, QWidget *parent)
        : QWidget(parent)
        , m_picture(resource)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Scales the picture to the smallest size that fills the widget while keeping its aspect
        // ratio. For example, a 400×100 picture in a 300×150 band grows by the larger factor, 1.5,
        // to 600×150.
        const QSize covering = m_picture.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        // Centres the overflow. With 600×150 in a 300×150 band the target starts at x = −150, so
        // the widget's clip cuts 150 pixels from each side.
        const QRect target(QPoint((width() - covering.width()) / 2, (height() - covering.height()) / 2), covering);
        painter.drawPixmap(target, m_picture);
    }

private:
    QPixmap m_picture;
};

QLabel *brandLogo(QWidget *parent)
{
    auto *logo = new QLabel(parent);
    logo->setObjectName(QStringLiteral("brandLogo"));
    logo->setAccessibleName(QStringLiteral("Mirel"));
    const QPixmap picture(QStringLiteral(":/assets/images/mirel.png"));
    // The logo is scaled in physical pixels, then tagged with the ratio. On a 2× screen the pixmap
    // is 88 pixels tall but is laid out at 44, so it stays sharp.
    const qreal ratio = logo->devicePixelRatioF();
    QPixmap scaled = picture.scaledToHeight(qRound(kLogoHeight * ratio), Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    logo->setPixmap(scaled);
    return logo;
}

QLabel *label(const QString &text, const QString &objectName, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    // Plain text, so a business name containing markup characters is shown literally.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(style);
    return label;
}

} // namespace

PlaceholderScreen::PlaceholderScreen(const PlaceholderScreenSetup &setup, const framework::RouteContext &context,
                                     QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("placeholderScreen"));
    auto *scaffold = new framework::Scaffold(this);
    framework::bindBackNavigation(*scaffold, context);
    if (setup.isBrandPage)
        scaffold->setLeading(brandLogo(scaffold));
    else
        scaffold->setTitle(setup.title);

    if (setup.offersLogout) {
        auto *logout = new framework::IconButton(QStringLiteral("logout"), QStringLiteral("Cerrar sesión"), scaffold);
        framework::ProviderContainer &container = context.container;
        // The lambda captures the container by reference, so the container must outlive this
        // screen. The click only spawns the logout; the new status then reaches the router through
        // its relay.
        connect(logout, &framework::IconButton::clicked, this, [&container] {
            framework::spawn(container.read(auth::authProvider)->logout(), QStringLiteral("logout"));
        });
        scaffold->addAppBarAction(logout);
    }
    if (setup.carriesSideMenu)
        scaffold->setDrawer(new SideMenu(context.router));

    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("placeholderBody"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    // The stretch factors split the spare height 1:5 between the greeting band and the notice.
    if (setup.isBrandPage)
        bodyLayout->addWidget(buildGreeting(context.container), 1);
    bodyLayout->addWidget(buildNotice(setup), 5);
    scaffold->setBody(body);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
}

// Meant to run once per screen, because it overwrites m_greeting and m_sessionSubscription. The
// 96-pixel minimum keeps the band visible while the notice takes most of the height.
QWidget *PlaceholderScreen::buildGreeting(framework::ProviderContainer &container)
{
    auto *band = new CoverPicture(QStringLiteral(":/assets/images/portada_negra.png"), this);
    band->setObjectName(QStringLiteral("welcomeBand"));
    band->setMinimumHeight(96);
    m_greeting = label({}, QStringLiteral("welcomeText"),
                       QStringLiteral("color: %1; font-size: 36px; background: transparent;")
                           .arg(QColor::fromRgba(kBrandAmber).name()),
                       band);
    auto *layout = new QVBoxLayout(band);
    layout->addWidget(m_greeting);
    // Until the listener runs, the label keeps the empty text it was created with.
    m_sessionSubscription = container.listenState(auth::authProvider, [this](const auth::AuthState &state) {
        // A business name "Norte" gives "Bienvenido Norte". An empty name leaves "Bienvenido "
        // with a trailing space.
        m_greeting->setText(QStringLiteral("Bienvenido ") + state.razonSocial);
    });
    return band;
}

QWidget *PlaceholderScreen::buildNotice(const PlaceholderScreenSetup &setup)
{
    // The theme is read once, at build time. The colours are baked into the style sheet strings
    // and do not follow a later theme change.
    const framework::ColorScheme &colors = framework::currentTheme().colorScheme;
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("placeholderNotice"));
    // WA_StyledBackground lets a plain QWidget paint the background its style sheet sets.
    area->setAttribute(Qt::WA_StyledBackground);
    // Selecting by object name keeps this background from cascading into the card and its labels.
    area->setStyleSheet(QStringLiteral("#placeholderNotice { background: %1; }")
                            .arg(framework::toQColor(colors.surfaceContainerLow).name()));

    auto *card = new QWidget(area);
    card->setObjectName(QStringLiteral("placeholderCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // The card has a fixed width of 460. Long headings wrap within it because every label made by
    // label() has word wrap turned on.
    card->setFixedWidth(460);
    card->setStyleSheet(QStringLiteral("#placeholderCard { background: %1; border: 1px solid %2;"
                                       " border-radius: 16px; }")
                            .arg(framework::toQColor(colors.surface).name(),
                                 framework::toQColor(colors.outlineVariant).name()));

    auto *icon = new framework::Icon(QStringLiteral("construction"), 56, card);
    icon->setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromRgba(kBrandAmber).name()));
    const QString onSurface = framework::toQColor(colors.onSurface).name();
    const QString onSurfaceVariant = framework::toQColor(colors.onSurfaceVariant).name();
    // The brand page gets a fixed heading, because it shows the logo instead of a title.
    const QString heading = setup.isBrandPage ? QStringLiteral("Tu portal de distribuidor") : setup.title;

    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(40, 36, 40, 36);
    cardLayout->setSpacing(12);
    cardLayout->addWidget(icon, 0, Qt::AlignHCenter);
    cardLayout->addWidget(label(heading, QStringLiteral("placeholderHeading"),
                                QStringLiteral("color: %1; font-size: 24px;").arg(onSurface), card));
    // The detail line appears only when set, as on the update-user route.
    if (!setup.detail.isEmpty())
        cardLayout->addWidget(label(setup.detail, QStringLiteral("placeholderDetail"),
                                    QStringLiteral("color: %1; font-size: 18px; font-weight: 500;").arg(onSurface),
                                    card));
    cardLayout->addWidget(label(QStringLiteral("En construcción"), QStringLiteral("placeholderStatus"),
                                QStringLiteral("color: %1; font-size: 16px; font-weight: 500;")
                                    .arg(QColor::fromRgba(kBrandAmber).darker(140).name()),
                                card));
    cardLayout->addWidget(label(QStringLiteral("Esta sección estará disponible muy pronto."),
                                QStringLiteral("placeholderHint"),
                                QStringLiteral("color: %1; font-size: 14px;").arg(onSurfaceVariant), card));

    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(24, 24, 24, 24);
    // Stretches of 1 and 2 place the card above centre: one third of the spare height goes above
    // it and two thirds below.
    layout->addStretch(1);
    layout->addWidget(card, 0, Qt::AlignHCenter);
    layout->addStretch(2);
    return area;
}

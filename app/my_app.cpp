#include "my_app.h"

#include "config/router/app_router.h"
#include "config/theme/app_theme.h"
#include "framework/routing/router_view.h"
#include "framework/state/provider_container.h"
#include "framework/ui/apply_theme.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {
const QString kTitle = QStringLiteral("Zizadoru Mirel");
}

MyApp::MyApp(std::unique_ptr<framework::ProviderContainer> container, QWidget *parent)
    : QWidget(parent)
    , m_container(std::move(container))
{
    setObjectName(QStringLiteral("myApp"));
    // Pages take their colours from the theme as they are built, so it comes before the router.
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance()))
        framework::applyTheme(*application, AppTheme::getTheme());
    // Shown as a window of its own (tests, a host without a title) it carries the title.
    setWindowTitle(kTitle);

    m_router = m_container->read(appRouterProvider);
    m_routerView = new framework::RouterView(*m_router, *m_container, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_routerView);
}

MyApp::~MyApp()
{
    // Pages hold subscriptions into the registry: they go while it still exists.
    delete m_routerView;
}

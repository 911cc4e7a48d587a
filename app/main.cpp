#include "my_app.h"

#include "framework/platform/app_plugin_registrant.h"
#include "framework/state/provider_container.h"

#include <channels/app_entry.h>

#include <QVBoxLayout>

// The entry the embedding calls once its view exists: registers the application's halves of the
// platform services, then runs the root view, with its provider registry, inside the view. The
// view deletes the root before the channels go.
extern "C" Q_DECL_EXPORT int corvantes_app_main(const embedding::AppLaunchContext *context)
{
    if (!context || !context->channels || !context->view)
        return 1;
    const framework::PlatformServices services = framework::registerAppPlugins(*context->channels);
    auto container = std::make_unique<framework::ProviderContainer>();
    container->overrideProvider(framework::platformServicesProvider, [services](framework::Ref &) {
        return std::make_shared<framework::PlatformServices>(services);
    });

    QLayout *layout = context->view->layout();
    if (!layout) {
        layout = new QVBoxLayout(context->view);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(new MyApp(std::move(container)));
    return 0;
}

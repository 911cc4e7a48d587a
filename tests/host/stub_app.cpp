// A stand-in for libApp.so, built in three variants: one that starts (STUB_APP_RESULT=0), one whose
// entry point reports a failure (STUB_APP_RESULT=1) and one without the entry point at all.
#include <channels/app_entry.h>
#include <channels/method_channel_registry.h>

#include <QLabel>
#include <QVBoxLayout>

#ifdef STUB_APP_RESULT
static QCoro::Task<QVariant> echo(const QString &, const QVariant &arguments)
{
    co_return arguments;
}

extern "C" Q_DECL_EXPORT int corvantes_app_main(const embedding::AppLaunchContext *context)
{
    auto *root = new QLabel(QStringLiteral("Aplicación de prueba"));
    root->setObjectName(QStringLiteral("stubAppRoot"));
    (new QVBoxLayout(context->view))->addWidget(root);
    // Proves the application and the native plug-ins share one set of channels.
    context->channels->setHandler(QStringLiteral("stub/echo"), &echo);
    return STUB_APP_RESULT;
}
#else
extern "C" Q_DECL_EXPORT int corvantes_app_without_entry()
{
    return 0;
}
#endif

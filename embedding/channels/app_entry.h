#pragma once

class QWidget;

namespace embedding {
class MethodChannelRegistry;

// What the embedding hands the application library when it starts it: the channels shared with
// the native plug-ins and the view the application fills.
struct AppLaunchContext {
    MethodChannelRegistry *channels = nullptr;
    QWidget *view = nullptr;
};
} // namespace embedding

// The one symbol the embedding resolves in libApp.so. Returns 0 when the application started.
extern "C" using CorvantesAppMainFunction = int (*)(const embedding::AppLaunchContext *context);
inline constexpr const char *corvantesAppMainSymbol = "corvantes_app_main";

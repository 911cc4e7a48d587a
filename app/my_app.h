#pragma once

#include <QWidget>

#include <memory>

namespace framework {
class ProviderContainer;
class Router;
class RouterView;
} // namespace framework

// The root of the application's interface: the brand's theme, the title, and whatever page the
// router shows. It owns the provider registry, so every provider lives exactly as long as the
// application's interface does.
class MyApp : public QWidget {
    Q_OBJECT

public:
    explicit MyApp(std::unique_ptr<framework::ProviderContainer> container, QWidget *parent = nullptr);
    ~MyApp() override;

    framework::ProviderContainer &container() const { return *m_container; }
    framework::RouterView *routerView() const { return m_routerView; }

private:
    std::unique_ptr<framework::ProviderContainer> m_container;
    std::shared_ptr<framework::Router> m_router;
    framework::RouterView *m_routerView;
};

#pragma once

#include "route_definition.h"

#include <QWidget>

namespace framework {

// What a location that matches no route shows: a plain notice with the location and a way back
// to the start.
class NotFoundPage : public QWidget {
    Q_OBJECT

public:
    explicit NotFoundPage(const RouteContext &context, QWidget *parent = nullptr);
};

} // namespace framework

#pragma once

#include "state/provider_container.h"

#include <QWidget>

// The application's only screen: the status panel, a divider and the graph,
// inside the maker's frame.
class KorvaneHome : public QWidget {
    Q_OBJECT

public:
    explicit KorvaneHome(ProviderContainer& container, QWidget* parent = nullptr);
};

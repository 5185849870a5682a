#pragma once

#include "state/provider_container.h"

#include <QFrame>

class KorvaneController;
class QLabel;
class QStackedWidget;
class SignalCanvas;

// The signal graph of the last two minutes. Also what runs the monitor: it
// starts the controller right after it is first built and stops it when it
// goes away.
class GraphArea : public QFrame {
    Q_OBJECT

public:
    explicit GraphArea(ProviderContainer& container, QWidget* parent = nullptr);
    ~GraphArea() override;

    // The controller this panel started; null until the deferred start ran.
    KorvaneController* startedController() const { return controller_; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void render();
    void startMonitor();

    ProviderContainer& container_;
    Subscription stateSubscription_;
    Subscription stringsSubscription_;
    KorvaneController* controller_ = nullptr;

    QLabel* header_;
    QStackedWidget* body_;
    QLabel* waiting_;
    SignalCanvas* canvas_;
};

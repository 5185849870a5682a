#pragma once

#include "state/provider_container.h"

#include <QWidget>

#include <optional>

class AppStrings;
class QLabel;
class InfoBoxArea;
class QuorvelOutlinedButton;
class QuorvelSectionHeader;
class SignalReading;
struct KorvaneState;

// The status panel beside the graph: what the latest report says in words
// and numbers, and a short explanation at its foot. Shows the current state
// of korvaneProvider in the current language, and nothing of its own.
class ControlPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int panelWidth = 340;

    explicit ControlPanel(ProviderContainer& container, QWidget* parent = nullptr);

    // What a screen reader says after the signal's percent: the level in
    // words where the report gives it, and the quality word.
    static QString spokenLevel(const AppStrings& strings, std::optional<int> dbm, const QString& quality);

private:
    void render();
    // The info box text, naming what the state is read through.
    QString infoText(const AppStrings& strings);
    void renderConnection(const KorvaneState& state, const AppStrings& strings);

    ProviderContainer& container_;
    Subscription stateSubscription_;
    Subscription stringsSubscription_;

    QuorvelSectionHeader* header_;
    QLabel* error_;
    QLabel* noAdapter_;
    QLabel* locationOff_;
    QLabel* serviceOff_;
    QLabel* radioOff_;
    QuorvelOutlinedButton* openLocationSettings_;
    QWidget* connection_;
    QLabel* notConnected_;
    QLabel* networkLabel_;
    QLabel* ssid_;
    QLabel* bssid_;
    QLabel* signalLabel_;
    SignalReading* reading_;
    QLabel* rx_;
    QLabel* tx_;
    InfoBoxArea* info_;
};

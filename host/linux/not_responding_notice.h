#pragma once

#include "activation_request.h"
#include "not_responding_texts.h"

#include <QMessageBox>

// What a start shows when the program already running for its settings
// folder has not answered for a while: that it runs but does not respond,
// with the choice to keep waiting, to stop trying, and, where this start may
// end it, to end it and start afresh. A message box, so that it looks and
// behaves as the desktop's own: Tab and the arrow keys move between the
// buttons, Return keeps waiting, Escape or closing the window stops trying,
// and assistive technology reads its title, its text and each button.
//
// Keeping waiting puts it away; a further start brings it back.
class NotRespondingNotice : public QMessageBox {
    Q_OBJECT

public:
    NotRespondingNotice(const NotRespondingTexts& texts, bool dark, bool offerToEnd);

    // A further start asked: shown again and brought to the front.
    void bringToFront(const ActivationRequest& request);

signals:
    void stopTryingChosen();
    void endAndRestartChosen();

private:
    void chosen(QAbstractButton* button);

    QPushButton* keepWaiting_;
    QPushButton* stopTrying_;
    QPushButton* endAndRestart_ = nullptr;
};

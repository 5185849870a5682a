/*
 * Runs an event loop of its own beneath the notice until this start's fate is known. A timer polls
 * the instance, the notice's signals carry the user's choice, and whichever settles the matter
 * quits the loop.
 */
#include "waiting_start.h"

#include "activation_listener.h"
#include "interface_preferences.h"
#include "not_responding_notice.h"
#include "single_instance.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// How often the waiting start looks whether the running program answered or
// ended.
constexpr int lookAgainMs = 100;

} // namespace

bool waitWithNotice(SingleInstance& instance)
{
    const InterfacePreferences preferences = InterfacePreferences::current();
    NotRespondingNotice notice(notRespondingTexts(preferences.languageCode.toStdString()), preferences.dark,
        instance.canEndRunningProgram());
    QEventLoop waiting;
    bool isTheProgram = false;
    // Declared after the notice it refers to, so it is destroyed first and no request can reach a
    // notice that is gone.
    const ActivationListener furtherStarts(
        instance.waitingPath(), [&notice](const ActivationRequest& request) { notice.bringToFront(request); });
    QTimer lookAgain;
    QObject::connect(&lookAgain, &QTimer::timeout, &waiting, [&] {
        switch (instance.keepWaiting()) {
        case SingleInstance::Outcome::running:
            isTheProgram = true;
            waiting.quit();
            break;
        case SingleInstance::Outcome::handedOver:
            waiting.quit();
            break;
        case SingleInstance::Outcome::unanswered:
            break;
        }
    });
    QObject::connect(&notice, &NotRespondingNotice::stopTryingChosen, &waiting, &QEventLoop::quit);
    // This does not leave the loop: a later poll has to report that this start is now the program.
    QObject::connect(
        &notice, &NotRespondingNotice::endAndRestartChosen, &waiting, [&instance] { instance.endRunningProgram(); });
    lookAgain.start(lookAgainMs);
    notice.show();
    waiting.exec();
    notice.hide();
    return isTheProgram;
}

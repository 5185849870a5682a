/*
 * Waits for the running program behind a task dialog and turns the result into a yes or no for the
 * caller. The dialog's timer drives the polling, and its callback shares one Waiting structure
 * with the function that opened it. Buttons either leave the dialog open, so that polling goes on,
 * or close it. If the dialog cannot be shown, a plain loop does the same polling.
 */
#include "not_responding_notice.h"

#include "interface_language.h"
#include "not_responding_texts.h"
#include "single_instance.h"

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

// Stopping trying is the dialog's cancel: Escape and the window's close
// button choose it.
enum Choice : int { stopTryingChoice = IDCANCEL, keepWaitingChoice = 100, endAndRestartChoice };

// Lives on the stack of WaitWithNotice, which stays blocked in the dialog for as long as the
// callback may use it.
struct Waiting {
    SingleInstance& instance;
    SingleInstance::Outcome outcome = SingleInstance::Outcome::unanswered;
};

// The length of -1 makes the count include the terminating zero: "Stop" gives 5 units, cut back to
// 4 at the end. A failed conversion gives 0 units, and the single reserved character is cut off,
// leaving an empty text.
std::wstring wide(const char* utf8)
{
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring text(std::size_t(units > 0 ? units : 1), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text.data(), units);
    text.resize(text.size() - 1);
    return text;
}

HRESULT CALLBACK onNotice(HWND notice, UINT notification, WPARAM button, LPARAM, LONG_PTR data)
{
    auto& waiting = *reinterpret_cast<Waiting*>(data);
    switch (notification) {
    case TDN_CREATED:
        waiting.instance.PublishWaiting(notice);
        break;
    case TDN_TIMER:
        waiting.outcome = waiting.instance.KeepWaiting();
        // Clicking cancel from here closes the dialog the way the user would; the outcome already
        // stored tells the two apart.
        if (waiting.outcome != SingleInstance::Outcome::unanswered)
            PostMessageW(notice, TDM_CLICK_BUTTON, IDCANCEL, 0);
        break;
    case TDN_BUTTON_CLICKED:
        if (button == keepWaitingChoice) {
            // S_FALSE keeps the dialog from closing, so hidden as it is, its timer goes on
            // polling.
            ShowWindow(notice, SW_HIDE);
            return S_FALSE;
        }
        if (button == endAndRestartChoice) {
            // The notice stays until this start has taken the program's place.
            waiting.instance.EndRunningProgram();
            return S_FALSE;
        }
        break;
    }
    return S_OK;
}

} // namespace

bool WaitWithNotice(SingleInstance& instance)
{
    const NotRespondingTexts& texts = notRespondingTexts(InterfaceLanguageCode());
    // The dialog's configuration holds bare pointers into these strings and the button list, so
    // they have to outlive the call.
    const std::wstring title = wide(texts.title);
    const std::wstring headline = wide(texts.headline);
    const std::wstring message = wide(texts.message);
    const std::wstring keepWaiting = wide(texts.keepWaiting);
    const std::wstring stopTrying = wide(texts.stopTrying);
    const std::wstring endAndRestart = wide(texts.endAndRestart);
    std::vector<TASKDIALOG_BUTTON> choices{{keepWaitingChoice, keepWaiting.c_str()}};
    if (instance.CanEndRunningProgram())
        choices.push_back({endAndRestartChoice, endAndRestart.c_str()});
    choices.push_back({stopTryingChoice, stopTrying.c_str()});

    Waiting waiting{instance};
    TASKDIALOGCONFIG notice{};
    notice.cbSize = sizeof(notice);
    notice.hInstance = GetModuleHandleW(nullptr);
    notice.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_CALLBACK_TIMER | TDF_USE_COMMAND_LINKS;
    notice.pszWindowTitle = title.c_str();
    notice.pszMainIcon = TD_WARNING_ICON;
    notice.pszMainInstruction = headline.c_str();
    notice.pszContent = message.c_str();
    notice.cButtons = UINT(choices.size());
    notice.pButtons = choices.data();
    notice.nDefaultButton = keepWaitingChoice;
    notice.pfCallback = onNotice;
    notice.lpCallbackData = reinterpret_cast<LONG_PTR>(&waiting);
    // The button pressed is not asked for: when the user stops trying, the outcome is still
    // unanswered, which gives false.
    if (SUCCEEDED(TaskDialogIndirect(&notice, nullptr, nullptr, nullptr)))
        return waiting.outcome == SingleInstance::Outcome::running;

    // Without the dialog the start waits on as before, without a window.
    MSG pending;
    while ((waiting.outcome = instance.KeepWaiting()) == SingleInstance::Outcome::unanswered) {
        // Wakes after 100 ms or as soon as a message arrives, so this thread's messages are
        // handled between polls.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        while (PeekMessageW(&pending, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&pending);
    }
    return waiting.outcome == SingleInstance::Outcome::running;
}

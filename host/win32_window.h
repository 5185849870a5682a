#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

// The top-level window: owns the native window, registers the window class
// once per process, scales the initial placement to the monitor's DPI, follows
// the user's light or dark app theme in the title bar and keeps one content
// child filling the client area. Derived classes hook in through the virtual
// operations.
class Win32Window {
public:
    struct Point {
        int32_t x;
        int32_t y;
    };
    struct Size {
        int32_t width;
        int32_t height;
    };

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the native window hidden at origin and size, given in logical
    // pixels and scaled by the DPI of the monitor nearest to origin. False
    // when the window cannot be made or AfterCreate reports failure.
    bool Open(const std::wstring& title, Point origin, Size size);

    // Destroys the native window, if any, and unregisters the window class
    // once no window objects remain.
    void Teardown();

    bool Reveal();
    // Another start of the program asked for this window (it allowed this
    // process the foreground first): restored when minimised and brought to
    // the front. False for a window not yet revealed (it shows itself at its
    // first frame) or already on its way out, which the asking start then
    // does not take for an answer.
    bool BringToFront();
    void AttachContent(HWND content);
    RECT ClientBounds() const;

    // When set, the destruction of the native window ends the message loop.
    void SetExitOnDestroy(bool exitOnDestroy);

    HWND NativeWindow() const { return windowHandle; }

    static void ApplyTitleBarTheme(HWND window);
    // Whether the title bar should be dark: from the user's app theme; nothing
    // when the setting is missing or not a DWORD.
    static std::optional<BOOL> TitleBarDarkMode();

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    static const wchar_t* const className;
    // Window objects in existence; the class is unregistered when it drops to 0.
    static int32_t liveWindowCount;

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    virtual bool AfterCreate();
    virtual void BeforeDestroy();

private:
    bool exitOnDestroy;
    HWND windowHandle;
    HWND childContent;
};

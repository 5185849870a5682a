/*
 * Passes an activation token to the compositor over the connection the toolkit already has open.
 * Each call looks up the activation global afresh through a registry on a private event queue,
 * uses it once and takes everything down again, so nothing is kept between calls.
 */
#include "wayland_activation.h"

#include "xdg-activation-v1-client-protocol.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <cstring>
#include <wayland-client.h>

namespace {

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    // The data is the address of the caller's pointer, which stays null when this interface is not
    // announced.
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        *static_cast<xdg_activation_v1**>(data) = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    }
}

// Empty but needed: the library calls through the listener's entry when a global goes away.
void withdrawn(void*, wl_registry*, uint32_t) { }

const wl_registry_listener registryListener{announced, withdrawn};

} // namespace

bool activateWithToken(QWidget& window, const QByteArray& token)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (token.isEmpty() || native == nullptr || window.windowHandle() == nullptr
        || QGuiApplication::platformName() != QLatin1String("wayland")) {
        return false;
    }
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window.windowHandle()));
    if (display == nullptr || surface == nullptr) {
        return false;
    }
    // The compositor's globals are listed on a queue of this call's own, so
    // that none of the toolkit's events is dispatched here or missed there.
    wl_event_queue* queue = wl_display_create_queue(display);
    // The registry inherits its queue from the proxy that creates it. Setting the queue on a
    // wrapper leaves the toolkit's own display proxy where it was.
    auto* onQueue = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(onQueue), queue);
    wl_registry* registry = wl_display_get_registry(onQueue);
    wl_proxy_wrapper_destroy(onQueue);
    xdg_activation_v1* activation = nullptr;
    wl_registry_add_listener(registry, &registryListener, &activation);
    // Blocks until the compositor has answered, by which time its globals have been announced and
    // a null pointer means no activation.
    wl_display_roundtrip_queue(display, queue);
    if (activation != nullptr) {
        xdg_activation_v1_activate(activation, token.constData(), surface);
        xdg_activation_v1_destroy(activation);
    }
    wl_registry_destroy(registry);
    // Requests are only buffered until now; the flush sends the activation without waiting for an
    // answer.
    wl_display_flush(display);
    wl_event_queue_destroy(queue);
    return activation != nullptr;
}

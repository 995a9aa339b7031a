#pragma once
// What the window does when its web content process dies (a crash, the system ending it for memory): the page is
// loaded again once; if the process dies again, a native message says so and offers to reload or to close, since
// the frameless window has no title bar of its own to close it by.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace tavlo::gui {

inline constexpr const char* kCrashTitle = "Tavlo ha dejado de mostrar su ventana";
inline constexpr const char* kCrashText =
    "La parte que dibuja la ventana se ha cerrado inesperadamente. "
    "Tus datos están guardados.";
inline constexpr const char* kCrashReload = "Volver a cargar";
inline constexpr const char* kCrashClose = "Cerrar Tavlo";

// Main thread only; lasts as long as `view`.
void recover_from_web_process_crashes(WebKitWebView* view, GtkWindow* window);

}  // namespace tavlo::gui

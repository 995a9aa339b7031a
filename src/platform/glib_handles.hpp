#pragma once
// Owning pointers for the GLib values the host holds for a few lines, each released by its own free call.
#include <glib.h>

#include <memory>

namespace tavlo {

struct GFreeDeleter {
  void operator()(gpointer data) const { g_free(data); }
};
struct GErrorDeleter {
  void operator()(GError* error) const { g_error_free(error); }
};
struct GKeyFileDeleter {
  void operator()(GKeyFile* file) const { g_key_file_unref(file); }
};

using GText = std::unique_ptr<gchar, GFreeDeleter>;
using GErrorPtr = std::unique_ptr<GError, GErrorDeleter>;
using GKeyFilePtr = std::unique_ptr<GKeyFile, GKeyFileDeleter>;

}  // namespace tavlo

/*
 * Keeps one bundle for the library's lifetime: a static object registers it on load and removes it
 * by token on unload, and binding to an instance reuses that token.
 */
#include "resources/ModelTarvelResources.h"

#include <dlfcn.h>

#include "resources/ModelTarvelResourceTable.h"

namespace {

std::shared_ptr<const tarvel::ui::ResourceBundle>& bundle() {
  // A function-local static is built on first use, so the bundle is ready when the constructor of
  // g_libraryResources asks for it, and it is destroyed after that object.
  static std::shared_ptr<const tarvel::ui::ResourceBundle> b = tarvel_resources::BuildModelTarvelResources();
  return b;
}

// Registers the resources under this library's file while it is loaded.
struct LibraryResources {
  int token = 0;
  LibraryResources() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ModelTarvelResources), &info) && info.dli_fname && *info.dli_fname)
      token = tarvel::ui::registerResourceBundleForPath(tarvel::fromUtf8(info.dli_fname), bundle());
    else
      token = tarvel::ui::registerResourceBundle(nullptr, bundle());
  }
  ~LibraryResources() { tarvel::ui::unregisterResourceBundle(token); }
  LibraryResources(const LibraryResources&) = delete;
  LibraryResources& operator=(const LibraryResources&) = delete;
};
const LibraryResources g_libraryResources;

}  // namespace

const tarvel::ui::ResourceBundle& ModelTarvelResources() { return *bundle(); }

void BindModelTarvelResources(HINSTANCE hInstance) { tarvel::ui::bindResourceBundle(g_libraryResources.token, hInstance); }

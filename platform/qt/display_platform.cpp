/*
 * Works out which Qt platform the program would start on and keeps a message in problem_ when none
 * can be used. The DisplayCheck constructor gathers the candidate platforms and the plugin
 * folders, tries the common X11 case first, and otherwise goes through the candidates against the
 * installed plugins. An X connection opened on the way stays in connection_ until Close.
 * PreferX11OnWayland acts on the choice only through QT_QPA_PLATFORM, so it has to run before a
 * DisplayCheck is constructed.
 */
#include "platform/qt/display_platform.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#if defined(QF_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace qf {

namespace {

// An unset variable and an empty one read the same, so callers test only for empty.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The value of a Qt option given as -name value or --name value.
std::string Argument(int argc, char** argv, std::string_view name) {
  // Skips the program name and stops one short of the end, so that a value always follows the
  // option found.
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view arg = argv[i];
    // Dropping one dash leaves both spellings as -name for the single comparison below.
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (arg.size() == name.size() + 1 && arg[0] == '-' && arg.substr(1) == name) return argv[i + 1];
  }
  return {};
}

std::string Lower(std::string s) {
  // Changes ASCII letters only, so the result does not depend on the locale.
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

// The platforms in the order Qt tries them, without their options.
std::vector<std::string> Candidates(int argc, char** argv) {
  std::string requested = Argument(argc, argv, "platform");
  if (requested.empty()) requested = Env("QT_QPA_PLATFORM");
  if (requested.empty()) {
    requested = "xcb";
    // In a Wayland session X11 stays in the list as the second choice.
    if (!Env("WAYLAND_DISPLAY").empty() || Env("XDG_SESSION_TYPE") == "wayland") requested = "wayland;xcb";
  }
  std::vector<std::string> names;
  // For "wayland;xcb" the first entry ends at 7, the second runs from 8 to 11, and from = 12 ends
  // the loop. An empty entry, as after a closing semicolon, is dropped below.
  for (std::size_t from = 0; from <= requested.size();) {
    const std::size_t end = std::min(requested.find(';', from), requested.size());
    const std::string entry = requested.substr(from, end - from);
    const std::string name = Lower(entry.substr(0, entry.find(':')));
    if (!name.empty()) names.push_back(name);
    from = end + 1;
  }
  return names;
}

// The folders where Qt looks for its platform plugins.
QStringList PlatformFolders(int argc, char** argv) {
  QStringList folders;
  for (const std::string& path : {Argument(argc, argv, "platformpluginpath"), Env("QT_QPA_PLATFORM_PLUGIN_PATH")}) {
    if (!path.empty()) folders << QString::fromLocal8Bit(path.c_str());
  }
  for (const QString& path : QCoreApplication::libraryPaths()) folders << path + QStringLiteral("/platforms");
  return folders;
}

// Whether Qt's X11 plugin lies in one of the folders under its usual name:
// found without reading every plugin's metadata.
bool HasXcbPlugin(const QStringList& folders) {
  for (const QString& folder : folders) {
    if (QFileInfo(QDir(folder).filePath(QStringLiteral("libqxcb.so"))).isFile()) return true;
  }
  return false;
}

// The keys of the installed platform plugins, lower case.
std::set<std::string> InstalledPlatforms(const QStringList& folders) {
  std::set<std::string> keys;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    // A file that is not a Qt plugin has no metadata and so adds no keys.
    for (const QString& file : dir.entryList(QDir::Files)) {
      // Only the plugin's metadata is read; the library is not loaded.
      const QJsonObject meta =
          QPluginLoader(dir.filePath(file)).metaData().value(QStringLiteral("MetaData")).toObject();
      for (const QJsonValue key : meta.value(QStringLiteral("Keys")).toArray()) {
        keys.insert(Lower(key.toString().toStdString()));
      }
    }
  }
  return keys;
}

// A connection to the display, or null; without xcb a named display counts.
bool OpenX(const std::string& display, xcb_connection_t*& connection) {
#if defined(QF_HAVE_XCB)
  xcb_connection_t* opened = xcb_connect(display.c_str(), nullptr);
  // xcb_connect gives an object even when it fails, so the error has to be asked for and the
  // object still released.
  if (xcb_connection_has_error(opened) != 0) {
    xcb_disconnect(opened);
    return false;
  }
  connection = opened;
  return true;
#else
  (void)connection;
  return !display.empty();
#endif
}

constexpr char kHowToRun[] = "Run the game in an X session, or without one under Xvfb: xvfb-run ./scripts/play.sh";

}  // namespace

void PreferX11OnWayland() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  // Steps in only when no platform was chosen and an X display is offered beside the Wayland one.
  if (set("QT_QPA_PLATFORM") || !set("WAYLAND_DISPLAY") || !set("DISPLAY")) return;
  // Overwriting matters: a variable that is set but empty counts as not chosen above, and would
  // otherwise stay empty.
  setenv("QT_QPA_PLATFORM", "xcb", 1);
}

DisplayCheck::DisplayCheck(int argc, char** argv) {
  const std::vector<std::string> names = Candidates(argc, argv);
  const QStringList folders = PlatformFolders(argc, argv);
  std::string display = Argument(argc, argv, "display");
  if (display.empty()) display = Env("DISPLAY");
  // The usual case, X11 first and a display that answers, at once.
  if (!names.empty() && names.front() == "xcb" && !display.empty() && HasXcbPlugin(folders) &&
      OpenX(display, connection_)) {
    return;
  }
  // Reached when the short way did not succeed; this reads the metadata of the files in the plugin
  // folders, which is slower.
  const std::set<std::string> installed = InstalledPlatforms(folders);
  bool xcbTried = false;
  for (const std::string& name : names) {
    if (!installed.contains(name)) continue;
    // Another installed platform is accepted without a trial, and no problem is recorded.
    if (name != "xcb") return;
    xcbTried = true;
    // A display that does not open is not yet the end: with "xcb;offscreen" the loop goes on and
    // accepts offscreen if it is installed.
    if (!display.empty() && OpenX(display, connection_)) return;
  }
  // No candidate was accepted. If the X11 plugin was there, the display is what failed, and the
  // message says whether one was named at all.
  if (xcbTried) {
    problem_ = display.empty() ? std::string("qingfeng: no X display, DISPLAY is not set. ") + kHowToRun
                               : "qingfeng: cannot open the X display \"" + display + "\". " + kHowToRun;
    return;
  }
  std::string list;
  for (const std::string& key : installed) list += (list.empty() ? "" : ", ") + key;
  std::string chosen;
  // Joined with semicolons, the way QT_QPA_PLATFORM itself is written.
  for (const std::string& name : names) chosen += (chosen.empty() ? "" : ";") + name;
  problem_ = "qingfeng: the Qt platform \"" + chosen + "\" is not installed (installed: " + list +
             "). Choose one of these in QT_QPA_PLATFORM, or unset it to run the game on X11.";
}

DisplayCheck::~DisplayCheck() { Close(); }

void DisplayCheck::Close() {
#if defined(QF_HAVE_XCB)
  if (connection_) xcb_disconnect(connection_);
#endif
  // Cleared so that the destructor's call after an earlier Close does not disconnect twice.
  connection_ = nullptr;
}

}  // namespace qf

/*
 * Asks the X server, over Qt's own connection, whether the compositing selection has an owner.
 * Another platform, a missing connection or a failed reply counts as no.
 */
#include "platform/qt/compositing.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

#if QT_CONFIG(xcb) && defined(QF_HAVE_XCB)
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace qf {

bool CompositingWindowManager() {
#if QT_CONFIG(xcb) && defined(QF_HAVE_XCB)
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return false;
  // The number at the end is the screen: only a manager of screen 0 is found.
  static constexpr char kSelection[] = "_NET_WM_CM_S0";
  // An atom that does not exist yet has no owner: do not make it.
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kSelection - 1, kSelection), nullptr);
  const xcb_atom_t selection = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
  // xcb hands its replies over to the caller, who releases them with free; a null reply is
  // harmless there.
  std::free(atom);
  if (selection == XCB_ATOM_NONE) return false;
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
  const bool owned = owner && owner->owner != XCB_NONE;
  std::free(owner);
  return owned;
#else
  return false;
#endif
}

}  // namespace qf

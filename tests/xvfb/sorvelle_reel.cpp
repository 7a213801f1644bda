/*
 * Drives the real program as a child process. demarre starts it on the xcb platform and finds its
 * one visible window through xdotool; capture, clique and ferme all act on that window id, so
 * demarre must succeed first. External commands go through execute, which turns a timeout, a crash
 * or a non-zero status into a failure message. Closing sends an XCB client message as a window
 * manager would, and the destructor kills whatever still runs.
 */
#include "sorvelle_reel.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Runs a command to its end; its standard output, or a failure.
testing::AssertionResult execute(const QString& programme, const QStringList& arguments,
                                 std::chrono::milliseconds delai, QByteArray* sortie = nullptr) {
  QProcess commande;
  // The command's stderr goes to the test's own, while stdout stays readable for sortie.
  commande.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  commande.start(programme, arguments);
  // On timeout the command is killed and waited for before the failure is returned.
  if (!commande.waitForFinished(static_cast<int>(delai.count()))) {
    commande.kill();
    commande.waitForFinished();
    return testing::AssertionFailure()
           << programme.toStdString() << ' ' << arguments.join(' ').toStdString() << ": no end within "
           << delai.count() << " ms (" << commande.errorString().toStdString() << ')';
  }
  if (commande.exitStatus() != QProcess::NormalExit || commande.exitCode() != 0) {
    return testing::AssertionFailure() << programme.toStdString() << ' ' << arguments.join(' ').toStdString()
                                       << " failed with status " << commande.exitCode();
  }
  // Output is read only after a normal exit with status 0; on any failure *sortie is left as it
  // was.
  if (sortie) *sortie = commande.readAllStandardOutput();
  return testing::AssertionSuccess();
}

xcb_atom_t atome(xcb_connection_t* connexion, const char* nom) {
  // only_if_exists is 0, so the server creates the atom if it does not have it yet.
  const auto demande = xcb_intern_atom(connexion, 0, static_cast<std::uint16_t>(std::strlen(nom)), nom);
  // XCB allocates the reply with malloc, so it is released with free; a null reply yields
  // XCB_ATOM_NONE.
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reponse(
      xcb_intern_atom_reply(connexion, demande, nullptr), &std::free);
  return reponse ? reponse->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The message that a window manager sends when the user closes a window.
bool envoie_wm_delete_window(WId fenetre) {
  // A connection of its own to the display named by DISPLAY, apart from Qt's.
  xcb_connection_t* connexion = xcb_connect(nullptr, nullptr);
  const bool connecte = xcb_connection_has_error(connexion) == 0;
  if (connecte) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 makes data a set of 32-bit values: here the protocol atom, then a timestamp.
    message.format = 32;
    message.window = static_cast<xcb_window_t>(fenetre);
    message.type = atome(connexion, "WM_PROTOCOLS");
    message.data.data32[0] = atome(connexion, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask, the event goes to the client that created the window.
    xcb_send_event(connexion, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // A round trip, so that the server has handled the message before the
    // connection closes.
    std::free(xcb_get_input_focus_reply(connexion, xcb_get_input_focus(connexion), nullptr));
  }
  // xcb_connect returns a connection object even on error, so it is always disconnected.
  xcb_disconnect(connexion);
  return connecte;
}

}  // namespace

SorvelleReel::~SorvelleReel() {
  if (processus.state() == QProcess::NotRunning) return;
  processus.kill();
  processus.waitForFinished();
}

testing::AssertionResult SorvelleReel::demarre(std::chrono::milliseconds delai) {
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  environnement.insert("QT_QPA_PLATFORM", "xcb");
  processus.setProcessEnvironment(environnement);
  processus.setProcessChannelMode(QProcess::ForwardedChannels);
  processus.start(SORVELLE_EXE, QStringList{});
  if (!processus.waitForStarted(static_cast<int>(delai.count()))) {
    return testing::AssertionFailure()
           << SORVELLE_EXE << " did not start: " << processus.errorString().toStdString();
  }

  QByteArray trouvees;
  // --sync makes xdotool wait, within delai, until a visible window whose name matches the
  // anchored expression ^Sorvelle$ exists.
  auto recherche =
      execute("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^Sorvelle$"}, delai, &trouvees);
  if (!recherche) return recherche << " while looking for Sorvelle's window";
  // xdotool prints one window id per line, and the check requires exactly one match.
  const QList<QByteArray> fenetres = trouvees.trimmed().split('\n');
  if (fenetres.size() != 1) {
    return testing::AssertionFailure()
           << fenetres.size() << " visible windows named Sorvelle: " << trouvees.toStdString();
  }
  fenetre = fenetres.front().toULongLong();
  return testing::AssertionSuccess();
}

QImage SorvelleReel::capture() const {
  // RGB32 gives every pixel an opaque alpha, so lit_carre's masked comparisons see only the drawn
  // colours.
  return QGuiApplication::primaryScreen()->grabWindow(fenetre).toImage().convertToFormat(
      QImage::Format_RGB32);
}

testing::AssertionResult SorvelleReel::clique(QPoint point) const {
  // --window makes the coordinates relative to the window, so Reperes points, which are in window
  // coordinates, are passed as they are.
  return execute("xdotool",
                 {"mousemove", "--window", QString::number(fenetre), QString::number(point.x()),
                  QString::number(point.y()), "click", "1"},
                 std::chrono::seconds(30));
}

bool SorvelleReel::tourne_encore(std::chrono::milliseconds pause) {
  if (processus.state() == QProcess::NotRunning) return false;
  // waitForFinished returns true if the program ends during the pause, hence the negation.
  return !processus.waitForFinished(static_cast<int>(pause.count()));
}

testing::AssertionResult SorvelleReel::ferme(std::chrono::milliseconds delai) {
  if (processus.state() == QProcess::NotRunning) {
    return testing::AssertionFailure() << "Sorvelle had already ended, status " << processus.exitCode();
  }
  // Returns false only when no display connection was made; whether the window acted on the
  // message shows in the wait that follows.
  if (!envoie_wm_delete_window(fenetre)) return testing::AssertionFailure() << "no connection to the display";
  if (!processus.waitForFinished(static_cast<int>(delai.count()))) {
    return testing::AssertionFailure()
           << "Sorvelle did not end within " << delai.count() << " ms of its window being closed";
  }
  if (processus.exitStatus() != QProcess::NormalExit || processus.exitCode() != 0) {
    return testing::AssertionFailure()
           << "Sorvelle ended with " << (processus.exitStatus() == QProcess::CrashExit ? "a crash, " : "")
           << "status " << processus.exitCode();
  }
  return testing::AssertionSuccess();
}

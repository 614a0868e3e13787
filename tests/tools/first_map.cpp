// first_map [--runs N] <program> <reference program>
//
// How long a program takes from exec to its first window on the screen, beside
// a reference program started the same way. Runs the two in turn N times (9 by
// default, after one unrecorded run of each) on the X server of DISPLAY, which
// should have no window manager (Xvfb). Each run starts the program on Qt's X11
// platform and waits for the first MapNotify of a top-level window of that
// process, seen through SubstructureNotify on the root window; the time from
// exec to that event and the process's resident memory then are recorded, and
// the process is killed. Prints every run, then the medians and the program's
// ratios to the reference.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kMapTimeout = std::chrono::seconds(30);

struct Sample {
  double ms = 0;
  double rssMb = 0;
};

struct X {
  xcb_connection_t* connection = nullptr;
  xcb_window_t root = 0;
  xcb_atom_t netWmPid = XCB_ATOM_NONE;
};

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// The process that owns a window, by its _NET_WM_PID; 0 when it has none.
pid_t WindowPid(const X& x, xcb_window_t window) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      x.connection, xcb_get_property(x.connection, 0, window, x.netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
  pid_t pid = 0;
  if (reply && xcb_get_property_value_length(reply) == 4) {
    pid = static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply)));
  }
  std::free(reply);
  return pid;
}

double RssMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
  return 0;
}

// The child's environment: ours on Qt's X11 platform.
std::vector<char*> ChildEnvironment(std::vector<std::string>& storage) {
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) storage.emplace_back(*e);
  }
  storage.emplace_back("QT_QPA_PLATFORM=xcb");
  std::vector<char*> env;
  for (std::string& s : storage) env.push_back(s.data());
  env.push_back(nullptr);
  return env;
}

void Drain(const X& x) {
  while (xcb_generic_event_t* event = xcb_poll_for_event(x.connection)) std::free(event);
}

std::optional<Sample> Measure(const X& x, const char* program) {
  Drain(x);
  std::vector<std::string> storage;
  std::vector<char*> env = ChildEnvironment(storage);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program), nullptr};
  pid_t pid = 0;
  const Clock::time_point start = Clock::now();
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    std::fprintf(stderr, "first_map: cannot start %s: %s\n", program, std::strerror(spawned));
    return std::nullopt;
  }

  std::optional<Sample> sample;
  const int fd = xcb_get_file_descriptor(x.connection);
  while (!sample && Clock::now() - start < kMapTimeout) {
    xcb_generic_event_t* event = xcb_poll_for_event(x.connection);
    if (!event) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        std::fprintf(stderr, "first_map: %s ended before showing a window\n", program);
        return std::nullopt;
      }
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, 10);
      continue;
    }
    if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
      const Clock::time_point at = Clock::now();
      if (map->event == x.root && !map->override_redirect) {
        const pid_t owner = WindowPid(x, map->window);
        if (owner == pid || owner == 0) {
          sample = Sample{std::chrono::duration<double, std::milli>(at - start).count(), RssMb(pid)};
        }
      }
    }
    std::free(event);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  if (!sample) std::fprintf(stderr, "first_map: %s showed no window in time\n", program);
  return sample;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 9;
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
    runs = std::atoi(argv[2]);
    first = 3;
  }
  if (argc - first != 2 || runs < 1) {
    std::fprintf(stderr, "usage: first_map [--runs N] <program> <reference program>\n");
    return 2;
  }
  const char* program = argv[first];
  const char* reference = argv[first + 1];

  X x;
  int screenNumber = 0;
  x.connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(x.connection)) {
    std::fprintf(stderr, "first_map: cannot open the X display (run it under xvfb-run)\n");
    return 2;
  }
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(x.connection));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screen);
  x.root = screen.data->root;
  x.netWmPid = Atom(x.connection, "_NET_WM_PID");
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x.connection, x.root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x.connection);

  // One run of each first, so that both start from warm caches.
  if (!Measure(x, program) || !Measure(x, reference)) return 1;
  std::vector<double> ms[2], rss[2];
  for (int run = 1; run <= runs; ++run) {
    const char* order[2] = {program, reference};
    std::printf("run %d:", run);
    for (int i = 0; i < 2; ++i) {
      const std::optional<Sample> s = Measure(x, order[i]);
      if (!s) return 1;
      ms[i].push_back(s->ms);
      rss[i].push_back(s->rssMb);
      std::printf("  %s %.1f ms %.1f MB", BaseName(order[i]), s->ms, s->rssMb);
    }
    std::printf("\n");
  }
  const double m[2] = {Median(ms[0]), Median(ms[1])}, r[2] = {Median(rss[0]), Median(rss[1])};
  std::printf("median of %d runs: %s %.1f ms %.1f MB, %s %.1f ms %.1f MB\n", runs, BaseName(program), m[0], r[0],
              BaseName(reference), m[1], r[1]);
  std::printf("ratio to %s: time %.2f, RSS %.2f\n", BaseName(reference), m[0] / m[1], r[0] / r[1]);
  xcb_disconnect(x.connection);
  return 0;
}

"""What the end-to-end tests drive the program with: a display of its own (Xvfb) with a window
manager (openbox), the page server from tools/ as the web view's HTTP proxy, and the program
itself, with every directory it writes to in a temporary folder. Everything started here is
ended again by its process id, whatever happens in the test.

The program under test is $BRELLAVO_PROGRAM."""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
PAGE_ROOT = os.path.join(HERE, "page")
PAGE_SERVER = os.path.join(HERE, "..", "..", "tools", "pageserver.py")
PAGE_PATH = "/quaybell/"
REPORT_PATH = "/quaybell/report"

# The test page's background: #1fb86e.
PAGE_COLOUR = (0x1F, 0xB8, 0x6E)
STAGE = (360, 640)
TURNED = (640, 360)

DEADLINE = 30.0
POLL = 0.05
# How long nothing must happen before the tests take it that nothing more will.
QUIET = 1.5


def _become_subreaper():
    # WebKit's processes outlive a killed program for a moment; as their reaper we can wait for
    # them instead of leaving zombies behind.
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
    except (OSError, AttributeError):
        pass


_become_subreaper()


def alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return False
    return state not in ("Z", "X")


def reap(pid):
    try:
        os.waitpid(pid, os.WNOHANG)
    except ChildProcessError:
        pass


def children_by_parent():
    tree = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                parent = int(f.read().rsplit(")", 1)[1].split()[1])
        except (FileNotFoundError, ProcessLookupError, IndexError, ValueError):
            continue
        tree.setdefault(parent, []).append(int(entry))
    return tree


def descendants(pid):
    tree = children_by_parent()
    found, todo = [], [pid]
    while todo:
        for child in tree.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def executable(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            return os.path.basename(f.read().split(b"\0")[0].decode(errors="replace"))
    except (FileNotFoundError, ProcessLookupError):
        return ""


def read_ppm(data):
    """(width, height, pixel(x, y)) of a binary PPM with 8-bit samples."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    magic, width, height, maxval = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
    if magic != b"P6" or maxval != 255:
        raise ValueError(f"not an 8-bit P6 image: {magic!r}, maxval {maxval}")
    pixels = data[pos + 1:]

    def pixel(x, y):
        i = (y * width + x) * 3
        return tuple(pixels[i:i + 3])

    return width, height, pixel


class Request:
    def __init__(self, line):
        self.line = line
        parts = line.split()
        self.method = parts[0] if parts else ""
        target = urllib.parse.urlsplit(parts[1] if len(parts) > 1 else "")
        self.path = target.path
        self.query = dict(urllib.parse.parse_qsl(target.query))

    @property
    def is_page(self):
        return self.method == "GET" and self.path == PAGE_PATH

    @property
    def is_report(self):
        return self.path == REPORT_PATH

    @property
    def size(self):
        return int(self.query.get("w", -1)), int(self.query.get("h", -1))


class ProgramTestCase(unittest.TestCase):
    """Each test gets a display, a window manager, a page server and the program of its own."""

    def setUp(self):
        self.program_path = os.environ.get("BRELLAVO_PROGRAM")
        if not self.program_path:
            self.fail("BRELLAVO_PROGRAM is not set: it names the program to test")
        self.program_path = os.path.abspath(self.program_path)
        self.dir = tempfile.mkdtemp(prefix="brellavo-e2e-")
        self.addCleanup(shutil.rmtree, self.dir, ignore_errors=True)
        self.log_path = os.path.join(self.dir, "requests.log")
        open(self.log_path, "w").close()
        self.program = None
        self.window = None
        # The program's descendants seen so far, ended with it even once orphaned.
        self.known_pids = set()
        self.env = self._environment()
        self._start_display()
        self._start_window_manager()

    # --- starting things ---------------------------------------------------------------------

    def _environment(self):
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER",
                     "all_proxy", "ALL_PROXY", "https_proxy", "HTTPS_PROXY"):
            env.pop(name, None)
        home = os.path.join(self.dir, "home")
        for name, sub in (("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache"),
                          ("XDG_CONFIG_HOME", "config"), ("XDG_RUNTIME_DIR", "runtime")):
            path = os.path.join(self.dir, sub)
            os.makedirs(path, mode=0o700)
            env[name] = path
        os.chmod(env["XDG_RUNTIME_DIR"], 0o700)
        os.makedirs(home)
        env["HOME"] = home
        env["GDK_BACKEND"] = "x11"
        env["no_proxy"] = env["NO_PROXY"] = ""
        # Until the server is known, a proxy address that reaches nothing.
        env["http_proxy"] = env["HTTP_PROXY"] = "http://127.0.0.1:9"
        return env

    def _spawn(self, name, argv, **kwargs):
        out = open(os.path.join(self.dir, name + ".log"), "wb")
        self.addCleanup(out.close)
        process = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=kwargs.pop("stdout", out), stderr=out,
                                   start_new_session=True, **kwargs)
        self.addCleanup(self._end, process)
        return process

    def _end(self, process):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if process.stdout:
            process.stdout.close()

    def _start_display(self):
        read_end, write_end = os.pipe()
        try:
            self._spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                        pass_fds=[write_end])
        finally:
            os.close(write_end)
        number = b""
        deadline = time.monotonic() + DEADLINE
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([pipe], [], [], left)[0]:
                    self.fail("Xvfb did not say which display it took")
                chunk = pipe.read(16)
                if not chunk:
                    self.fail("Xvfb ended without taking a display: " + self._tail("xvfb"))
                number += chunk
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def _start_window_manager(self):
        self._spawn("openbox", ["openbox", "--sm-disable"])
        self.wait_for(lambda: "window id" in self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                                    check=False),
                      "openbox to manage the display")

    def start_server(self, port=0):
        process = self._spawn("server", [sys.executable, PAGE_SERVER, "--root", PAGE_ROOT,
                                         "--port", str(port), "--log", self.log_path],
                              stdout=subprocess.PIPE)
        deadline = time.monotonic() + DEADLINE
        line = b""
        while not line.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([process.stdout], [], [], left)[0]:
                self.fail("the page server did not say its port")
            chunk = os.read(process.stdout.fileno(), 64)
            if not chunk:
                self.fail("the page server ended: " + self._tail("server"))
            line += chunk
        word, number = line.decode().split()
        self.assertEqual(word, "PORT")
        self.set_proxy_port(int(number))
        return int(number)

    def set_proxy_port(self, port):
        self.env["http_proxy"] = self.env["HTTP_PROXY"] = f"http://127.0.0.1:{port}"

    def start_program(self):
        self.program = self._spawn("program", [self.program_path])
        self.addCleanup(self._end_descendants)
        self.window = self.wait_for(self._find_window, "the program's window")
        return self.program

    def _end_descendants(self):
        # WebKit's processes: the program's children, and bubblewrap's below them.
        if self.program is None:
            return
        left = set(descendants(self.program.pid)) | self.known_pids
        self._end(self.program)
        for pid in left:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        for pid in left:
            while alive(pid) and time.monotonic() < deadline:
                reap(pid)
                time.sleep(POLL)
            reap(pid)

    def _find_window(self):
        # wmctrl lists the windows the window manager took on, with each one's _NET_WM_PID.
        for line in self.x("wmctrl", "-lp", check=False).splitlines():
            fields = line.split()
            if len(fields) >= 3 and fields[2] == str(self.program.pid):
                return fields[0]
        return None

    # --- looking ---------------------------------------------------------------------------

    def x(self, *argv, check=True):
        result = subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=DEADLINE)
        if check and result.returncode != 0:
            self.fail(f"{' '.join(argv)} failed ({result.returncode}): "
                      f"{result.stderr.decode(errors='replace')}")
        return result.stdout.decode(errors="replace")

    def requests(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as f:
            return [Request(line.rstrip("\n")) for line in f if line.strip()]

    def page_requests(self):
        return [r for r in self.requests() if r.is_page]

    def last_report(self):
        """The size the page last reported, if it reported since the page was last asked for."""
        size = None
        for request in self.requests():
            if request.is_page:
                size = None
            elif request.is_report:
                size = request.size
        return size

    def window_size(self):
        info = self.x("xwininfo", "-id", self.window)
        fields = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
        return int(fields["Width"]), int(fields["Height"])

    def window_state(self):
        """Normal, Iconic or Withdrawn, as the window manager set it."""
        for line in self.x("xprop", "-id", self.window, "WM_STATE", check=False).splitlines():
            if "window state:" in line:
                return line.split(":", 1)[1].strip()
        return None

    def screenshot(self):
        data = subprocess.run(["import", "-window", self.window, "-depth", "8", "ppm:-"],
                              env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=DEADLINE).stdout
        return read_ppm(data) if data else None

    def program_tree(self):
        found = descendants(self.program.pid)
        self.known_pids.update(found)
        return found

    def web_processes(self):
        return [pid for pid in self.program_tree()
                if executable(pid) == "WebKitWebProcess" and alive(pid)]

    # --- waiting ---------------------------------------------------------------------------

    def wait_for(self, condition, what, timeout=DEADLINE):
        """Polls until condition() gives something true, and gives that back."""
        deadline = time.monotonic() + timeout
        while True:
            self.assert_running()
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                self.fail(f"waited {timeout:.0f} s for {what}\n{self.diagnosis()}")
            time.sleep(POLL)

    def wait_quiet(self, quiet=QUIET, timeout=DEADLINE):
        """Waits until the server has had no request for a while."""
        deadline = time.monotonic() + timeout
        seen, since = len(self.requests()), time.monotonic()
        while time.monotonic() - since < quiet:
            self.assert_running()
            if time.monotonic() > deadline:
                self.fail(f"the requests did not stop within {timeout:.0f} s\n{self.diagnosis()}")
            time.sleep(POLL)
            count = len(self.requests())
            if count != seen:
                seen, since = count, time.monotonic()

    def assert_running(self):
        if self.program is not None and self.program.poll() is not None:
            self.fail(f"the program ended with status {self.program.returncode}\n"
                      f"{self.diagnosis()}")

    def wait_until_shown(self, size):
        """Waits until the window has the size and the page, loaded anew, reported that size."""
        self.wait_for(lambda: self.window_size() == size, f"the window to be {size[0]}x{size[1]}")
        self.wait_for(lambda: self.last_report() == size,
                      f"the page to report {size[0]}x{size[1]}")

    def turn(self, keys=("ctrl+Right",)):
        # Keys through XTEST reach the window with the input focus, as a person's would.
        self.x("xdotool", "windowactivate", "--sync", self.window)
        self.x("xdotool", "key", "--clearmodifiers", "--delay", "30", *keys)

    def diagnosis(self):
        lines = [f"requests: {[r.line for r in self.requests()]}"]
        if self.program is not None:
            lines.append("program output: " + self._tail("program"))
        return "\n".join(lines)

    def _tail(self, name, size=3000):
        try:
            with open(os.path.join(self.dir, name + ".log"), "rb") as f:
                f.seek(0, os.SEEK_END)
                f.seek(max(0, f.tell() - size))
                return f.read().decode(errors="replace")
        except FileNotFoundError:
            return ""

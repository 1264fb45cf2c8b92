#!/usr/bin/env python3
"""Start-up of Brellavo against the bare baseline program, side by side.

    bench/startup.py [--program build/app/brellavo]
                     [--baseline build/bench/baseline/brellavo_baseline] [--runs 5]

Both run on a display of their own (Xvfb, openbox), in turns, each time with fresh website
data, showing the sample page from demo/ through the page server as their HTTP proxy. For each
it prints the time from the process's start to the page's request reaching the server, and the
memory of the whole process tree (the program, WebKit's processes, bubblewrap, xdg-dbus-proxy)
once the page has loaded: the sum of PSS, or of RSS where the kernel gives no PSS. Figures only.
"""

import argparse
import ctypes
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(HERE)
DEADLINE = 60.0


def load_pageserver():
    sys.path.insert(0, os.path.join(TOP, "tools"))
    import pageserver
    return pageserver


class Requests:
    """What reached the server, each with the moment it arrived."""

    def __init__(self):
        self.lock = threading.Condition()
        self.seen = []

    def note(self, line):
        now = time.monotonic()
        parts = line.split()
        target = urllib.parse.urlsplit(parts[1] if len(parts) > 1 else "")
        with self.lock:
            self.seen.append((now, target.path, target.query))
            self.lock.notify_all()

    def mark(self):
        with self.lock:
            return len(self.seen)

    def wait(self, since, matches, process, what):
        deadline = time.monotonic() + DEADLINE
        with self.lock:
            while True:
                for moment, path, query in self.seen[since:]:
                    if matches(path, query):
                        return moment
                if process.poll() is not None:
                    sys.exit(f"startup.py: the program ended ({process.returncode}) before {what}")
                left = deadline - time.monotonic()
                if left <= 0:
                    sys.exit(f"startup.py: gave up waiting for {what}")
                self.lock.wait(min(left, 0.1))


def descendants(pid):
    tree = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    parent = int(f.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            tree.setdefault(parent, []).append(int(entry))
    found, todo = [], [pid]
    while todo:
        for child in tree.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def memory_kib(pid):
    """(PSS in KiB, "PSS"), or RSS where smaps_rollup is not there; None once the process is gone."""
    try:
        with open(f"/proc/{pid}/smaps_rollup") as f:
            for line in f:
                if line.startswith("Pss:"):
                    return int(line.split()[1]), "PSS"
    except OSError:
        pass
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]), "RSS"
    except OSError:
        pass
    return None


def tree_memory(pid):
    total, kinds = 0, set()
    for member in [pid] + descendants(pid):
        measured = memory_kib(member)
        if measured:
            total += measured[0]
            kinds.add(measured[1])
    return total, "+".join(sorted(kinds))


class Display:
    """Xvfb with openbox, for as long as the benchmark runs."""

    def __init__(self, env):
        self.processes = []
        read_end, write_end = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL))
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            while not number.endswith(b"\n"):
                if not select.select([pipe], [], [], DEADLINE)[0]:
                    sys.exit("startup.py: Xvfb did not start")
                chunk = pipe.read(16)
                if not chunk:
                    sys.exit("startup.py: Xvfb did not start")
                number += chunk
        env["DISPLAY"] = ":" + number.decode().strip()
        self.processes.append(subprocess.Popen(
            ["openbox", "--sm-disable"], env=env, stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        deadline = time.monotonic() + DEADLINE
        while b"window id" not in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                 env=env, capture_output=True).stdout:
            if time.monotonic() > deadline:
                sys.exit("startup.py: openbox did not start")
            time.sleep(0.05)

    def close(self):
        for process in reversed(self.processes):
            end(process)


def end(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def run_once(program, env, requests, settle):
    """(seconds to the page's request, KiB of the tree once loaded, what was summed)."""
    work = tempfile.mkdtemp(prefix="brellavo-bench-")
    try:
        run_env = dict(env)
        for name in ("XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR",
                     "HOME"):
            path = os.path.join(work, name.lower())
            os.mkdir(path, 0o700)
            run_env[name] = path
        since = requests.mark()
        started = time.monotonic()
        process = subprocess.Popen(program, env=run_env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        try:
            asked = requests.wait(since, lambda path, query: path == "/quaybell/", process,
                                  "the page's request")
            requests.wait(since, lambda path, query: path == "/quaybell/report"
                          and "event=load" in query, process, "the page's load")
            time.sleep(settle)
            kib, kinds = tree_memory(process.pid)
        finally:
            helpers = descendants(process.pid)
            end(process)
            for pid in helpers:
                try:
                    os.kill(pid, 9)
                except ProcessLookupError:
                    pass
            for pid in helpers:
                try:
                    os.waitpid(pid, 0)
                except ChildProcessError:
                    pass
        return asked - started, kib, kinds
    finally:
        shutil.rmtree(work, ignore_errors=True)


def summary(values, scale, unit):
    return (f"median {statistics.median(values) * scale:8.1f} {unit}"
            f"   range {min(values) * scale:.1f}–{max(values) * scale:.1f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default=os.path.join(TOP, "build", "app", "brellavo"))
    parser.add_argument("--baseline", default=os.path.join(TOP, "build", "bench", "baseline",
                                                           "brellavo_baseline"))
    parser.add_argument("--runs", type=int, default=5, help="timed runs of each")
    parser.add_argument("--settle", type=float, default=1.0,
                        help="seconds after the page's load before memory is read")
    args = parser.parse_args()
    for path in (args.program, args.baseline):
        if not os.access(path, os.X_OK):
            sys.exit(f"startup.py: no program at {path} (build it first)")

    # Orphaned WebKit processes come to us, to be waited for.
    try:
        ctypes.CDLL(None).prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
    except (OSError, AttributeError):
        pass

    env = dict(os.environ)
    for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        env.pop(name, None)
    env["GDK_BACKEND"] = "x11"

    pageserver = load_pageserver()
    requests = Requests()
    server = pageserver.PageServer(os.path.join(TOP, "demo"), 0, on_request=requests.note)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    proxy = f"http://127.0.0.1:{server.server_address[1]}"
    env.update(http_proxy=proxy, HTTP_PROXY=proxy, no_proxy="", NO_PROXY="")

    display = Display(env)
    programs = {"brellavo": [os.path.abspath(args.program)],
                "baseline": [os.path.abspath(args.baseline), "http://localhost/quaybell/"]}
    results = {name: [] for name in programs}
    try:
        # One untimed run of each first, so that neither pays alone for a cold disk cache.
        for name, argv in programs.items():
            run_once(argv, env, requests, args.settle)
        for _ in range(args.runs):
            for name, argv in programs.items():
                results[name].append(run_once(argv, env, requests, args.settle))
    finally:
        display.close()
        server.shutdown()

    print(f"{args.runs} runs each, alternating, after one untimed run of each; fresh website data "
          f"every run; memory {args.settle:g} s after the page's load")
    for name, runs in results.items():
        kinds = "/".join(sorted({kind for _, _, kind in runs}))
        print(f"{name:9}  first request: {summary([t for t, _, _ in runs], 1000, 'ms')}")
        print(f"{'':9}  memory ({kinds}): {summary([k for _, k, _ in runs], 1 / 1024, 'MiB')}")
    mine, base = results["brellavo"], results["baseline"]
    time_ratio = statistics.median(t for t, _, _ in mine) / statistics.median(t for t, _, _ in base)
    memory_ratio = statistics.median(k for _, k, _ in mine) / statistics.median(k for _, k, _ in base)
    print(f"brellavo/baseline: first request {time_ratio:.2f}, memory {memory_ratio:.2f} (medians)")


if __name__ == "__main__":
    main()

"""The program as a person meets it: in a window on a display, showing the page from the page
server, turned with Ctrl+Left and Ctrl+Right, minimised, restored and closed."""

import os
import select
import signal
import socket
import struct
import time
import unittest

from harness import PAGE_COLOUR, STAGE, TURNED, ProgramTestCase, alive, reap


class ProgramTest(ProgramTestCase):

    def assert_page_fills_window(self):
        """The page's colour at the window's four corners and its centre: nothing else shows."""
        width, height = self.window_size()
        points = [(0, 0), (width - 1, 0), (0, height - 1), (width - 1, height - 1),
                  (width // 2, height // 2)]

        def colours():
            shot = self.screenshot()
            if shot is None or shot[:2] != (width, height):
                return None
            return [shot[2](x, y) for x, y in points]

        def matches(colour):
            return all(abs(a - b) <= 8 for a, b in zip(colour, PAGE_COLOUR))

        # The web process paints a moment after the page reports; the last look is what counts.
        seen = []

        def painted():
            seen[:] = colours() or []
            return seen and all(matches(c) for c in seen)

        self.wait_for(painted, f"the page's colour {PAGE_COLOUR} at {points}; last seen {seen}")

    def launch(self):
        self.start_server()
        self.start_program()
        self.wait_until_shown(STAGE)
        self.wait_quiet()

    def test_launch(self):
        self.launch()
        self.assertEqual(len(self.page_requests()), 1, self.diagnosis())
        self.assertEqual(self.window_size(), STAGE)
        self.assertEqual(self.last_report(), STAGE)
        self.assert_page_fills_window()

    def test_turn(self):
        self.launch()
        self.turn(["ctrl+Right"])
        self.wait_until_shown(TURNED)
        self.wait_quiet()
        self.assertEqual(len(self.page_requests()), 2, self.diagnosis())
        self.assertEqual(self.last_report(), TURNED)
        self.assert_page_fills_window()

        self.turn(["ctrl+Left"])
        self.wait_until_shown(STAGE)
        self.wait_quiet()
        self.assertEqual(len(self.page_requests()), 3, self.diagnosis())
        self.assert_page_fills_window()

    def test_minimise_and_restore(self):
        # Turned first, so that a restore that forgot the stage's size would show.
        self.launch()
        self.turn(["ctrl+Right"])
        self.wait_until_shown(TURNED)
        self.wait_quiet()
        before = len(self.page_requests())

        self.x("xdotool", "windowminimize", "--sync", self.window)
        self.wait_for(lambda: self.window_state() == "Iconic", "the window to be minimised")
        self.wait_quiet()
        self.assertEqual(len(self.page_requests()), before,
                         "the page was loaded while minimised\n" + self.diagnosis())

        self.x("wmctrl", "-i", "-a", self.window)
        self.wait_for(lambda: self.window_state() == "Normal", "the window to be restored")
        self.wait_for(lambda: len(self.page_requests()) > before, "the page to load on restore")
        self.wait_until_shown(TURNED)
        self.wait_quiet()
        self.assertEqual(len(self.page_requests()), before + 1, self.diagnosis())
        self.assertEqual(self.last_report(), TURNED)
        self.assert_page_fills_window()

    def test_server_down_at_launch(self):
        # Nothing serves at launch: the web view's connection is reset, and the port refuses
        # any other, until the server starts on it.
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.addCleanup(listener.close)
        listener.bind(("127.0.0.1", 0))
        listener.listen()
        port = listener.getsockname()[1]
        self.set_proxy_port(port)
        self.start_program()
        self.wait_for(lambda: select.select([listener], [], [], 0)[0], "the web view to try the page")
        connection, _ = listener.accept()
        listener.close()
        connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        connection.close()
        # The failed load's moment to be handled.
        self.wait_quiet()

        self.start_server(port)
        self.turn(["ctrl+Right"])
        self.wait_for(self.page_requests, "the page to be asked for once the server is up")
        self.wait_until_shown(TURNED)
        self.assert_page_fills_window()

    def test_web_process_killed(self):
        self.launch()
        victims = self.web_processes()
        self.assertTrue(victims, "no WebKitWebProcess below the program")
        for pid in victims:
            os.kill(pid, signal.SIGKILL)
        self.wait_for(lambda: not any(alive(pid) for pid in victims), "the web process to end")
        # The program learns of the loss through its connection; give it the moment to react.
        self.wait_quiet()
        self.assert_running()
        before = len(self.page_requests())

        self.turn(["ctrl+Right"])
        self.wait_for(lambda: len(self.page_requests()) > before, "the page to be asked for again")
        self.wait_until_shown(TURNED)
        self.assert_page_fills_window()

    def test_ten_quick_turns(self):
        self.launch()
        # An even number: the stage ends as it began.
        self.turn(["ctrl+Right", "ctrl+Left"] * 5)
        self.wait_for(lambda: len(self.page_requests()) > 1, "the page to be asked for again")
        self.wait_quiet()
        self.wait_until_shown(STAGE)
        self.wait_quiet()
        self.assertEqual(self.window_size(), STAGE)
        self.assertEqual(self.last_report(), STAGE, self.diagnosis())
        self.assert_page_fills_window()

    def test_close(self):
        self.launch()
        helpers = self.program_tree()
        self.x("wmctrl", "-i", "-c", self.window)
        deadline = time.monotonic() + 30
        while self.program.poll() is None and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertIsNotNone(self.program.returncode, "the program did not end on close")
        self.assertEqual(self.program.returncode, 0, self.diagnosis())
        # WebKit's processes go with it.
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            for pid in helpers:
                reap(pid)
            left = [pid for pid in helpers if alive(pid)]
            if not left:
                break
            time.sleep(0.05)
        self.assertEqual(left, [], "processes left behind after close")


if __name__ == "__main__":
    unittest.main()

"""tools/pageserver.py as the web view and the tests use it: as an origin server and as the web
view's proxy that serves everything itself."""

import http.client
import os
import select
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                      "pageserver.py")
PAGE = b"<!DOCTYPE html><title>here</title>"


class PageServerTest(unittest.TestCase):

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="brellavo-pageserver-")
        self.addCleanup(shutil.rmtree, self.dir)
        self.root = os.path.join(self.dir, "root")
        os.makedirs(os.path.join(self.root, "quaybell"))
        with open(os.path.join(self.root, "quaybell", "index.html"), "wb") as f:
            f.write(PAGE)
        with open(os.path.join(self.dir, "secret.txt"), "w") as f:
            f.write("not for the web")
        os.symlink(os.path.join(self.dir, "secret.txt"), os.path.join(self.root, "link.txt"))
        self.log = os.path.join(self.dir, "requests.log")
        self.server = subprocess.Popen(
            [sys.executable, SERVER, "--root", self.root, "--port", "0", "--log", self.log],
            stdout=subprocess.PIPE)
        self.addCleanup(self._stop)
        ready, _, _ = select.select([self.server.stdout], [], [], 30)
        self.assertTrue(ready, "the server did not say its port")
        word, port = self.server.stdout.readline().decode().split()
        self.assertEqual(word, "PORT")
        self.port = int(port)

    def _stop(self):
        self.server.terminate()
        self.server.wait(10)
        self.server.stdout.close()

    def get(self, target, method="GET"):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        try:
            connection.request(method, target)
            response = connection.getresponse()
            return response.status, dict(response.getheaders()), response.read()
        finally:
            connection.close()

    def logged(self):
        with open(self.log) as f:
            return f.read().splitlines()

    def test_serves_the_page_in_origin_and_proxy_form(self):
        for target in ("/quaybell/", "http://localhost/quaybell/",
                       "http://example.invalid/quaybell/index.html"):
            with self.subTest(target=target):
                status, headers, body = self.get(target)
                self.assertEqual(status, 200)
                self.assertEqual(body, PAGE)
                self.assertEqual(headers["Cache-Control"], "no-store")
                self.assertTrue(headers["Content-Type"].startswith("text/html"))

    def test_folder_without_slash_is_redirected(self):
        status, headers, _ = self.get("http://localhost/quaybell")
        self.assertEqual(status, 301)
        self.assertEqual(headers["Location"], "/quaybell/")

    def test_reports_answer_no_content(self):
        for method in ("GET", "POST"):
            with self.subTest(method=method):
                status, headers, body = self.get("http://localhost/quaybell/report?event=load&w=1",
                                                 method)
                self.assertEqual(status, 204)
                self.assertEqual(body, b"")
                self.assertEqual(headers["Cache-Control"], "no-store")

    def test_every_request_line_is_logged_at_once(self):
        self.get("http://localhost/quaybell/")
        self.assertEqual(self.logged(), ["GET http://localhost/quaybell/ HTTP/1.1"])
        self.get("/quaybell/report?event=resize&w=640&h=360")
        self.get("/nothing-here")
        self.assertEqual(self.logged(), [
            "GET http://localhost/quaybell/ HTTP/1.1",
            "GET /quaybell/report?event=resize&w=640&h=360 HTTP/1.1",
            "GET /nothing-here HTTP/1.1",
        ])

    def test_nothing_outside_the_root(self):
        for target in ("/../secret.txt", "http://localhost/../secret.txt",
                       "/quaybell/%2e%2e/%2e%2e/secret.txt", "/link.txt", "/missing.html"):
            with self.subTest(target=target):
                status, _, body = self.get(target)
                self.assertIn(status, (400, 403, 404))
                self.assertNotIn(b"not for the web", body)

    def test_no_tunnels(self):
        status, _, _ = self.get("localhost:443", method="CONNECT")
        self.assertEqual(status, 405)

    def test_keeps_the_connection_for_further_requests(self):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        self.addCleanup(connection.close)
        for _ in range(2):
            connection.request("GET", "http://localhost/quaybell/")
            response = connection.getresponse()
            self.assertEqual((response.status, response.read()), (200, PAGE))

    def test_a_slow_client_blocks_no_one(self):
        slow = socket.create_connection(("127.0.0.1", self.port), timeout=10)
        self.addCleanup(slow.close)
        slow.sendall(b"GET /quaybell/ HT")
        status, _, body = self.get("/quaybell/")
        self.assertEqual((status, body), (200, PAGE))
        # Served while the slow one still waits for the rest of its line.
        slow.sendall(b"TP/1.1\r\nHost: localhost\r\n\r\n")
        response = http.client.HTTPResponse(slow)
        response.begin()
        self.assertEqual(response.status, 200)


if __name__ == "__main__":
    unittest.main()

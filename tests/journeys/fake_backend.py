#!/usr/bin/env python3
"""A backend that misbehaves, for the journeys that check how the game copes.

    fake_backend.py slow|nonsense PORT_FILE

Listens on a free loopback port and writes the port to PORT_FILE. `slow` accepts every request
and answers none for a minute; `nonsense` answers every request at once with bodies that are not
what the game asks for (garbage, bare values, wrong shapes, huge members) and odd statuses.
Runs until it is killed.
"""
import http.server
import itertools
import socketserver
import sys
import time

NONSENSE = [
    (200, b"this is not json"),
    (200, b"[1, 2, 3]"),
    (200, b'{"events": 7, "leaderboard": "x", "gifts": {}, "offers": null}'),
    (200, b'{"user_id": null, "access_token": 5}'),
    (500, b'"Unknown failure"'),
    (200, b'{"events": [{"id": "zz", "end_date": "not a date", "slug": "skydiving-weekly",'
          b' "default_entries": [{"user_data": "' + b"x" * 200000 + b'", "score": "nan"}]}]}'),
    (302, b""),
    (200, b"\xff\xfe\x00garbage"),
]


class Handler(http.server.BaseHTTPRequestHandler):
    mode = "nonsense"
    replies = itertools.cycle(NONSENSE)

    def log_message(self, *args):
        pass

    def answer(self):
        length = int(self.headers.get("Content-Length") or 0)
        if length:
            self.rfile.read(length)
        if self.mode == "slow":
            time.sleep(60)
            return
        status, body = next(self.replies)
        self.send_response(status)
        if status == 302:
            self.send_header("Location", "http://example.invalid/elsewhere")
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    do_GET = answer
    do_POST = answer


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


def main():
    Handler.mode = sys.argv[1]
    server = Server(("127.0.0.1", 0), Handler)
    with open(sys.argv[2], "w") as out:
        out.write(str(server.server_address[1]))
    server.serve_forever()


if __name__ == "__main__":
    main()

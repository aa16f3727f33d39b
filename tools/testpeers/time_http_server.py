#!/usr/bin/env python3
"""A local time endpoint for the network-time tests and for playing offline.

Serves, on 127.0.0.1 over HTTPS (or HTTP without --cert):
  /TimeManager/TimeManager.php, /<base>/TimeManager/TimeManager.php  {"server_time": TIME}
  /api/timezone/UTC                                                  {"utc_datetime": TIME}
  /garbage      a body that is not JSON
  /missing      JSON without a time key
  /empty        {"server_time": "", "utc_datetime": ""}
  /slow         the studio answer, after --slow seconds
  /big          a body of 100 KiB
  /status/N     status N with the studio answer
TIME is --time, or the current UTC time when it is not given. Prints "port N" once it listens.
"""
import argparse
import datetime
import http.server
import json
import ssl
import sys
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--time")
    parser.add_argument("--slow", type=float, default=15.0)
    args = parser.parse_args()

    def now_text():
        if args.time:
            return args.time
        return datetime.datetime.now(datetime.timezone.utc).isoformat()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def answer(self, status, body, kind="application/json"):
            data = body.encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(data)))
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(data)

        def do_GET(self):
            path = self.path.split("?", 1)[0]
            studio = json.dumps({"server_time": now_text()})
            if path.endswith("/TimeManager/TimeManager.php"):
                self.answer(200, studio)
            elif path == "/api/timezone/UTC":
                self.answer(200, json.dumps({"abbreviation": "UTC", "utc_datetime": now_text()}))
            elif path == "/garbage":
                self.answer(200, "<html>not a time</html>", "text/html")
            elif path == "/missing":
                self.answer(200, json.dumps({"timezone": "UTC"}))
            elif path == "/empty":
                self.answer(200, json.dumps({"server_time": "", "utc_datetime": ""}))
            elif path == "/slow":
                time.sleep(args.slow)
                self.answer(200, studio)
            elif path == "/big":
                self.answer(200, "x" * (100 * 1024), "text/plain")
            elif path.startswith("/status/"):
                self.answer(int(path[len("/status/"):]), studio)
            else:
                self.answer(404, json.dumps({"error": "unknown path"}))

        def log_message(self, fmt, *a):
            sys.stderr.write("time_http_server: " + (fmt % a) + "\n")

    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.daemon_threads = True
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print("port %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()

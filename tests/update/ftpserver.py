"""FTP and HTTP servers on loopback for the update tests.

Prints "FTP <port>" and "HTTP <port>" once both listen. The HTTP server answers /CheckNET.php with 200
and everything else with 404. --stall NAME sends half of that file, then goes silent.
--no-mlsd answers MLSD as an unknown command; --page-missing answers every page with 404.
"""
import argparse
import http.server
import os
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import ThreadedFTPServer

parser = argparse.ArgumentParser()
parser.add_argument("--root", required=True)
parser.add_argument("--user", default="upd")
parser.add_argument("--password", default="k7m2q9vx")
parser.add_argument("--stall", default="")
parser.add_argument("--no-mlsd", action="store_true")
parser.add_argument("--page-missing", action="store_true")
args = parser.parse_args()


class Stalling:
    def __init__(self, f):
        self.f = f
        self.half = max(1, os.fstat(f.fileno()).st_size // 2)
        self.sent = 0
        self.name = f.name
        self.closed = False

    def read(self, n=-1):
        if self.sent >= self.half:
            time.sleep(3600)
        want = self.half - self.sent if n < 0 else min(n, self.half - self.sent)
        data = self.f.read(want)
        self.sent += len(data)
        return data

    def close(self):
        self.closed = True
        self.f.close()

    def __getattr__(self, item):
        return getattr(self.f, item)


class FS(AbstractedFS):
    def open(self, filename, mode):
        f = super().open(filename, mode)
        if args.stall and os.path.basename(filename) == args.stall and "r" in mode:
            return Stalling(f)
        return f


class Handler(FTPHandler):
    abstracted_fs = FS
    permit_foreign_addresses = False
    use_sendfile = False  # the stalling file must be read through Python


if args.no_mlsd:
    Handler.proto_cmds = {k: v for k, v in FTPHandler.proto_cmds.items() if k not in ("MLSD", "MLST")}

auth = DummyAuthorizer()
auth.add_user(args.user, args.password, args.root, perm="elr")
Handler.authorizer = auth
ftp = ThreadedFTPServer(("127.0.0.1", 0), Handler)


class Page(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        code = 200 if self.path == "/CheckNET.php" and not args.page_missing else 404
        self.send_response(code)
        self.send_header("Content-Length", "2")
        self.end_headers()
        self.wfile.write(b"ok")

    def log_message(self, *a):
        pass


web = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Page)
threading.Thread(target=web.serve_forever, daemon=True).start()
print("FTP %d" % ftp.address[1])
print("HTTP %d" % web.server_address[1], flush=True)
ftp.serve_forever(handle_exit=False)

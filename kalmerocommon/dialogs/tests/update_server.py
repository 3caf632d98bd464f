#!/usr/bin/env python3
"""Local HTTPS server of the update-check tests.

  update_server.py start <folder>   makes a test certificate authority and a server
                                    certificate for 127.0.0.1 (keys only in <folder>),
                                    starts the server in the background and writes
                                    <folder>/update_server.txt for the test program
  update_server.py stop <folder>    ends the server started there

The server answers on two ports: one with the certificate of the test authority (which
the test program trusts in its own Wine prefix) and one with a self-signed certificate
that nobody trusts. A third port is left closed. Every request is logged as
"<path>\t<User-Agent>" in <folder>/requests.log.
"""
import http.server
import os
import signal
import socket
import ssl
import subprocess
import sys
import threading
import time

NEWS = "/soubory/aktualizace/novinky_%s.htm"
LINK = '<a href="https://127.0.0.1/stahnout/kalmero-setup.exe">St\u00e1hnout instal\u00e1tor</a>'


def page(title, exeurl=True, markers=True, extra=""):
    body = "<html><head><title>%s</title></head><body>" % title
    body += "<h1>Novinky</h1><ul><li>Oprava tisku</li><li>Nov\u00e9 katalogy</li></ul>"
    if exeurl:
        body += "<exeurl>https://127.0.0.1/stahnout/kalmero-setup.exe</exeurl>"
    if markers:
        body += "<!--StahnoutZacatek-->" + LINK + "<!--StahnoutKonec-->"
    else:
        body += LINK
    body += extra + "</body></html>"
    return body.encode("cp1250")


PAGES = {
    NEWS % "novejsi": (200, page("12.10")),
    NEWS % "stejna": (200, page("12.3")),
    NEWS % "bezodkazu": (200, page("12.10", exeurl=False)),
    NEWS % "dlouhytitul": (200, page("000000000000000012.10")),
    NEWS % "beznacek": (200, page("13", markers=False)),
    # A page that is missing: its text must not be taken for the news page.
    NEWS % "chyba404": (404, page("14.0")),
    # The same version, answered after a pause (searches that overlap or are cut short).
    NEWS % "pomalu": (200, page("12.3")),
}
SLOW = {NEWS % "pomalu": 2.0}


def make_certificates(folder):
    def run(*args):
        subprocess.run(["openssl"] + list(args), check=True, cwd=folder,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    run("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
        "-days", "2", "-subj", "/CN=KALMERO update test authority",
        "-addext", "basicConstraints=critical,CA:TRUE",
        "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    run("req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr",
        "-subj", "/CN=127.0.0.1")
    with open(os.path.join(folder, "server.ext"), "w") as f:
        f.write("subjectAltName=DNS:127.0.0.1,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                "extendedKeyUsage=serverAuth\nkeyUsage=digitalSignature,keyEncipherment\n")
    run("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
        "-out", "server.pem", "-days", "2", "-extfile", "server.ext")
    run("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "untrusted.key",
        "-out", "untrusted.pem", "-days", "2", "-subj", "/CN=127.0.0.1",
        "-addext", "subjectAltName=DNS:127.0.0.1,IP:127.0.0.1")


class Handler(http.server.BaseHTTPRequestHandler):
    log_lock = threading.Lock()
    folder = "."

    def do_GET(self):
        with Handler.log_lock:
            with open(os.path.join(Handler.folder, "requests.log"), "a", encoding="utf-8") as f:
                f.write("%s\t%s\n" % (self.path, self.headers.get("User-Agent", "")))
        time.sleep(SLOW.get(self.path, 0))
        status, body = PAGES.get(self.path, (404, b"<html><title>404</title></html>"))
        self.send_response(status)
        self.send_header("Content-Type", "text/html; charset=windows-1250")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def serve(folder, certificate, key):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, certificate), os.path.join(folder, key))
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def closed_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def start(folder):
    os.makedirs(folder, exist_ok=True)
    stop(folder)
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    make_certificates(folder)
    read_end, write_end = os.pipe()
    if os.fork() == 0:
        os.setsid()
        os.close(read_end)
        devnull = os.open(os.devnull, os.O_RDWR)
        for fd in (0, 1, 2):
            os.dup2(devnull, fd)
        Handler.folder = folder
        trusted = serve(folder, "server.pem", "server.key")
        untrusted = serve(folder, "untrusted.pem", "untrusted.key")
        os.write(write_end, ("%d %d %d\n" % (trusted, untrusted, os.getpid())).encode())
        os.close(write_end)
        while True:
            signal.pause()
        os._exit(0)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        trusted, untrusted, pid = f.readline().split()
    with open(os.path.join(folder, "server.pid"), "w") as f:
        f.write(pid)
    with open(os.path.join(folder, "update_server.txt"), "w", newline="\r\n") as f:
        f.write("%s\n%s\n%d\n%s\n%s\n" % (trusted, untrusted, closed_port(),
                                         windows_path(os.path.join(folder, "ca.pem")),
                                         windows_path(os.path.join(folder, "requests.log"))))


def stop(folder):
    pid_file = os.path.join(folder, "server.pid")
    if not os.path.exists(pid_file):
        return
    with open(pid_file) as f:
        pid = int(f.read().strip() or 0)
    os.remove(pid_file)
    if pid:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("start", "stop"):
        sys.exit(__doc__)
    (start if sys.argv[1] == "start" else stop)(os.path.abspath(sys.argv[2]))

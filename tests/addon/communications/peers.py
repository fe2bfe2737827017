"""The servers that the communications tests talk to.

    peers.py FOLDER smtp [login] [tls]    leaves each mail, as a standard parser reads it, in FOLDER/mail.jsonl
    peers.py FOLDER http                  describes each request in its answer
    peers.py FOLDER proxy NAME PASSWORD   tinyproxy, which signs what it passes on with NAME, its only user
    peers.py FOLDER silent                takes connections and never says a word
    peers.py FOLDER closed                holds a port on which nobody listens

Each prints its loopback port once it is ready, and ends when its standard input does.
"""

import asyncio
import atexit
import email
import email.policy
import http.server
import json
import os
import socket
import ssl
import subprocess
import sys
import threading
import urllib.parse

from aiosmtpd.smtp import SMTP, AuthResult

LOOPBACK = "127.0.0.1"


def in_background(work):
    threading.Thread(target=work, daemon=True).start()


def closed():
    holder = socket.socket()
    holder.bind((LOOPBACK, 0))
    return holder


def silent():
    return socket.create_server((LOOPBACK, 0))


class Mailbox:
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        record = {
            "sender": envelope.mail_from,
            "recipients": envelope.rcpt_tos,
            "loggedIn": bool(session.authenticated),
            "encrypted": session.ssl is not None,
            "source": envelope.content.decode("ascii"),
            "headers": {name: str(mail[name]) for name in mail},
            "headerNames": mail.keys(),
            "body": mail.get_body().get_content().replace("\r\n", "\n"),
            "attachments": {
                part.get_filename(): part.get_payload(decode=True).hex() for part in mail.iter_attachments()
            },
        }
        with open("mail.jsonl", "a") as file:
            print(json.dumps(record), file=file)
        return "250 OK"


def check_login(server, session, envelope, mechanism, given):
    known = (given.login.decode(), given.password.decode()) == ("segreteria", "perché no?")
    return AuthResult(success=known, handled=False)


def self_signed():
    command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key.pem"
    command += f" -out certificate.pem -subj /CN=test -addext subjectAltName=IP:{LOOPBACK}"
    subprocess.run(command.split(), check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain("certificate.pem", "key.pem")
    return context


def smtp(*features):
    loop = asyncio.new_event_loop()
    options = {
        "hostname": "test",
        "loop": loop,
        "tls_context": self_signed() if "tls" in features else None,
        "authenticator": check_login,
        "auth_required": "login" in features,
        "auth_require_tls": "tls" in features,
    }
    listener = silent()
    loop.run_until_complete(loop.create_server(lambda: SMTP(Mailbox(), **options), sock=listener))
    in_background(loop.run_forever)
    return listener


class Echo(http.server.BaseHTTPRequestHandler):
    """The query may ask for a `status`, a `location` and a false `length`."""

    def do_GET(self):
        wanted = dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(self.path).query))
        content = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        answer = json.dumps({"method": self.command, "content": content.hex(), **self.headers}).encode()
        self.send_response(int(wanted.get("status", 200)))
        if "location" in wanted:
            self.send_header("Location", wanted["location"])
        self.send_header("Content-Length", wanted.get("length", len(answer)))
        self.end_headers()
        self.wfile.write(answer)

    do_POST = do_GET


def web():
    server = http.server.ThreadingHTTPServer((LOOPBACK, 0), Echo)
    in_background(server.serve_forever)
    return server.socket


def proxy(name, password):
    # tinyproxy must be told its port. It shares this one with the holder, which keeps others from drawing it.
    holder = closed()
    holder.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    with open("tinyproxy.conf", "w") as file:
        print(f"Listen {LOOPBACK}\nPort {holder.getsockname()[1]}\nTimeout 60", file=file)
        print(f'BasicAuth {name} {password}\nViaProxyName "{name}"', file=file)
    process = subprocess.Popen(["tinyproxy", "-d", "-c", "tinyproxy.conf"], stdout=subprocess.PIPE, text=True)
    atexit.register(process.kill)
    if not any("Accepting connections" in line for line in process.stdout):
        sys.exit("tinyproxy did not start")
    in_background(process.stdout.read)
    return holder


if __name__ == "__main__":
    folder, kind, *arguments = sys.argv[1:]
    os.chdir(folder)
    peer = {"smtp": smtp, "http": web, "proxy": proxy, "silent": silent, "closed": closed}[kind](*arguments)
    print(peer.getsockname()[1], flush=True)
    sys.stdin.read()

"""A one-session SMTP server with implicit TLS for the mail tests, on 127.0.0.1 only.

Usage: smtps_server.py CERT KEY RECORD
Prints the port it listens on, serves one connection (or gives up after 20 s), writes
what it saw to RECORD as JSON and exits. Every wait has a time limit.
"""
import base64
import email
import email.policy
import json
import socket
import ssl
import sys


def b64text(data):
    return base64.b64decode(data).decode("utf-8")


def parse(data):
    message = email.message_from_bytes(data, policy=email.policy.default)
    sender = message["From"].addresses[0]
    return {
        "from_name": sender.display_name,
        "from_address": sender.addr_spec,
        "to": str(message["To"]),
        "subject": str(message["Subject"]),
        "date": str(message["Date"] or ""),
        "message_id": str(message["Message-ID"] or ""),
        "content_type": message.get_content_type(),
        "charset": message.get_content_charset(),
        "transfer_encoding": str(message["Content-Transfer-Encoding"] or ""),
        "body": message.get_content(),
    }


def serve(tls, record):
    reader = tls.makefile("rb")

    def send(line):
        tls.sendall((line + "\r\n").encode())

    def read_line():
        return reader.readline(4096).decode("utf-8").rstrip("\r\n")

    send("220 test ESMTP")
    for _ in range(50):
        command = read_line()
        upper = command.upper()
        if not command:
            break
        if upper.startswith(("EHLO", "HELO")):
            send("250-test")
            send("250 AUTH PLAIN LOGIN")
        elif upper.startswith("AUTH PLAIN"):
            parts = command.split(" ")
            if len(parts) < 3:
                send("334 ")
                parts.append(read_line())
            _, record["user"], record["password"] = b64text(parts[2]).split("\0")
            send("235 accepted")
        elif upper.startswith("AUTH LOGIN"):
            send("334 VXNlcm5hbWU6")
            record["user"] = b64text(read_line())
            send("334 UGFzc3dvcmQ6")
            record["password"] = b64text(read_line())
            send("235 accepted")
        elif upper.startswith("MAIL FROM:"):
            record["mail_from"] = command[10:]
            send("250 ok")
        elif upper.startswith("RCPT TO:"):
            record["rcpt"].append(command[8:])
            send("250 ok")
        elif upper == "DATA":
            send("354 go on")
            lines = []
            for _ in range(10000):
                line = reader.readline(4096)
                if line in (b".\r\n", b""):
                    break
                lines.append(line[1:] if line.startswith(b"..") else line)
            record["message"] = parse(b"".join(lines))
            send("250 queued")
        elif upper == "QUIT":
            send("221 bye")
            break
        else:
            send("502 not here")


def main():
    cert, key, record_path = sys.argv[1:4]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    record = {"connected": False, "tls": False, "user": None, "password": None,
              "mail_from": None, "rcpt": [], "message": None}
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    listener.settimeout(20)
    print(listener.getsockname()[1], flush=True)
    try:
        connection, _ = listener.accept()
        record["connected"] = True
        connection.settimeout(10)
        with context.wrap_socket(connection, server_side=True) as tls:
            record["tls"] = True
            serve(tls, record)
    except (OSError, ssl.SSLError, ValueError) as error:
        record["error"] = str(error)
    finally:
        listener.close()
        with open(record_path, "w", encoding="utf-8") as out:
            json.dump(record, out, ensure_ascii=False)


if __name__ == "__main__":
    main()

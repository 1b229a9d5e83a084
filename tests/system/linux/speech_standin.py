#!/usr/bin/env python3
"""A stand-in for speech-dispatcher: it answers its socket protocol (SSIP) as the service does
and writes what it is asked to say into a record instead of saying it, each message as its
lines and then a line "--" ("-- cancel" for a CANCEL).

  speech_standin.py <socket path> <record file>

It serves until it is killed; the record is flushed after every message.
"""

import os
import socket
import sys
import threading

REPLIES = {
    "SET": "208 OK CLIENT NAME SET",
    "CANCEL": "210 OK CANCELED",
    "STOP": "210 OK STOPPED",
    "QUIT": "231 HAPPY HACKING",
}


def serve(conn, record, lock):
    data = b""
    speaking = None
    with conn:
        while True:
            chunk = conn.recv(4096)
            if not chunk:
                return
            data += chunk
            while b"\r\n" in data:
                raw, data = data.split(b"\r\n", 1)
                line = raw.decode("utf-8")
                if speaking is not None:
                    if line == ".":
                        with lock:
                            record.write("\n".join(speaking) + "\n--\n")
                            record.flush()
                        speaking = None
                        conn.sendall(b"225-1\r\n225 OK MESSAGE QUEUED\r\n")
                    else:
                        speaking.append(line[1:] if line.startswith("..") else line)
                    continue
                verb = line.split(" ", 1)[0].upper()
                if verb == "SPEAK":
                    speaking = []
                    conn.sendall(b"230 OK RECEIVING DATA\r\n")
                    continue
                if verb == "CANCEL":
                    with lock:
                        record.write("-- cancel\n")
                        record.flush()
                reply = REPLIES.get(verb, "300 ERR UNKNOWN COMMAND")
                conn.sendall(reply.encode() + b"\r\n")
                if verb == "QUIT":
                    return


def main():
    path, record_path = sys.argv[1], sys.argv[2]
    if os.path.exists(path):
        os.unlink(path)
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(4)
    lock = threading.Lock()
    with open(record_path, "w", encoding="utf-8") as record:
        while True:
            conn, _ = server.accept()
            threading.Thread(target=serve, args=(conn, record, lock), daemon=True).start()


main()

#!/usr/bin/env python3
"""Asks the Wayland compositor for an activation token, as a launcher does
before it starts a program (xdg_activation_v1), and prints it.

Speaks the Wayland wire protocol itself, with no library: connect, list the
globals, bind xdg_activation_v1, get a token, commit it, read its "done".
The token carries no input serial, which a compositor may accept (wlroots
does) or refuse; the caller decides what that means.
"""
import os
import socket
import struct
import sys

DISPLAY, REGISTRY, CALLBACK, ACTIVATION, TOKEN = 1, 2, 3, 4, 5


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def request(connection, object_id, opcode, payload=b""):
    connection.sendall(struct.pack("<II", object_id, (8 + len(payload)) << 16 | opcode) + payload)


def events(connection):
    buffer = b""
    while True:
        while len(buffer) >= 8:
            object_id, size_opcode = struct.unpack_from("<II", buffer)
            size = size_opcode >> 16
            if len(buffer) < size:
                break
            yield object_id, size_opcode & 0xFFFF, buffer[8:size]
            buffer = buffer[size:]
        chunk = connection.recv(4096)
        if not chunk:
            sys.exit("the compositor closed the connection")
        buffer += chunk


def read_string(payload, offset=0):
    length = struct.unpack_from("<I", payload, offset)[0]
    return payload[offset + 4:offset + 4 + length - 1].decode()


def main():
    display = os.environ.get("WAYLAND_DISPLAY", "wayland-0")
    path = display if display.startswith("/") else os.path.join(os.environ["XDG_RUNTIME_DIR"], display)
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    connection.connect(path)
    request(connection, DISPLAY, 1, struct.pack("<I", REGISTRY))  # get_registry
    request(connection, DISPLAY, 0, struct.pack("<I", CALLBACK))  # sync
    activation = None
    for object_id, opcode, payload in events(connection):
        if object_id == DISPLAY and opcode == 0:
            sys.exit("protocol error: " + read_string(payload, 8))
        if object_id == REGISTRY and opcode == 0:
            name = struct.unpack_from("<I", payload)[0]
            interface = read_string(payload, 4)
            if interface == "xdg_activation_v1":
                activation = name
        if object_id == CALLBACK and opcode == 0:
            break
    if activation is None:
        sys.exit("the compositor offers no xdg_activation_v1")
    request(connection, REGISTRY, 0,
            struct.pack("<I", activation) + string("xdg_activation_v1") + struct.pack("<II", 1, ACTIVATION))
    request(connection, ACTIVATION, 1, struct.pack("<I", TOKEN))  # get_activation_token
    request(connection, TOKEN, 3)  # commit
    for object_id, opcode, payload in events(connection):
        if object_id == DISPLAY and opcode == 0:
            sys.exit("protocol error: " + read_string(payload, 8))
        if object_id == TOKEN and opcode == 0:
            print(read_string(payload))
            return


main()

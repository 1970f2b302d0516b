#!/usr/bin/env python3
"""A local stand-in for the leaderboard server, for runs that must reach one (reach.sh).

Listens on 127.0.0.1 at a free port, which it writes to PORT_FILE once it accepts
connections. It answers the game's score address as the server does: the posted form
field "data" is the hex of the '#'-separated record, triple-DES enciphered with the key
and IV of the assets' EncriptionSettings; the record is checked (13 fields, its kinds,
the MD5 check over name, device id and the ServerSettings hash key). A get-data request
is answered with the board as the leaderboard screen reads it ({"rank": "N", "payload":
[rows with string scores]}), a posted score is kept on its board and answered with its
place ({"rank": N}). A refused record gets 403, any other address 404. One line per
request goes to standard error.

Usage: leaderboard-stand-in.py ASSETS_DIR PORT_FILE
"""

import ctypes
import ctypes.util
import hashlib
import json
import os
import sys
import threading
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

SCORE_PATH = "/quillonstudio/leaderboards/lb_zandrel2_live/viewscore.php"
RECORD_FIELDS = 13
BLOCK_SIZE = 8
SHOWN_ROWS = 15
# The rows every board starts with, so a board read before any post is not empty.
SEED_ROWS = [
    ("ANA", 91000, "7/4/2024", "char_selection_rachel_title"),
    ("KIM", 42000, "7/5/2024", "char_selection_tyler_title"),
    ("LEO", 8800, "7/6/2024", "char_selection_darryl_title"),
]


def settings(assets, name):
    with open(f"{assets}/Resources/{name}.json", encoding="utf-8") as file:
        return json.load(file)["fields"]


class TripleDes:
    """Deciphers with the OpenSSL library the game itself uses, without padding."""

    def __init__(self, key, iv):
        self.key = key.encode("ascii")
        self.iv = iv.encode("ascii")
        lib = ctypes.CDLL(ctypes.util.find_library("crypto") or "libcrypto.so.3")
        lib.EVP_CIPHER_CTX_new.restype = ctypes.c_void_p
        lib.EVP_CIPHER_CTX_free.argtypes = [ctypes.c_void_p]
        lib.EVP_des_ede3_cbc.restype = ctypes.c_void_p
        lib.EVP_CipherInit_ex.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_char_p,
                                          ctypes.c_char_p, ctypes.c_int]
        lib.EVP_CIPHER_CTX_set_padding.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.EVP_CipherUpdate.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(ctypes.c_int),
                                         ctypes.c_char_p, ctypes.c_int]
        self.lib = lib

    def decrypt(self, cipher):
        """The plain bytes, or None when the cipher text is not whole blocks."""
        if not cipher or len(cipher) % BLOCK_SIZE != 0:
            return None
        lib = self.lib
        context = lib.EVP_CIPHER_CTX_new()
        try:
            output = ctypes.create_string_buffer(len(cipher))
            written = ctypes.c_int(0)
            ok = (lib.EVP_CipherInit_ex(context, lib.EVP_des_ede3_cbc(), None, self.key, self.iv, 0) == 1
                  and lib.EVP_CIPHER_CTX_set_padding(context, 0) == 1
                  and lib.EVP_CipherUpdate(context, output, ctypes.byref(written), cipher, len(cipher)) == 1)
            return output.raw[:written.value] if ok and written.value == len(cipher) else None
        finally:
            lib.EVP_CIPHER_CTX_free(context)


class Boards:
    """Every board's rows, by board kind and track id (shared by the handler threads)."""

    def __init__(self):
        self.rows = {}
        self.lock = threading.Lock()

    def _board(self, key):
        return self.rows.setdefault(key, [{"name": name, "score": score, "date": date, "char_name": rider,
                                           "device": ""} for name, score, date, rider in SEED_ROWS])

    def post(self, key, row):
        with self.lock:
            board = self._board(key)
            board.append(row)
            board.sort(key=lambda entry: -entry["score"])
            return board.index(row) + 1

    def read(self, key, device):
        """The board's top rows and the device's best place on it ("0" when it has none)."""
        with self.lock:
            board = list(self._board(key))
        place = next((i + 1 for i, entry in enumerate(board) if entry["device"] == device), 0)
        shown = [{"name": entry["name"], "score": str(entry["score"]), "date": entry["date"],
                  "char_name": entry["char_name"] or None} for entry in board[:SHOWN_ROWS]]
        return str(place), shown


class StandIn:
    def __init__(self, assets):
        encription = settings(assets, "EncriptionSettings")
        self.cipher = TripleDes(encription["COMMON_KEY"], encription["COMMON_IV"])
        self.hash_key = settings(assets, "ServerSettings")["SERVER_HASH_KEY"]
        self.boards = Boards()

    def record(self, body):
        """The record's fields, or the reason it is refused."""
        form = urllib.parse.parse_qs(body.decode("ascii", "replace"), keep_blank_values=True)
        if list(form) != ["data"] or len(form["data"]) != 1:
            return None, "the form is not the one field data"
        try:
            cipher = bytes.fromhex(form["data"][0])
        except ValueError:
            return None, "data is not hex"
        plain = self.cipher.decrypt(cipher)
        if plain is None:
            return None, "data does not decipher"
        fields = plain.rstrip(b"\0").decode("utf-8", "replace").split("#")
        if len(fields) != RECORD_FIELDS:
            return None, f"the record has {len(fields)} fields"
        if fields[9] != "phone" or fields[8] not in ("getdata", "postdata") or \
                fields[7] not in ("score", "combo", "career"):
            return None, "the record's kind fields are wrong"
        check = hashlib.md5((fields[2] + fields[0] + self.hash_key).encode("utf-8")).hexdigest()
        if fields[10] != check:
            return None, "the check value does not match"
        return fields, ""

    def answer(self, fields):
        """The reply's status, its JSON and a short note for the log."""
        device, name, track, kind = fields[0], fields[2], fields[3], fields[7]
        key = (kind, track)
        if fields[8] == "getdata":
            rank, rows = self.boards.read(key, device)
            return {"rank": rank, "payload": rows}, f"get {kind} {track}: {len(rows)} rows, rank {rank}"
        score_field = {"score": 4, "combo": 5, "career": 6}[kind]
        try:
            score = int(fields[score_field])
        except ValueError:
            return None, f"post {kind} {track}: the score is not a number"
        place = self.boards.post(key, {"name": name, "score": score, "date": fields[11],
                                       "char_name": fields[12], "device": device})
        return {"rank": place}, f"post {kind} {track}: {name} {score}, place {place}"


def handler_for(stand_in):
    class Handler(BaseHTTPRequestHandler):
        def do_POST(self):
            path = urllib.parse.urlsplit(self.path).path
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length)
            if path != SCORE_PATH:
                self.reply(404, {"error": "no such address"}, f"POST {path}: not the score address")
                return
            fields, refusal = stand_in.record(body)
            if fields is None:
                self.reply(403, {"error": refusal}, f"refused: {refusal}")
                return
            document, note = stand_in.answer(fields)
            if document is None:
                self.reply(403, {"error": note}, f"refused: {note}")
                return
            self.reply(200, document, note)

        def do_GET(self):
            self.reply(404, {"error": "no such address"}, f"GET {self.path}: not served here")

        def reply(self, status, document, note):
            text = json.dumps(document).encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(text)))
            self.end_headers()
            self.wfile.write(text)
            print(f"leaderboard stand-in: {status} {note}", file=sys.stderr, flush=True)

        def log_message(self, format, *args):  # noqa: A002 - the base class's name
            pass

    return Handler


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    assets, port_file = sys.argv[1], sys.argv[2]
    server = ThreadingHTTPServer(("127.0.0.1", 0), handler_for(StandIn(assets)))
    with open(port_file + ".tmp", "w", encoding="ascii") as file:
        file.write(f"{server.server_address[1]}\n")
    # Renamed into place, so a reader never sees a half-written port.
    os.replace(port_file + ".tmp", port_file)
    server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())

# A relay between a client and a MySQL server on the loopback address that passes everything along both ways, but
# meddles once, as MODE says:
#   swallow-load   the first LOAD DATA LOCAL that replaces rows it takes from the client itself, as if it were the
#                  server, and answers with OK and the count of the lines it swallowed: the server never sees them;
#   lose-commit    it passes COMMIT to the server and cuts the client off before the answer comes back;
#   lose-receipt   the same with the statement that notes a receipt in qal_odbiory;
#   swallow-execute  the first prepared statement whose text holds TEXT it never lets the server run: it answers the
#                  run itself with OK and one row changed;
#   hold           the first statement whose text holds TEXT it holds back, saying "held", until a line comes on its
#                  standard input, and then passes it on.
# It prints its port once it listens, then what it did, serves one client and ends; no wait lasts over a minute.
#
#     python3 meddling_relay.py MODE SERVER_PORT [TEXT]

import socket
import struct
import sys
import threading

from mysql_packets import packet, read_exactly

TIMEOUT = 60


def read_packet(link):
    head = read_exactly(link, 4)
    if head is None:
        return None, None
    return head, read_exactly(link, int.from_bytes(head[:3], 'little')) or b''


def count(number):
    if number < 251:
        return bytes([number])
    if number < 1 << 16:
        return b'\xfc' + struct.pack('<H', number)
    return b'\xfd' + struct.pack('<I', number)[:3]


cut_off = threading.Event()


def pump(source, target):
    try:
        while True:
            data = source.recv(65536)
            if not data or cut_off.is_set():
                break
            target.sendall(data)
    except OSError:
        pass
    try:
        target.shutdown(socket.SHUT_WR)
    except OSError:
        pass


listener = socket.socket()
listener.settimeout(TIMEOUT)
listener.bind(('127.0.0.1', 0))
listener.listen(1)
print(listener.getsockname()[1], flush=True)
client, _ = listener.accept()
client.settimeout(TIMEOUT)
mode = sys.argv[1]
server = socket.create_connection(('127.0.0.1', int(sys.argv[2])), timeout=TIMEOUT)
answers = threading.Thread(target=pump, args=(server, client), daemon=True)
answers.start()

swallowed = False
armed = False
try:
    while True:
        head, payload = read_packet(client)
        if head is None:
            break
        commits = payload.rstrip(b'; ').upper() == b'\x03COMMIT'
        notes_receipt = payload[:1] == b'\x16' and b'INTO qal_odbiory' in payload
        if head[3] == 0 and ((mode == 'lose-commit' and commits) or (mode == 'lose-receipt' and notes_receipt)):
            cut_off.set()
            server.sendall(head + payload)
            # The server's answer comes, and goes no further.
            answers.join(TIMEOUT)
            print('cut off', flush=True)
            break
        if mode == 'hold' and not swallowed and head[3] == 0 and sys.argv[3].encode() in payload:
            swallowed = True
            print('held', flush=True)
            sys.stdin.readline()
        if mode == 'swallow-execute' and not swallowed and head[3] == 0:
            if payload[:1] == b'\x16' and sys.argv[3].encode() in payload:
                armed = True
            elif payload[:1] == b'\x17' and armed:
                swallowed = True
                client.sendall(packet(1, b'\x00' + count(1) + b'\x00' + struct.pack('<HH', 0x0001, 0)))
                print('swallowed', sys.argv[3], flush=True)
                continue
        loads = payload[:1] == b'\x03' and b'LOAD DATA LOCAL' in payload and b'REPLACE INTO' in payload
        if mode == 'swallow-load' and not swallowed and head[3] == 0 and loads:
            swallowed = True
            client.sendall(packet(1, b'\xfb' + b'qal'))
            lines = 0
            while True:
                head, data = read_packet(client)
                if head is None:
                    raise SystemExit
                lines += data.count(b'\n')
                if not data:
                    break
            # OK: the rows taken, no insert id, in a transaction, no warnings.
            client.sendall(packet(head[3] + 1, b'\x00' + count(lines) + b'\x00' + struct.pack('<HH', 0x0001, 0)))
            print('swallowed', lines, flush=True)
            continue
        server.sendall(head + payload)
except OSError:
    pass
client.close()
server.close()

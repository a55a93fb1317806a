# A server that speaks just enough of the MySQL protocol to let a client log in, and then answers every query by
# asking for the client's file WANTED, as LOAD DATA LOCAL would. What the client sends of it goes to the file
# RECEIVED. It prints its port once it listens, then "refused" for each request that the client answered with no file
# at all and "served" for each that it answered with some, serves one client and ends. With ANSWER "error" it answers
# a refused request with an error of its own, as a server may, instead of taking the empty file; with "error:CODE",
# with that error code.
#
#     python3 file_asking_server.py WANTED RECEIVED [ANSWER]

import socket
import struct
import sys

from mysql_packets import packet, read_packet

wanted, received = sys.argv[1].encode(), sys.argv[2]
answer = sys.argv[3] if len(sys.argv) > 3 else 'ok'

# long password, local files, protocol 4.1, transactions, secure connection, plugin authentication
CAPABILITIES = 0x1 | 0x80 | 0x200 | 0x2000 | 0x8000 | 0x80000


def ok(sequence):
    return packet(sequence, b'\x00\x00\x00\x02\x00\x00\x00')


def handshake():
    return packet(0, b'\x0a' + b'5.5.5-10.11.0-MariaDB\x00' + struct.pack('<I', 7) + b'abcdefgh\x00' +
                  struct.pack('<H', CAPABILITIES & 0xFFFF) + b'\x2d' + struct.pack('<H', 2) +
                  struct.pack('<H', CAPABILITIES >> 16) + bytes([21]) + bytes(10) + b'ijklmnopqrst\x00' +
                  b'mysql_native_password\x00')


listener = socket.socket()
listener.bind(('127.0.0.1', 0))
listener.listen(1)
print(listener.getsockname()[1], flush=True)
link, _ = listener.accept()
with open(received, 'wb') as out:
    link.sendall(handshake())
    sequence, _ = read_packet(link)
    link.sendall(ok(sequence + 1))
    while True:
        sequence, command = read_packet(link)
        if not command or command[0] == 0x01:
            break
        link.sendall(packet(sequence + 1, b'\xfb' + wanted))
        # The client sends the file in packets and ends it with an empty one.
        sequence, data = read_packet(link)
        if sequence is not None:
            print('served' if data else 'refused', flush=True)
        while data:
            out.write(data)
            out.flush()
            sequence, data = read_packet(link)
        if sequence is None:
            break
        if answer.startswith('error'):
            code = int(answer[6:]) if answer.startswith('error:') else 1105
            link.sendall(packet(sequence + 1, b'\xff' + struct.pack('<H', code) + b'#HY000' + b'Injected refusal'))
        else:
            link.sendall(ok(sequence + 1))
link.close()

# A server that speaks just enough of the MySQL protocol to ask a client to log in by METHOD: in its greeting when
# WHERE is "greeting", or by switching to it after the client's first answer when WHERE is "switch", as anything between
# the client and a real server can. Every byte that the client sends goes to the file RECEIVED; the login is then
# refused. With a CERTIFICATE and its KEY it offers TLS, with a certificate of its own as a relay would, and it asks a
# client that answers `caching_sha2_password` for the full login, which hands over the password. With WHERE "silent"
# it says nothing more once the client has asked for TLS, until the client leaves. It prints its port once it listens,
# serves one client and ends.
#
#     python3 login_asking_server.py METHOD WHERE RECEIVED [CERTIFICATE KEY]

import socket
import ssl
import struct
import sys

from mysql_packets import packet, read_packet

method, where, received = sys.argv[1].encode(), sys.argv[2], sys.argv[3]
certificate = sys.argv[4:6] if len(sys.argv) > 5 else None

# long password, protocol 4.1, transactions, secure connection, plugin authentication; TLS when it has a certificate
CAPABILITIES = 0x1 | 0x200 | 0x2000 | 0x8000 | 0x80000 | (0x800 if certificate else 0)
SCRAMBLE = b'abcdefghijklmnopqrst'


def greeting(plugin):
    return packet(0, b'\x0a' + b'5.5.5-10.11.0-MariaDB\x00' + struct.pack('<I', 7) + SCRAMBLE[:8] + b'\x00' +
                  struct.pack('<H', CAPABILITIES & 0xFFFF) + b'\x2d' + struct.pack('<H', 2) +
                  struct.pack('<H', CAPABILITIES >> 16) + bytes([21]) + bytes(10) + SCRAMBLE[8:] + b'\x00' +
                  plugin + b'\x00')


def refusal(sequence):
    return packet(sequence, b'\xff' + struct.pack('<H', 1045) + b'#28000' + b'Access denied')


listener = socket.socket()
listener.bind(('127.0.0.1', 0))
listener.listen(1)
listener.settimeout(30)
print(listener.getsockname()[1], flush=True)
link, _ = listener.accept()
link.settimeout(30)
with open(received, 'wb') as out:
    def take(link):
        sequence, answer = read_packet(link)
        if answer is not None:
            out.write(answer)
            out.flush()
        return sequence, answer

    link.sendall(greeting(method if where == 'greeting' else b'mysql_native_password'))
    sequence, answer = take(link)
    if answer is not None and where == 'silent':
        try:
            while link.recv(4096):
                pass
        except OSError:
            pass
        sequence, answer = None, None
    if answer is not None and certificate and len(answer) == 32:
        # The client's short answer asks for TLS; its login follows inside.
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(certificate[0], certificate[1])
        link = context.wrap_socket(link, server_side=True)
        sequence, answer = take(link)
    if answer is not None:
        if where == 'switch':
            link.sendall(packet(sequence + 1, b'\xfe' + method + b'\x00' + SCRAMBLE + b'\x00'))
            sequence, answer = take(link)
        if answer is not None and method == b'caching_sha2_password':
            # The scramble is not enough: the full login, in which the client hands over the password.
            link.sendall(packet(sequence + 1, b'\x01\x04'))
            sequence, answer = take(link)
        if sequence is not None:
            link.sendall(refusal(sequence + 1))
link.close()

# The packets of the MySQL protocol as the fake servers and the relay of the transfer tests read and write them.

import struct


def packet(sequence, payload):
    return struct.pack('<I', len(payload))[:3] + bytes([sequence & 0xFF]) + payload


def read_exactly(link, size):
    data = b''
    while len(data) < size:
        part = link.recv(size - len(data))
        if not part:
            return None
        data += part
    return data


def read_packet(link):
    head = read_exactly(link, 4)
    if head is None:
        return None, None
    size = int.from_bytes(head[:3], 'little')
    return head[3], read_exactly(link, size) or b''

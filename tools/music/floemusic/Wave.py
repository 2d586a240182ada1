"""Reads and writes WAV files (32-bit float or 16-bit PCM) as interleaved sample arrays, standard library only."""

import array
import struct
import sys

FORMAT_PCM = 1
FORMAT_FLOAT = 3
FORMAT_EXTENSIBLE = 0xFFFE


class Wave:
    """Interleaved float samples in [-1, 1] with their rate and channel count."""

    def __init__(self, samples, rate, channels):
        self.samples = samples
        self.rate = rate
        self.channels = channels

    @property
    def frames(self):
        return len(self.samples) // self.channels

    @staticmethod
    def Read(path):
        with open(path, "rb") as f:
            data = f.read()
        if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
            raise ValueError(f"{path}: not a WAV file")
        pos = 12
        fmt = None
        while pos + 8 <= len(data):
            cid, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
            body = data[pos + 8:pos + 8 + size]
            if cid == b"fmt ":
                tag, channels, rate = struct.unpack("<HHI", body[:8])
                bits = struct.unpack("<H", body[14:16])[0]
                if tag == FORMAT_EXTENSIBLE:
                    tag = struct.unpack("<H", body[24:26])[0]
                fmt = (tag, channels, rate, bits)
            elif cid == b"data":
                if fmt is None:
                    raise ValueError(f"{path}: data before format")
                tag, channels, rate, bits = fmt
                if tag == FORMAT_FLOAT and bits == 32:
                    samples = array.array("f")
                    samples.frombytes(body[: len(body) // 4 * 4])
                elif tag == FORMAT_PCM and bits == 16:
                    pcm = array.array("h")
                    pcm.frombytes(body[: len(body) // 2 * 2])
                    samples = array.array("f", (s / 32768.0 for s in pcm))
                else:
                    raise ValueError(f"{path}: unsupported WAV format {tag}/{bits}")
                if sys.byteorder != "little":
                    samples.byteswap()
                return Wave(samples, rate, channels)
            pos += 8 + size + (size & 1)
        raise ValueError(f"{path}: no data chunk")

    def WriteFloat(self, path):
        body = array.array("f", self.samples)
        if sys.byteorder != "little":
            body.byteswap()
        raw = body.tobytes()
        fmt = struct.pack("<HHIIHH", FORMAT_FLOAT, self.channels, self.rate,
                          self.rate * self.channels * 4, self.channels * 4, 32)
        with open(path, "wb") as f:
            f.write(b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(raw)) + b"WAVE")
            f.write(b"fmt " + struct.pack("<I", len(fmt)) + fmt)
            f.write(b"data" + struct.pack("<I", len(raw)) + raw)

    def Slice(self, startFrame, endFrame):
        c = self.channels
        return Wave(self.samples[startFrame * c:endFrame * c], self.rate, c)
